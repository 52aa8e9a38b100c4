// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "file_change.h"
#include "records/file_stamp.h"

#include <QString>
#include <optional>
#include <string>
#include <vector>

class StorageService;
struct FolderIndex;

// Several task files changed as one action (a merge, a copy kept beside an edit): each step
// writes a file or deletes it, when it is still the version the board has. Either every step is
// done, or, when one fails, the steps done before it are put back in reverse and none is. Runs
// on the disk's thread.
class FileBatch
{
public:
    struct Step
    {
        QString key;
        // The file's new bytes; none deletes it.
        std::optional<std::string> content;
        // The version the file must still be (none: the name must be free).
        FileStamp expected;
    };

    struct Result
    {
        // Each step's new stamp, in order (a default stamp for a deletion); empty on failure.
        std::vector<FileStamp> stamps;
        // The files as they were and became, for the history; empty on failure.
        std::vector<FileChange> changes;
        QString error;
        bool changedElsewhere = false;
        // A step done could not be put back: the folder is not as it was.
        bool partlyDone = false;

        bool ok() const { return error.isEmpty(); }
    };

    static Result run(const StorageService &storage, FolderIndex &index,
                      const std::vector<Step> &steps);
};
