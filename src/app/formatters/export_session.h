// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/disk_queue.h"
#include "state/filter_manager.h"
#include "state/task_manager.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <memory>

// The board, or the cards the filter shows, written to a file from the window (CSV, a Markdown
// board, JSON or a PDF) on a queue of its own; `exported` says when it is done.
class ExportSession : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TaskManager *tasks READ tasks WRITE setTasks NOTIFY tasksChanged)
    // The quick filter, for an export of the cards it shows.
    Q_PROPERTY(FilterManager *filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit ExportSession(QObject *parent = nullptr);

    TaskManager *tasks() const { return m_tasks; }
    void setTasks(TaskManager *tasks);
    bool busy() const { return m_busy; }
    FilterManager *filter() const { return m_filter; }
    void setFilter(FilterManager *filter);

    // `file`: a path or a file: URL; `format`: "csv", "markdown", "json" or "pdf"; every card
    // (the Bin's too), or with `shownOnly` those the filter shows, or with `column` (a
    // TaskColumn) that column's alone; in the board's order.
    Q_INVOKABLE void write(const QString &file, const QString &format, bool shownOnly,
                           int column = -1);

    // Writes these cards to the file in the format ("pdf" too), waiting on the disk; why not,
    // empty when written. What the command line's --export writes with as well.
    static QString writeFile(const QString &path, const QString &format,
                             const std::vector<std::shared_ptr<Task>> &tasks, const QString &title);
    // "Trevik board, 4 Jan 2027": a PDF's title.
    static QString boardTitle();

signals:
    void tasksChanged();
    void filterChanged();
    void busyChanged();
    // How many cards were written, or why none were (empty when written).
    void exported(int count, const QString &error);

private:
    QPointer<TaskManager> m_tasks;
    QPointer<FilterManager> m_filter;
    bool m_busy = false;
    std::unique_ptr<DiskQueue> m_disk;
};
