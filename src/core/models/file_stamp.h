#pragma once

#include <QtGlobal>
#include <sys/stat.h>

// What tells one version of a file from another: the file it is (device, inode) and its size
// and modification time. A save replaces the file, so every save gives a new stamp. A default
// stamp stands for "no file".
struct FileStamp
{
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1;
    qint64 modifiedNs = 0;

    // The stamp of what stat() or fstat() described.
    static FileStamp of(const struct stat &st)
    {
#ifdef Q_OS_MACOS
        const timespec &modified = st.st_mtimespec;
#else
        const timespec &modified = st.st_mtim;
#endif
        return {quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_size),
                qint64(modified.tv_sec) * 1'000'000'000 + modified.tv_nsec};
    }

    bool exists() const
    {
        return size >= 0;
    }
    friend bool operator==(const FileStamp &, const FileStamp &) = default;
};
