// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

// make_upi_qr OUT.jpg TEXT: the QR code of TEXT (error correction M), 8 pixels a module with the
// standard quiet zone of 4 modules, black on white, as a JPEG of high quality.

#include <QCoreApplication>
#include <QImage>
#include <cstdio>
#include <qrencode.h>

int main(int argc, char *argv[])
{
    // Image writers are plugins, which need an application object to be found.
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_upi_qr OUT.jpg TEXT\n");
        return 2;
    }
    QRcode *code = QRcode_encodeString(argv[2], 0, QR_ECLEVEL_M, QR_MODE_8, 1);
    if (!code) {
        std::perror("make_upi_qr");
        return 1;
    }
    constexpr int Scale = 8;
    constexpr int Quiet = 4;
    const int side = (code->width + 2 * Quiet) * Scale;
    QImage image(side, side, QImage::Format_Grayscale8);
    image.fill(255);
    for (int y = 0; y < code->width; ++y) {
        for (int x = 0; x < code->width; ++x) {
            if (!(code->data[y * code->width + x] & 1))
                continue;
            for (int dy = 0; dy < Scale; ++dy) {
                uchar *line = image.scanLine((y + Quiet) * Scale + dy);
                for (int dx = 0; dx < Scale; ++dx)
                    line[(x + Quiet) * Scale + dx] = 0;
            }
        }
    }
    QRcode_free(code);
    if (!image.save(QString::fromLocal8Bit(argv[1]), "JPG", 95)) {
        std::fprintf(stderr, "make_upi_qr: could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
