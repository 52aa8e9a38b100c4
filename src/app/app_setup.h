// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/platform.h"
#include "services/logging.h"

#include <QUrl>
#include <QtGlobal>
#include <exception>
#include <memory>

class QQmlEngine;
class QGuiApplication;

// What the program, the screen gallery and the QML tests set up alike before loading QML.
class DesktopNotifier;

namespace AppSetup {

// Before the application object is made: how the scene graph is set up (see the definition).
void prepareGraphics();
// Organisation and application names and the version (they place settings and data).
void nameApplication();
// The translations: English's plural forms, and the user's language where there is one.
void installTranslations();
// Kept while the application object lives: the reading prepareApplication starts on a thread of
// its own uses the application, so it is waited for when this goes, also in a program that ends
// before loading any QML.
class [[nodiscard]] PreparedApplication
{
public:
    PreparedApplication() = default;
    PreparedApplication(const PreparedApplication &) = delete;
    PreparedApplication &operator=(const PreparedApplication &) = delete;
    ~PreparedApplication();
};
// The names, the translations, then the window's style, fonts and icon (the themes' colours,
// the icon fonts, the top bar's logo and the window's icon are worked out and read on a thread
// of their own; prepareEngine waits for them).
PreparedApplication prepareApplication();
// Makes one service; if that fails, writes one diagnostic line and gives none, so start-up goes on.
template<typename Service, typename Make>
std::shared_ptr<Service> registerService(const char *name, Make make)
{
    try {
        return make();
    } catch (const std::exception &error) {
        qCWarning(lcPlatform, "the %s could not be registered: %s", name, error.what());
    }
    return nullptr;
}

// The real platform services.
PlatformServices makePlatformServices(QQmlEngine *engine);
// The desktop's notification service: freedesktop's on Linux; none elsewhere yet.
std::shared_ptr<DesktopNotifier> makeDesktopNotifier();
// Lets the engine find the module: its types can then be compiled.
void addModule(QQmlEngine &engine);
// Just before the first QML is made: waits for the icon fonts and the pictures read ahead,
// gives the windows their icon, lets the engine find the module and the prepared pictures
// ("image://prepared/…").
void prepareEngine(QQmlEngine &engine);
QUrl mainUrl();

} // namespace AppSetup
