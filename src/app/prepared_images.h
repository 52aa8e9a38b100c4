// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QQuickImageProvider>

// The pictures the board shows from its first frame, decoded ahead on the thread that reads the
// icon fonts: decoded when the window is made, the logo held the user-interface thread up by
// about 2 ms. QML asks for "image://prepared/<id>" with a source size; a size other than the one
// prepared (a screen of another pixel ratio) is decoded when asked, the same way.
class PreparedImages : public QQuickImageProvider
{
public:
    // The top bar's logo, in logical pixels: its Image's sourceSize.
    static constexpr int LogoSize = 80;

    // Decodes the picture `id` ("logo") at `size`, as Qt Quick decodes a picture file given a
    // source size. A null image for an unknown id or an unreadable file.
    static QImage decode(const QString &id, const QSize &size);
    // Decodes `id` at `size` now, for the requests of it at that size.
    static void prepare(const QString &id, const QSize &size);

    PreparedImages();
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};
