#pragma once

#include <QtGlobal>

// What tells one version of a file from another: the file it is (device, inode) and its size
// and modification time. A save replaces the file, so every save gives a new stamp. A default
// stamp stands for "no file".
struct FileStamp
{
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1;
    qint64 modifiedNs = 0;

    bool exists() const { return size >= 0; }
    friend bool operator==(const FileStamp &, const FileStamp &) = default;
};
