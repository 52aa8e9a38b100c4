// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the Qt Quick tests against the real board state on a temporary workspace. A QML warning
// (binding loop, undefined property, missing import) fails the run.

#include "app_setup.h"
#include "platform/platform.h"
#include "qml_harness.h"

#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>
#include <atomic>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(TrevikPlugin)

namespace {

std::atomic<int> qmlWarnings = 0;
QtMessageHandler defaultHandler = nullptr;

void failOnQmlWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const bool fromQml = (context.file && QByteArray(context.file).endsWith(".qml"))
        || message.contains(QLatin1String(".qml:")) || message.contains(QLatin1String("qrc:/"));
    if (type != QtDebugMsg && type != QtInfoMsg && fromQml
        && !TestSupport::isExpectedWarning(message))
        ++qmlWarnings;
    defaultHandler(type, context, message);
}

void countWarnings()
{
    const QtMessageHandler previous = qInstallMessageHandler(failOnQmlWarnings);
    if (previous != failOnQmlWarnings)
        defaultHandler = previous;
}

} // namespace

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        countWarnings();
        // Waited for here, before any test makes QML.
        const auto prepared = AppSetup::prepareApplication();
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        // The test logger installs a handler of its own when it starts: ours goes in front.
        countWarnings();
        AppSetup::prepareEngine(*engine);
        TestSupport::startFresh();
    }

    void cleanupTestCase()
    {
        TestSupport::finish();
        if (qmlWarnings > 0) {
            std::fprintf(stderr, "FAIL: %d QML warning(s) during the run\n", int(qmlWarnings));
            std::fflush(nullptr);
            std::_Exit(1);
        }
    }
};

QUICK_TEST_MAIN_WITH_SETUP(trevik_qml, Setup)

#include "qml_test_main.moc"
