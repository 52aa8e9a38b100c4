// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export_session.h"

#include "board_pdf.h"
#include "exchange/board_export.h"
#include "records/ui_locale.h"

#include <QSaveFile>
#include <QUrl>

// Copies the chosen cards and hands the copies to a disk queue, which writes the file and reports
// back. write gathers the cards and posts the job, writeFile does the job and returns an error
// text or nothing, and the busy flag is up from the post until the result is in, so a session runs
// one export at a time. The tasks must be set first: without them, or while busy, write returns
// without any signal.
ExportSession::ExportSession(QObject *parent)
    : QObject(parent)
    , m_disk(std::make_unique<DiskQueue>())
{
}

void ExportSession::setTasks(TaskManager *tasks)
{
    if (m_tasks == tasks)
        return;
    m_tasks = tasks;
    emit tasksChanged();
}

void ExportSession::setFilter(FilterManager *filter)
{
    if (m_filter == filter)
        return;
    m_filter = filter;
    emit filterChanged();
}

QString ExportSession::writeFile(const QString &path, const QString &format,
                                 const std::vector<std::shared_ptr<Task>> &tasks,
                                 const QString &title)
{
    // PDF has a writer of its own and is taken out before the name is looked up among the
    // BoardExport formats.
    if (format == QLatin1String("pdf"))
        return BoardPdf::write(path, tasks, title);
    const BoardExport::Format known = BoardExport::formatFromName(format);
    if (known == BoardExport::Format::Unknown)
        return tr("There is no export format \"%1\".").arg(format);
    const QByteArray bytes = BoardExport::write(known, tasks);
    // Whole or not at all: a file there already is replaced once the new one is complete.
    QSaveFile out(path);
    // The order matters: when opening fails or fewer bytes are taken than given, commit is never
    // reached, and QSaveFile drops its temporary file when it goes out of scope, so an older file
    // at the path stays as it was.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        return out.errorString();
    return {};
}

QString ExportSession::boardTitle()
{
    return tr("Trevik board, %1")
        .arg(UiLocale::date(QDate::currentDate(), QStringLiteral("d MMM yyyy")));
}

void ExportSession::write(const QString &file, const QString &format, bool shownOnly, int column)
{
    if (!m_tasks || m_busy)
        return;
    const QString path = file.startsWith(QLatin1String("file:")) ? QUrl(file).toLocalFile() : file;
    // Copies of the cards as they are now, in the board's order: by column, last moved first.
    const TaskFilter filter = shownOnly && m_filter ? m_filter->filter() : TaskFilter();
    std::vector<std::shared_ptr<Task>> tasks;
    // Empty when the index names no column, and then the loop takes them all.
    const auto only = TaskColumnLabel::fromIndex(column);
    for (TaskColumn each : TaskColumnLabel::all) {
        if (only && each != *only)
            continue;
        for (const TaskPtr &task : m_tasks->board().column(each)) {
            if (filter.matches(*task))
                tasks.push_back(std::make_shared<Task>(*task));
        }
    }
    const QString title
        = tr("Trevik board, %1")
              .arg(UiLocale::date(QDate::currentDate(), QStringLiteral("d MMM yyyy")));
    m_busy = true;
    emit busyChanged();
    // The job captures values and never `this`, so it does not touch the session or the live
    // board. The flag is cleared before `exported` is emitted, so a slot on that signal can start
    // the next export at once.
    m_disk->post([path, format, tasks, title] { return writeFile(path, format, tasks, title); },
                 [this, count = int(tasks.size())](const QString &error) {
                     m_busy = false;
                     emit busyChanged();
                     emit exported(error.isEmpty() ? count : 0, error);
                 });
}
