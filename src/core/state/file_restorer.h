// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board.h"
#include "pending_operation.h"

#include <QObject>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class TaskWriter;

// Puts recorded versions of task files in place again (what undo and redo do), only where each
// file is still, byte for byte, the version the record says it replaces: a file another program
// changed, removed or made since is never overwritten, and then nothing at all is written. The
// board then shows the files as they are. One restore runs at a time; others wait their turn.
class FileRestorer : public QObject
{
    Q_OBJECT

public:
    using Outcome = PendingOperation::Outcome;

    // One file: the bytes it must hold now (none: there must be no file of that name) and the
    // bytes to put in their place (none: the file is deleted).
    struct Replacement
    {
        QString key;
        std::optional<std::string> expected;
        std::optional<std::string> put;
        // A file that must come back (a purge taken back) and whose name another file has
        // taken since: it comes back beside that one, under a free name of its own, rather
        // than the whole restore being refused.
        bool besideIfTaken = false;
    };

    // Why a restore was refused, or Accepted.
    enum class Refusal {
        Accepted,
        // The file is another version than the one expected.
        Changed,
        // The file expected is gone.
        Removed,
        // A file is at a name that should be free.
        NameTaken,
    };

    struct Result
    {
        Outcome outcome = Outcome::Done;
        Refusal refusal = Refusal::Accepted;
        // The file that refused, or the disk's words.
        QString key;
        QString error;
        // The files that came back beside another at their name: their key, and the name they
        // came back under.
        std::vector<std::pair<QString, QString>> besides;
    };
    using Done = std::function<void(const Result &)>;

    FileRestorer(Board &board, TaskWriter &writer, QObject *parent = nullptr);

    void restore(std::vector<Replacement> files, Done done);

private:
    void start(std::vector<Replacement> files, Done done);
    void next();

    Board &m_board;
    TaskWriter &m_writer;
    bool m_running = false;
    std::deque<std::function<void()>> m_waiting;
};
