// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "demo_board.h"

#include "records/clock.h"
#include "services/storage_service.h"

#include <algorithm>
#include <iterator>

namespace {

// Fills a workspace with made-up tasks for the gallery's scenes, saving each one through
// StorageService. writeDemoBoard turns a fixed table into tasks by setting their times directly,
// and writeDemoTask does the same for a single task. writeFlowDemoBoard instead plays out moves
// with Task::create and moveTo, while a settable clock stands in for the current one, and puts the
// former clock back at the end. Ages count back from the clock in force on entry and the dice
// start from a constant, so a fixed clock gives the same board on each run.
struct DemoTask
{
    const char *title;
    const char *details;
    TaskColumn column;
    // Hours since the last move, fractions allowed: 0.2 becomes 720 seconds.
    double ageHours;
    QStringList tags = {};
    // Due this many days from today; none when NoDue.
    int dueInDays = NoDue;
    // Must stay outside the offsets the table really uses, since a task due in exactly this many
    // days would get no due day.
    static constexpr int NoDue = 1000;
};

// A row's position makes its id, so the first is demo-00 and "Renew passport" is demo-03. The
// gallery's scenes open and change tasks by these ids, so add or reorder rows with care.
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
        // The count goes up only for Deleted rows, as the left side is tested first. With
        // binEntries 1, demo-11 is written and demo-12 is skipped.
        if (demo.column == TaskColumn::Deleted && binned++ >= binEntries) {
            // A skipped row still uses up its number, which keeps ids tied to table positions.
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
        // Comes after the stamps above, so that the stamp of the task's present column agrees with
        // lastMovedAt.
        task.enteredAt(demo.column) = task.lastMovedAt;
        // The index has already moved on when the id was made, so 8 means demo-07, the backup
        // drive.
        if (index == 8) {
            // One task that has been everywhere, for a full timeline.
            task.blockedAt = task.createdAt.addUsecs(DateTime::UsecsPerDay / 2);
            // Counted from creation, this task's stamps fall at 8 hours (Bin), 12 (Blocked), 24
            // (In Progress) and 48 (Done).
            task.deletedAt = task.createdAt.addUsecs(DateTime::UsecsPerDay / 3);
        }
        if (!demo.tags.isEmpty())
            task.setTags(demo.tags);
        // The offset counts from today's local date, so 0 is due today and -2 was due two days
        // ago.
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
    // Starts at 2 because the table itself supplies two Deleted tasks. With binEntries 12 this
    // adds bin-02 to bin-11, using each extra title once; beyond that the titles repeat.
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
        // Each entry was binned 19 hours before the previous one: bin-02 38 hours ago, bin-03 57.
        // Creation, at least 40 days back, stays earlier than the move.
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
    // Two calls with the same id but different file keys give two files for one task, which is how
    // the conflict scenes are made.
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

namespace {

// A clock the demo cards' moves are made by, one moment after another.
class StepClock final : public Clock
{
public:
    DateTime now() const override { return at; }
    // Set this before creating or moving a task, so that the step is recorded at the intended
    // moment.
    DateTime at;
};

// The same numbers on every run.
class Dice
{
public:
    // 0 <= n < bound.
    int below(int bound)
    {
        // The unsigned product wraps around at 64 bits by design. The result is taken from the
        // high bits, because the low bits of such a generator repeat after short cycles. The bound
        // must be above zero, as it is the divisor.
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return int((m_state >> 33) % quint64(bound));
    }
    bool chance(int percent) { return below(100) < percent; }

private:
    // Each draw advances this state, so adding or removing one draw changes every later number and
    // thereby the rest of the board.
    quint64 m_state = 20240618;
};

} // namespace

void writeFlowDemoBoard(const QString &workspace)
{
    static const char *const Verbs[]
        = {"Write", "Review", "Plan", "Fix", "Draft", "Update", "Order", "Tidy", "Test", "Sketch"};
    static const char *const Things[] = {
        "the invoice template", "the team newsletter", "the bike lights",    "the garden shed",
        "the onboarding guide", "the photo backup",    "the release notes",  "the budget sheet",
        "the kitchen shelves",  "the conference talk", "the website footer", "the tax folder",
        "the printer drivers",  "the reading list",    "the support macros",
    };
    // Kept before the clock is replaced, because the last line needs it. Any early return added
    // below must restore it too, since steps ends with this function.
    const Clock &real = Clock::current();
    const DateTime now = real.now();
    StepClock steps;
    Clock::setCurrent(&steps);
    const StorageService storage(workspace);
    Dice dice;
    constexpr qint64 Hour = 3600 * DateTime::UsecsPerSecond;
    for (int i = 0; i < 72; ++i) {
        // Made over the last 13 weeks, at a working hour.
        const qint64 daysAgo = 2 + dice.below(90);
        // Creation lies 2 to 91 days back, plus 0 to 7 hours, so at least 41 hours remain for
        // moves.
        steps.at = now.addUsecs(-daysAgo * DateTime::UsecsPerDay + qint64(dice.below(8)) * Hour);
        // Adding i / 10 shifts the things each time the verbs start over, so no two of the 72
        // titles are alike. Card 0 is "Write the invoice template", card 10 "Write the tax
        // folder".
        Task task = Task::create(
            QStringLiteral("%1 %2").arg(
                QString::fromUtf8(Verbs[size_t(i) % std::size(Verbs)]),
                QString::fromUtf8(Things[size_t(i * 7 + i / 10) % std::size(Things)])),
            QString());
        task.id = QStringLiteral("flow-%1").arg(i, 2, 10, QLatin1Char('0'));
        task.key = task.id;
        // Each step a while after the last, as long as that is not after now.
        const auto moveAfter = [&](TaskColumn column, qint64 hours) {
            const DateTime at = steps.at.addUsecs(std::max<qint64>(1, hours) * Hour);
            // A refused move changes neither the clock nor the task, so the card stays in the
            // column it had reached.
            if (at >= now)
                return false;
            // The clock has to advance before moveTo, or the move would be recorded at the
            // previous step's time.
            steps.at = at;
            task.moveTo(column);
            return true;
        };
        const int plan = dice.below(100);
        // Of 100 rolls, 0 to 11 leave the card in Enlisted, 12 to 16 bin it unstarted, and the
        // remaining 83 try to start it.
        if (plan < 12) {
            // Still waiting.
        } else if (plan < 17) {
            moveAfter(TaskColumn::Deleted, 6 + dice.below(72));
        } else if (moveAfter(TaskColumn::InProgress, 4 + dice.below(24 * 6))) {
            bool going = true;
            if (dice.chance(22)) {
                // If either move would reach now, going turns false and the card stays Blocked or
                // In Progress instead of being finished.
                going = moveAfter(TaskColumn::Blocked, 6 + dice.below(24 * 3))
                    && moveAfter(TaskColumn::InProgress, 12 + dice.below(24 * 6));
            }
            // Most take a few days; some take weeks.
            const qint64 work
                = dice.chance(15) ? 24 * (8 + dice.below(20)) : 5 + dice.below(24 * 5);
            // Work takes 5 to 124 hours, or 8 to 27 days for the slow 15 percent, so a recently
            // started card often remains In Progress.
            if (going && moveAfter(TaskColumn::Done, work)) {
                if (dice.chance(8)) {
                    // Not finished after all.
                    if (moveAfter(TaskColumn::InProgress, 10 + dice.below(48)))
                        moveAfter(TaskColumn::Done, 10 + dice.below(24 * 4));
                } else if (dice.chance(12)) {
                    moveAfter(TaskColumn::Deleted, 24 * (2 + dice.below(14)));
                }
            }
        }
        storage.saveTask(task);
    }
    // Work under way for the ageing chart: blocked for days, and one card long past its time.
    const struct
    {
        const char *title;
        qint64 startedDaysAgo;
        // Zero means never blocked. Otherwise it must be smaller than startedDaysAgo, so that the
        // block follows the start.
        qint64 blockedDaysAgo;
    } Waiting[] = {{"Renew the domain", 9, 6},
                   {"Migrate the mail server", 21, 0},
                   {"Replace the router", 4, 2}};
    int waiting = 0;
    for (const auto &card : Waiting) {
        // These times are set outright, without moveAfter's check. "Renew the domain" is created
        // 11 days ago, started 9 days ago and blocked 6 days and 5 hours ago.
        steps.at = now.addUsecs(-(card.startedDaysAgo + 2) * DateTime::UsecsPerDay);
        Task task = Task::create(QString::fromUtf8(card.title), QString());
        task.id = QStringLiteral("flow-w%1").arg(waiting++);
        task.key = task.id;
        steps.at = now.addUsecs(-card.startedDaysAgo * DateTime::UsecsPerDay);
        task.moveTo(TaskColumn::InProgress);
        if (card.blockedDaysAgo > 0) {
            steps.at = now.addUsecs(-card.blockedDaysAgo * DateTime::UsecsPerDay - 5 * Hour);
            task.moveTo(TaskColumn::Blocked);
        }
        storage.saveTask(task);
    }
    // Without this the current clock would still point at steps, which is destroyed on return.
    Clock::setCurrent(&real);
}
