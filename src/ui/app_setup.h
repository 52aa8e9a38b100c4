#pragma once

#include "platform.h"

#include <QUrl>

class QQmlEngine;
class QGuiApplication;

// What the program, the screen gallery and the QML tests set up alike before loading QML.
namespace AppSetup {

// Organisation and application names (they place settings and data), style and fonts.
void prepareApplication();
// The real platform services. One that fails to register is left out with one diagnostic line.
PlatformServices makePlatformServices(QQmlEngine *engine);
void prepareEngine(QQmlEngine &engine);
QUrl mainUrl();

} // namespace AppSetup
