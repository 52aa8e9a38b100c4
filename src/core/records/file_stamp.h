// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>
#include <sys/stat.h>

// What tells one version of a file from another: the file it is (device, inode), its size, its
// modification time and its change time. A save replaces the file, so every save gives a new
// stamp; a rewrite in place that keeps the size and sets the old modification time back
// (`rsync --inplace -t`, a restore) still changes the change time, which no program can set. A
// default stamp stands for "no file".
struct FileStamp
{
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;

    // The stamp of what stat() or fstat() described.
    static FileStamp of(const struct stat &st)
    {
#ifdef Q_OS_MACOS
        const timespec &modified = st.st_mtimespec;
        const timespec &changed = st.st_ctimespec;
#else
        const timespec &modified = st.st_mtim;
        const timespec &changed = st.st_ctim;
#endif
        return {quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_size),
                qint64(modified.tv_sec) * 1'000'000'000 + modified.tv_nsec,
                qint64(changed.tv_sec) * 1'000'000'000 + changed.tv_nsec};
    }

    bool exists() const
    {
        return size >= 0;
    }
    // The same file with the same content, whatever its name: a rename changes the change time
    // alone.
    bool sameContentAs(const FileStamp &other) const
    {
        return device == other.device && inode == other.inode && size == other.size
            && modifiedNs == other.modifiedNs;
    }
    friend bool operator==(const FileStamp &, const FileStamp &) = default;
};
