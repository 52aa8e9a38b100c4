// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "conflict_resolver.h"

#include "operations.h"
#include "services/storage_error.h"
#include "services/storage_service.h"
#include "task_writer.h"
#include "workspace.h"

#include <QUuid>

namespace {

struct Renamed
{
    std::vector<Task> renamed; // the copies under their new ids, in order
    std::optional<Task> orphan; // a new file written whose old file could not be removed
    QString error;
    bool changedElsewhere = false;
    // The files written and removed, for the history.
    std::vector<FileChange> changes;
    bool recordLost = false;
};

} // namespace

ConflictResolver::ConflictResolver(Board &board, TaskWriter &writer, Operations &operations)
    : m_board(board)
    , m_writer(writer)
    , m_operations(operations)
{
}

void ConflictResolver::keepBoth(PendingOperation *operation, const TaskPtr &task)
{
    const TaskList group = m_board.conflictGroup(task->id);
    const TaskList copies(group.begin() + 1, group.end());
    if (copies.empty()) {
        m_operations.finishLater(operation, PendingOperation::Outcome::Done, QString(), task->key);
        return;
    }
    std::vector<Task> originals;
    for (const TaskPtr &copy : copies) {
        m_writer.hold(copy);
        originals.push_back(*copy);
    }
    m_writer.writeStarted();
    Workspace *workspace = m_writer.workspace();
    const quint64 workspaceId = workspace->id();
    const bool record = operation->isRecorded();
    workspace->post(
        [storage = workspace->storage(), index = workspace->index(), originals,
         record]() -> Renamed {
            Renamed result;
            for (const Task &original : originals) {
                Task renamed = original;
                renamed.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
                renamed.key = renamed.id;
                renamed.stamp = FileStamp();
                // The new file first: whatever fails after it, the task is not lost.
                std::string content = renamed.toJsonString();
                try {
                    renamed.stamp = storage->writeTaskBytes(renamed.key, content, FileStamp());
                    index->loaded.insert(renamed.key, renamed.stamp);
                } catch (const StorageError &error) {
                    result.error = error.message();
                    break;
                }
                if (record)
                    result.changes.push_back({renamed.key, std::nullopt, std::move(content)});
                try {
                    std::optional<std::string> before;
                    const bool recorded = record
                        && TaskWriter::readBefore(*storage, original.key, original.stamp, before);
                    storage->deleteTaskFile(original.key, original.stamp);
                    index->loaded.remove(original.key);
                    if (recorded)
                        result.changes.push_back({original.key, std::move(before), std::nullopt});
                    else if (record)
                        result.recordLost = true;
                } catch (const StorageError &error) {
                    result.changedElsewhere = dynamic_cast<const ChangedElsewhereError *>(&error);
                    result.error = error.message();
                    result.orphan = std::move(renamed);
                    break;
                }
                result.renamed.push_back(std::move(renamed));
            }
            return result;
        },
        [this, operation, task, copies, workspaceId](Renamed result) {
            m_writer.writeEnded();
            for (FileChange &change : result.changes)
                operation->recordChange(std::move(change));
            if (result.recordLost)
                operation->loseRecord();
            QString resultKey = task->key;
            const bool current = m_writer.isCurrent(workspaceId);
            if (current) {
                for (size_t i = 0; i < result.renamed.size(); ++i) {
                    if (copies[i] == task)
                        resultKey = result.renamed[i].key;
                    if (m_board.contains(copies[i]))
                        m_board.replace(copies[i], std::move(result.renamed[i]));
                }
                // Its new file is written: the task is on the board under its new id too.
                if (result.orphan)
                    m_board.insert(std::make_shared<Task>(std::move(*result.orphan)));
                m_board.commit();
            }
            using Outcome = PendingOperation::Outcome;
            Outcome outcome = result.error.isEmpty() ? Outcome::Done : Outcome::DiskError;
            QString message = result.error;
            TaskPtr changed;
            for (size_t i = 0; i < copies.size(); ++i) {
                // The copy whose old file could not be removed shows what is on disk now.
                if (current && outcome != Outcome::Done && i == result.renamed.size()
                    && m_board.contains(copies[i])) {
                    if (result.changedElsewhere) {
                        outcome = Outcome::ChangedElsewhere;
                        message = TaskWriter::changedElsewhereMessage(copies[i]->title);
                    }
                    changed = copies[i];
                    continue;
                }
                m_writer.release(copies[i]);
            }
            if (!changed) {
                m_operations.finish(operation, outcome, message, resultKey);
                return;
            }
            m_writer.reread(changed, [this, operation, changed, outcome, message, resultKey](bool) {
                m_writer.release(changed);
                m_operations.finish(operation, outcome, message, resultKey);
            });
        });
}

void ConflictResolver::keepOnly(PendingOperation *operation, const TaskPtr &task,
                                std::vector<Task> others)
{
    // The copy kept must be on disk as the user saw it when the others go, or there may be
    // none left.
    m_writer.deleteFiles(operation, std::move(others), task);
}
