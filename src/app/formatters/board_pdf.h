// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/task.h"

#include <QCoreApplication>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <memory>
#include <vector>

// The board printed to a PDF file (Qt's PDF writer, A4): each column that has cards under its
// name, in the light theme's colours, each card a box with its column's stripe, its title, due
// day, priority and tags; a card that does not fit on a page starts the next one, so none is
// split. Needs the GUI application (its fonts); `trevik --export FILE --format pdf` makes one.
class BoardPdf
{
    Q_DECLARE_TR_FUNCTIONS(BoardPdf)

public:
    using Tasks = std::vector<std::shared_ptr<Task>>;

    // Where a card went: its page (from 0) and its box, in points from the page's corner.
    struct Placed
    {
        int page = 0;
        QRectF box;
    };

    // Writes the file; the reason when it cannot be written, empty when it was. With `placed`,
    // where each card went, in the order drawn.
    static QString write(const QString &path, const Tasks &tasks, const QString &title,
                         std::vector<Placed> *placed = nullptr);
    // The height of an A4 page and the margin kept free at its top and bottom, in points.
    static QSizeF pageSize();
    static constexpr qreal Margin = 48;
};
