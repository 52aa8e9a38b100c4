// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "prepared_images.h"

#include <QHash>
#include <QImageReader>
#include <QMutex>

namespace {

// Keeps pictures decoded ahead of time in one store shared by the whole process: prepare() fills
// it, and requestImage() takes from it under the same mutex, decoding afresh when nothing there
// fits.
struct Prepared
{
    QMutex mutex;
    QHash<QString, QImage> images;
};

Prepared &prepared()
{
    static Prepared store;
    return store;
}

} // namespace

QImage PreparedImages::decode(const QString &id, const QSize &size)
{
    if (id != QLatin1String("logo"))
        return QImage();
    QImageReader reader(QStringLiteral(":/qt/qml/Trevik/assets/ovlogo.png"));
    if (size.isValid())
        reader.setScaledSize(size);
    return reader.read();
}

void PreparedImages::prepare(const QString &id, const QSize &size)
{
    // Decoded before the lock is taken, so that a request on another thread does not wait for the
    // decoding.
    const QImage image = decode(id, size);
    Prepared &store = prepared();
    const QMutexLocker lock(&store.mutex);
    store.images.insert(id, image);
}

PreparedImages::PreparedImages()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

QImage PreparedImages::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    QImage image;
    {
        Prepared &store = prepared();
        const QMutexLocker lock(&store.mutex);
        image = store.images.value(id);
    }
    // A picture held at 80x80 serves only a request for 80x80; a request without a size (-1x-1)
    // matches none and is decoded unscaled.
    if (image.isNull() || image.size() != requestedSize)
        image = decode(id, requestedSize);
    // The size Qt Quick gives a picture file it decoded at a source size: the decoded one.
    if (size)
        *size = image.size();
    return image;
}
