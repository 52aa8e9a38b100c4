// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/file_stamp.h"

#include <QtGlobal>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Reads many files of one folder with few system calls. Opening, reading and closing a small file
// one call at a time costs several kernel entries per file, which dominate loading a large
// workspace; on Linux io_uring opens and reads a whole batch of files per call. Where the kernel
// does not offer it (an old kernel, a sandbox that forbids it, another system) the reader is not
// available and callers read file by file; so too when the environment variable
// TREVIK_NO_IO_URING is set.
//
// One reader serves one thread.
class BatchFileReader
{
public:
    // What became of one file.
    enum class Outcome {
        Read, // read whole: its content and the stamp of the very file read
        Unreadable, // not a regular file, or larger than the limit
        ReadAlone, // could not be opened or read in one go (a link, a file that grew or shrank
                   // while read, an error): the caller reads it the ordinary way
    };
    using Handler = std::function<void(size_t index, Outcome outcome, std::string_view content,
                                       const FileStamp &stamp)>;

    explicit BatchFileReader(int dirFd);
    ~BatchFileReader();
    BatchFileReader(const BatchFileReader &) = delete;
    BatchFileReader &operator=(const BatchFileReader &) = delete;

    bool isAvailable() const;

    // Reads names[begin, end) of the folder, never following a link, and hands each file to
    // `handle` once, in batches (not necessarily in order within a batch). The content is valid
    // only during the call. Where the reader is not available, every file is to be read alone.
    void read(const std::vector<std::string> &names, size_t begin, size_t end, qint64 maxSize,
              const Handler &handle);

private:
    struct Ring;
    [[maybe_unused]] int m_dirFd; // read only where batches are available
    std::unique_ptr<Ring> m_ring;
};
