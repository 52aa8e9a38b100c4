// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop_link_opener.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

#ifdef Q_OS_MACOS
#include <CoreServices/CoreServices.h>
#endif

// Tells whether the desktop has an application for a URL's scheme, and opens URLs through
// QDesktopServices. canOpen blocks its caller while it asks the desktop, on macOS through Launch
// Services, elsewhere by running xdg-mime; open does not repeat the question.
bool DesktopLinkOpener::canOpen(const QUrl &url) const
{
    const QString scheme = url.scheme().toLower();
    if (scheme.isEmpty())
        return false;
#ifdef Q_OS_MACOS
    CFURLRef cfUrl = url.toCFURL();
    CFURLRef handler = LSCopyDefaultApplicationURLForURL(cfUrl, kLSRolesAll, nullptr);
    CFRelease(cfUrl);
    if (!handler)
        return false;
    CFRelease(handler);
    return true;
#else
    if (scheme == u"file")
        return true;
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty())
        return false;
    QProcess query;
    // The scheme is one of our own links' and is passed as an argument, never through a shell.
    query.start(xdgMime,
                {QStringLiteral("query"), QStringLiteral("default"),
                 QStringLiteral("x-scheme-handler/") + scheme});
    // No answer within three seconds, a failed start and a non-zero exit all count as no handler.
    if (!query.waitForFinished(3000) || query.exitCode() != 0)
        return false;
    // Empty output means no handler is registered, even though the query itself succeeded.
    return !query.readAllStandardOutput().trimmed().isEmpty();
#endif
}

bool DesktopLinkOpener::open(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}
