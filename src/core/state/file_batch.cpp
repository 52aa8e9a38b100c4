// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "file_batch.h"

#include "services/logging.h"
#include "services/storage_error.h"
#include "services/storage_service.h"

namespace {

// One step done: the file as it was, and the stamp of what the step left.
struct Done
{
    QString key;
    // None when the step made a new file, which putBack undoes by deleting it.
    std::optional<std::string> before;
    // Putting back expects exactly this version, so a file changed by someone else since the step
    // is not overwritten. After a deletion it is a default stamp: the name must still be free.
    FileStamp after;
};

// Puts back what the steps done changed, newest first; false when one could not be.
bool putBack(const StorageService &storage, FolderIndex &index, std::vector<Done> &done)
{
    bool whole = true;
    for (auto step = done.rbegin(); step != done.rend(); ++step) {
        try {
            if (step->before) {
                const FileStamp stamp
                    = storage.writeTaskBytes(step->key, *step->before, step->after);
                // Writing the old bytes gives the file a new stamp, so the index takes that one,
                // not the stamp from before the batch.
                index.loaded.insert(step->key, stamp);
            } else {
                storage.deleteTaskFile(step->key, step->after);
                index.loaded.remove(step->key);
            }
        } catch (const StorageError &error) {
            qCWarning(lcStorage) << "could not put back" << step->key << ":" << error.message();
            // The loop goes on, so one file that cannot be put back does not keep the others from
            // it.
            whole = false;
        }
    }
    return whole;
}

} // namespace

FileBatch::Result FileBatch::run(const StorageService &storage, FolderIndex &index,
                                 const std::vector<Step> &steps)
{
    Result result;
    std::vector<Done> done;
    for (const Step &step : steps) {
        try {
            std::optional<std::string> before;
            if (step.expected.exists()) {
                // Taken first: without it the step could not be put back.
                const auto bytes = storage.readTaskBytes(step.key);
                if (!bytes || bytes->stamp != step.expected)
                    throw ChangedElsewhereError(step.key);
                before = bytes->content;
            }
            FileStamp after;
            if (step.content) {
                after = storage.writeTaskBytes(step.key, *step.content, step.expected);
                index.loaded.insert(step.key, after);
                index.skipped.remove(step.key);
            } else {
                storage.deleteTaskFile(step.key, step.expected);
                index.loaded.remove(step.key);
            }
            // Copies `before`, which the next line moves away, so the order of these two lines
            // matters.
            result.changes.push_back({step.key, before, step.content});
            done.push_back({step.key, std::move(before), after});
            result.stamps.push_back(after);
        } catch (const StorageError &error) {
            // The step that failed is not in `done`, so only the finished steps before it are
            // undone. If step 3 fails, step 2 is put back, then step 1.
            result.error = error.message();
            result.changedElsewhere = dynamic_cast<const ChangedElsewhereError *>(&error);
            result.partlyDone = !putBack(storage, index, done);
            result.stamps.clear();
            result.changes.clear();
            return result;
        }
    }
    return result;
}
