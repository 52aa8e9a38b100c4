// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "demo_board.h"

#include "services/clock.h"
#include "services/storage_service.h"

#include <iterator>

namespace {

struct DemoTask
{
    const char *title;
    const char *details;
    TaskColumn column;
    double ageHours;
    QStringList tags = {};
    // Due this many days from today; none when NoDue.
    int dueInDays = NoDue;
    static constexpr int NoDue = 1000;
};

const DemoTask DemoTasks[] = {
    {"Draft the Q3 roadmap",
     "Collect input from design and support.\nShare by Friday.",
     TaskColumn::Enlisted,
     2,
     {"work", "planning"},
     10},
    {"Book flights for the offsite", "", TaskColumn::Enlisted, 5 * 24},
    {"Research note-taking apps that sync across every device we use at home and at work, "
     "including the old tablet",
     "Compare pricing, offline support and export formats.", TaskColumn::Enlisted, 26},
    {"Renew passport", "", TaskColumn::Enlisted, 0.2, {}, 1},
    {"Refactor the settings page",
     "Split the form into sections and add validation.\n- [x] Sections\n- [ ] Validation\n"
     "- [ ] Tests, see https://doc.qt.io/qt-6/qtquicktest-index.html",
     TaskColumn::InProgress,
     3,
     {"work", "code", "ui", "review", "q3"},
     0},
    {"Write blog post about local-first tools", "Outline done. Needs examples.",
     TaskColumn::InProgress, 4 * 24},
    {"Ship release 1.0", "", TaskColumn::Done, 20, {}, -1},
    {"Set up the backup drive", "Weekly, encrypted.", TaskColumn::Done, 9 * 24},
    {"Fix the leaking kitchen tap", "", TaskColumn::Done, 40 * 24},
    {"Tax return",
     "Waiting for the statement from the bank.",
     TaskColumn::Blocked,
     12 * 24,
     {"home", "money"},
     -2},
    {"Migrate the photo library", "Blocked until the new disk arrives.", TaskColumn::Blocked, 30},
    {"Old meeting notes", "", TaskColumn::Deleted, 3 * 24},
    {"Duplicate card", "Created by mistake.", TaskColumn::Deleted, 1},
};

} // namespace

void writeDemoBoard(const QString &workspace, int binEntries, bool dueDays)
{
    const StorageService storage(workspace);
    const DateTime now = Clock::current().now();
    int index = 0;
    int binned = 0;
    for (const DemoTask &demo : DemoTasks) {
        if (demo.column == TaskColumn::Deleted && binned++ >= binEntries) {
            ++index;
            continue;
        }
        Task task;
        task.id = QStringLiteral("demo-%1").arg(index++, 2, 10, QLatin1Char('0'));
        task.key = task.id;
        task.title = QString::fromUtf8(demo.title);
        task.details = QString::fromUtf8(demo.details);
        task.column = demo.column;
        task.lastMovedAt = now.addUsecs(-qint64(demo.ageHours * 3600) * DateTime::UsecsPerSecond);
        task.createdAt = task.lastMovedAt.addUsecs(-2 * DateTime::UsecsPerDay);
        task.enlistedAt = task.createdAt;
        if (demo.column == TaskColumn::Done || demo.column == TaskColumn::Blocked)
            task.inProgressAt = task.createdAt.addUsecs(DateTime::UsecsPerDay);
        task.enteredAt(demo.column) = task.lastMovedAt;
        if (index == 8) {
            // One task that has been everywhere, for a full timeline.
            task.blockedAt = task.createdAt.addUsecs(DateTime::UsecsPerDay / 2);
            task.deletedAt = task.createdAt.addUsecs(DateTime::UsecsPerDay / 3);
        }
        if (!demo.tags.isEmpty())
            task.setTags(demo.tags);
        if (dueDays && demo.dueInDays != DemoTask::NoDue)
            task.setDue(now.toQDateTime().toLocalTime().date().addDays(demo.dueInDays));
        storage.saveTask(task);
    }

    // More Bin entries than the demo board has: notes of the past weeks.
    static const char *const Extra[] = {
        "Plan the garden beds",          "Call the insurance about the bike",
        "Sort the photos from March",    "Draft \"Welcome\" e-mail for new members",
        "Cancel the old phone contract", "Try the new pasta recipe",
        "Fix the squeaky door",          "Read the book club pick",
        "Return the library books",      "Order a new desk lamp",
    };
    for (int i = 2; i < binEntries; ++i) {
        Task task;
        task.id = QStringLiteral("bin-%1").arg(i, 2, 10, QLatin1Char('0'));
        task.key = task.id;
        task.title = QString::fromUtf8(Extra[(i - 2) % std::size(Extra)]);
        task.details
            = i % 3 == 0 ? QString() : QStringLiteral("Moved to the Bin while tidying up.");
        task.column = TaskColumn::Deleted;
        task.createdAt = now.addUsecs(-qint64(40 + i) * DateTime::UsecsPerDay);
        task.enlistedAt = task.createdAt;
        task.lastMovedAt = now.addUsecs(-qint64(i * 19) * 3600 * DateTime::UsecsPerSecond);
        task.deletedAt = task.lastMovedAt;
        storage.saveTask(task);
    }
}

void writeDemoTask(const QString &workspace, const QString &id, const QString &title,
                   const QString &details, TaskColumn column, double ageHours,
                   const QString &fileKey)
{
    const DateTime now = Clock::current().now();
    Task task;
    task.id = id;
    task.key = fileKey.isEmpty() ? id : fileKey;
    task.title = title;
    task.details = details;
    task.column = column;
    task.lastMovedAt = now.addUsecs(-qint64(ageHours * 3600) * DateTime::UsecsPerSecond);
    task.createdAt = task.lastMovedAt.addUsecs(-DateTime::UsecsPerDay);
    task.enlistedAt = task.createdAt;
    task.enteredAt(column) = task.lastMovedAt;
    StorageService(workspace).saveTask(task);
}
