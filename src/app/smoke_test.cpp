// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "smoke_test.h"

#include "platform/quick_folder_chooser.h"
#include "startup_trace.h"
#include "state/kanban_state.h"

#include <QCoreApplication>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>
#include <functional>

namespace {

// How long the program runs on after the first frame, for its memory to settle.
constexpr int SettleMs = 1000;
// How long the folder chooser has to load what it needs.
constexpr int ChooserWaitMs = 1500;

// The QML modules found missing while the check runs, as the engine said it.
QStringList &missingModules()
{
    static QStringList missing;
    return missing;
}

QtMessageHandler previousHandler = nullptr;

void noteMissingModules(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("is not installed")))
        missingModules() << message;
    if (previousHandler)
        previousHandler(type, context, message);
}
// A window that draws nothing (no display to speak of) does not hold the check up.
constexpr int FrameWaitMs = 5000;

} // namespace

SmokeTest::SmokeTest(KanbanState &state, QQmlApplicationEngine &engine, QObject *parent)
    : QObject(parent)
    , m_state(state)
    , m_engine(engine)
{
    previousHandler = qInstallMessageHandler(noteMissingModules);
    connect(&m_state.operations(), &Operations::finished, this,
            [this](PendingOperation::Kind operation, PendingOperation::Outcome outcome) {
                if (operation != PendingOperation::Kind::Initialize)
                    return;
                QString error;
                if (outcome != PendingOperation::Outcome::Done)
                    error = m_state.workspaceManager().startupError().isEmpty()
                        ? QStringLiteral("start-up failed")
                        : m_state.workspaceManager().startupError();
                loaded(error);
            });
}

void SmokeTest::loaded(const QString &error)
{
    if (!error.isEmpty()) {
        std::printf("Trevik: %s (0 tasks)\n", qPrintable(error));
        std::fflush(stdout);
        QCoreApplication::exit(1);
        return;
    }
    m_taskCount = m_state.board().tasks().size();
    const auto settle = [this] {
        QTimer::singleShot(SettleMs, this, &SmokeTest::reportMemory);
    };
    auto *window = qobject_cast<QQuickWindow *>(m_engine.rootObjects().value(0));
    if (!window) {
        // Loaded before the window was made: the window shows the board from its first frame.
        connect(&m_engine, &QQmlApplicationEngine::objectCreated, this,
                [this, settle](QObject *object) {
                    if (auto *made = qobject_cast<QQuickWindow *>(object))
                        watchFrames(made, settle);
                });
        return;
    }
    watchFrames(window, settle);
}

void SmokeTest::watchFrames(QQuickWindow *window, const std::function<void()> &settle)
{
    // The board is among the window's items now: the next synchronisation takes it to the render
    // thread, and the frame swapped after it shows it.
    connect(
        window, &QQuickWindow::afterSynchronizing, this, [this] { m_synced = true; },
        Qt::DirectConnection);
    connect(
        window, &QQuickWindow::frameSwapped, this,
        [this, settle] {
            if (m_synced && reportFrame())
                QMetaObject::invokeMethod(this, settle, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
    QTimer::singleShot(FrameWaitMs, this, [this, settle] {
        if (reportFrame())
            settle();
    });
    window->update();
}

bool SmokeTest::reportFrame()
{
    if (m_reported.exchange(true))
        return false;
    StartupTrace::mark("loaded board's first frame");
    std::printf("Trevik: board loaded (%zu tasks)\n", m_taskCount);
    std::fflush(stdout);
    return true;
}

void SmokeTest::reportMemory()
{
#ifdef Q_OS_LINUX
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        QByteArray resident;
        QByteArray peak;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmRSS:"))
                resident = line.mid(6).trimmed();
            else if (line.startsWith("VmHWM:"))
                peak = line.mid(6).trimmed();
        }
        std::printf("Trevik: resident %s, peak %s\n", resident.constData(), peak.constData());
        std::fflush(stdout);
    }
#endif
    if (qEnvironmentVariableIsSet("TREVIK_SMOKE_FOLDER_CHOOSER"))
        openFolderChooser();
    else
        finish();
}

void SmokeTest::openFolderChooser()
{
    m_chooser = std::make_shared<QuickFolderChooser>(&m_engine);
    m_chooser->choose([](std::optional<QString>) {});
    QTimer::singleShot(ChooserWaitMs, this, [this] {
        if (missingModules().isEmpty()) {
            std::printf("Trevik: folder chooser opened\n");
            std::fflush(stdout);
        }
        finish();
    });
}

void SmokeTest::finish()
{
    if (!missingModules().isEmpty()) {
        for (const QString &missing : std::as_const(missingModules()))
            std::printf("Trevik: a QML module is missing: %s\n", qPrintable(missing));
        std::fflush(stdout);
        QCoreApplication::exit(1);
        return;
    }
    QCoreApplication::exit(0);
}
