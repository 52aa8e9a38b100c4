// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "graphics_check.h"

#include "startup_trace.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtGui/qtguiglobal.h>
#if QT_CONFIG(opengl)
#include <QOpenGLContext>

namespace {

// Asks Qt ahead of time whether OpenGL may be used from a thread, but only where the platform, the
// environment and the graphics API make that worth a thread. The constructor starts the question
// and keeps its future; wait() and the destructor collect it.
bool checkIsCostly()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    // Another backend (the software one, say) may not ask at all.
    if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND")
        || qEnvironmentVariableIsSet("QMLSCENE_DEVICE"))
        return false;
    return QQuickWindow::graphicsApi() == QSGRendererInterface::OpenGL;
}

} // namespace
#endif

GraphicsCheck::GraphicsCheck()
{
#if QT_CONFIG(opengl)
    if (!checkIsCostly())
        return;
    // The async policy forces a real thread; the default one may put the work off until get() is
    // called.
    m_answer = std::async(std::launch::async, [] {
        QOpenGLContext::supportsThreadedOpenGL();
        StartupTrace::mark("graphics checked (on a thread of its own)");
    });
#endif
}

GraphicsCheck::~GraphicsCheck()
{
    wait();
}

void GraphicsCheck::wait()
{
    // The future is invalid if nothing was started and also after an earlier get(), so calling
    // wait() twice, or destroying the object after it, is harmless.
    if (!m_answer.valid())
        return;
    m_answer.get();
}
