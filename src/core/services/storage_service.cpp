// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage_service.h"

#include "batch_file_reader.h"
#include "records/task_file_reader.h"
#include "storage_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QStringDecoder>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr std::string_view TaskSuffix = ".json";
constexpr std::string_view TemporarySuffix = ".tmp";
// Below this many files a second thread costs more than it saves.
constexpr size_t ParallelLoadThreshold = 512;
// The longest file name the common file systems take, in bytes.
constexpr qsizetype NameMax = 255;

class FileDescriptor
{
public:
    explicit FileDescriptor(int fd = -1)
        : m_fd(fd)
    {
    }
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;

    int get() const { return m_fd; }
    explicit operator bool() const { return m_fd >= 0; }
    // Closes now, reporting the result; close() can be where a delayed write error shows.
    int close()
    {
        const int result = ::close(m_fd);
        m_fd = -1;
        return result;
    }

private:
    int m_fd;
};

bool endsWith(std::string_view text, std::string_view suffix)
{
    return text.size() >= suffix.size()
        && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The stamp of a directory entry itself (a link is not followed); a default stamp when there is
// none. Anything but ENOENT is an error.
FileStamp entryStamp(int dirFd, const QByteArray &name, const QString &path, struct stat *out)
{
    struct stat st;
    if (::fstatat(dirFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT)
            return {};
        throw StorageError(path, errno);
    }
    if (out)
        *out = st;
    return FileStamp::of(st);
}

// The stamp of an open file.
FileStamp stampOf(int fd, const QString &path)
{
    struct stat st;
    if (::fstat(fd, &st) != 0)
        throw StorageError(path, errno);
    return FileStamp::of(st);
}

// Reads a regular file whole, up to StorageService::MaxTaskFileSize. Anything else (a pipe or
// link swapped in after listing, a device, a folder, a larger file) is refused, after a
// non-blocking open, so nothing can make loading wait or take memory beyond that size.
bool readTaskFile(int dirFd, const char *name, std::string &out, FileStamp &stamp)
{
    FileDescriptor fd(
        ::openat(dirFd, name, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW));
    if (!fd)
        return false;
    struct stat st;
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)
        || st.st_size > StorageService::MaxTaskFileSize)
        return false;
    stamp = FileStamp::of(st);

    // The stated size is a hint only: a file can shrink or grow while it is read.
    out.resize(size_t(std::max<qint64>(st.st_size, 0)) + 1);
    size_t filled = 0;
    for (;;) {
        if (filled == out.size()) {
            if (qint64(out.size()) > StorageService::MaxTaskFileSize)
                return false;
            out.resize(std::min<size_t>(out.size() * 2, StorageService::MaxTaskFileSize + 1));
        }
        const size_t wanted = out.size() - filled;
        const ssize_t n = ::read(fd.get(), out.data() + filled, wanted);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            break;
        filled += size_t(n);
        // A plain file reads short only at its end: no second call just to hear so.
        if (size_t(n) < wanted)
            break;
    }
    out.resize(filled);
    return qint64(filled) <= StorageService::MaxTaskFileSize;
}

// A temporary file of this program's saves: ".trevik-<name>.<hex>.tmp". Only names this program
// can have made are ever removed: other tools (a sync client's partial downloads) keep theirs.
constexpr std::string_view TemporaryPrefix = ".trevik-";

bool isOwnTemporary(std::string_view name)
{
    if (!name.starts_with(TemporaryPrefix) || !endsWith(name, TemporarySuffix))
        return false;
    const std::string_view stem = name.substr(0, name.size() - TemporarySuffix.size());
    const size_t dot = stem.rfind('.');
    if (dot == std::string_view::npos || dot < TemporaryPrefix.size())
        return false;
    const std::string_view hex = stem.substr(dot + 1);
    return !hex.empty() && hex.size() <= 16 && std::all_of(hex.begin(), hex.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    });
}

void removeIfStale(int dirFd, const char *name)
{
    struct stat st;
    if (::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)
        && std::time(nullptr) - st.st_mtime > StorageService::StaleTemporarySecs)
        ::unlinkat(dirFd, name, 0);
}

// The names in the tasks folder that may hold a task: "*.json" naming a regular file (not a
// link). Removes stale temporary files on the way. Throws when the folder cannot be listed.
std::vector<std::string> listTaskFiles(int dirFd, const QString &dirPath)
{
    DIR *dir = ::fdopendir(::dup(dirFd));
    if (!dir)
        throw StorageError(dirPath, errno);
    std::vector<std::string> names;
    for (;;) {
        errno = 0;
        const dirent *entry = ::readdir(dir);
        if (!entry)
            break;
        const std::string_view name(entry->d_name);
        if (isOwnTemporary(name)) {
            removeIfStale(dirFd, entry->d_name);
            continue;
        }
        if (!endsWith(name, TaskSuffix))
            continue;
        bool regular = entry->d_type == DT_REG;
        if (entry->d_type == DT_UNKNOWN) {
            struct stat st;
            regular = ::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0
                && S_ISREG(st.st_mode);
        }
        if (regular)
            names.emplace_back(name);
    }
    const int error = errno;
    ::closedir(dir);
    if (error != 0)
        throw StorageError(dirPath, error);
    return names;
}

QString keyOf(std::string_view fileName)
{
    const std::string_view stem = fileName.substr(0, fileName.size() - TaskSuffix.size());
    return QFile::decodeName(QByteArray(stem.data(), qsizetype(stem.size())));
}

// The task in the content of a file of this name, with the key and stamp of where it was read;
// nullopt for anything unusable.
std::optional<Task> taskOf(const std::string &name, std::string_view content,
                           const FileStamp &stamp)
{
    try {
        auto task = StorageService::decodeTaskFile(content);
        if (!task)
            return std::nullopt;
        const std::string_view stem(name.data(), name.size() - TaskSuffix.size());
        const bool ascii = std::all_of(stem.begin(), stem.end(),
                                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        // Most files are named after their id: one copy of the text serves both.
        if (ascii && stem.size() == size_t(task->id.size())
            && QLatin1StringView(stem.data(), qsizetype(stem.size())) == task->id)
            task->key = task->id;
        else
            task->key = keyOf(name);
        // A name the program could not hand back to the file system is left out too (a plain
        // ASCII name always comes back as it was).
        if (!StorageService::isPlainFileName(task->key)
            || (!ascii
                && QFile::encodeName(task->key) + QByteArray(TaskSuffix.data()) != name.c_str()))
            return std::nullopt;
        task->stamp = stamp;
        return task;
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

// One file read alone and its task. No failure of one file, not even running out of memory,
// reaches beyond it.
std::optional<Task> readOne(int dirFd, const std::string &name, std::string &buffer)
{
    try {
        FileStamp stamp;
        if (!readTaskFile(dirFd, name.c_str(), buffer, stamp))
            return std::nullopt;
        return taskOf(name, buffer, stamp);
    } catch (const std::exception &) {
        buffer = std::string();
        return std::nullopt;
    }
}

// Each thread allocates its own tasks, so that the board can take them as they are.
void decodeRange(int dirFd, const std::vector<std::string> &names, size_t begin, size_t end,
                 std::vector<std::shared_ptr<Task>> &results)
{
    std::string buffer;
    const auto keep = [&](size_t i, std::optional<Task> task) {
        if (task)
            results[i] = std::make_shared<Task>(std::move(*task));
    };
    // Where batches are not available, every file is read alone.
    BatchFileReader(dirFd).read(names, begin, end, StorageService::MaxTaskFileSize,
                                [&](size_t i, BatchFileReader::Outcome outcome,
                                    std::string_view content, const FileStamp &stamp) {
                                    if (outcome == BatchFileReader::Outcome::Read)
                                        keep(i, taskOf(names[i], content, stamp));
                                    else if (outcome == BatchFileReader::Outcome::ReadAlone)
                                        keep(i, readOne(dirFd, names[i], buffer));
                                });
}

void makeDirectories(const QString &path)
{
    // Walk down from the first existing ancestor, creating each missing folder.
    QStringList missing;
    for (QString current = QDir::cleanPath(path); !current.isEmpty();) {
        struct stat st;
        if (::stat(QFile::encodeName(current).constData(), &st) == 0) {
            if (!S_ISDIR(st.st_mode))
                throw StorageError(current, ENOTDIR);
            break;
        }
        missing.prepend(current);
        const qsizetype slash = current.lastIndexOf(u'/');
        if (slash <= 0)
            break;
        current.truncate(slash);
    }
    for (const QString &folder : std::as_const(missing)) {
        if (::mkdir(QFile::encodeName(folder).constData(), 0777) != 0 && errno != EEXIST)
            throw StorageError(folder, errno);
    }
}

void writeAll(int fd, std::string_view content, const QString &path)
{
    size_t written = 0;
    while (written < content.size()) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw StorageError(path, errno);
        }
        written += size_t(n);
    }
}

QByteArray fileNameOf(const QString &key)
{
    return QFile::encodeName(key) + QByteArray(TaskSuffix.data(), qsizetype(TaskSuffix.size()));
}

QByteArray temporaryNameFor(const QString &key)
{
    qsizetype length = std::min<qsizetype>(key.size(), 40);
    if (length > 0 && key.at(length - 1).isHighSurrogate())
        --length;
    return QByteArray(TemporaryPrefix.data(), qsizetype(TemporaryPrefix.size()))
        + QFile::encodeName(key.left(length)) + '.'
        + QByteArray::number(QRandomGenerator::global()->generate64(), 16)
        + QByteArray(TemporarySuffix.data(), qsizetype(TemporarySuffix.size()));
}

std::atomic<const StorageService::TestHooks *> testHooks = nullptr;

void runHook(std::function<void(const QString &)> StorageService::TestHooks::*step,
             const QString &key)
{
    if (const auto *hooks = testHooks.load(std::memory_order_acquire); hooks && hooks->*step)
        (hooks->*step)(key);
}

enum class RenameMode {
    // Fails with EEXIST when the target exists.
    NoReplace,
    // Swaps the two names atomically; both must exist.
    Exchange,
};

// A rename the plain call cannot make: 0, or the error. ENOSYS, EINVAL and ENOTSUP say that the
// file system or the kernel does not offer it.
int renameSpecially(int dirFd, const char *from, const char *to, RenameMode mode)
{
#if defined(Q_OS_LINUX)
    const unsigned flags = mode == RenameMode::NoReplace ? RENAME_NOREPLACE : RENAME_EXCHANGE;
    return ::renameat2(dirFd, from, dirFd, to, flags) == 0 ? 0 : errno;
#elif defined(Q_OS_MACOS)
    const unsigned flags = mode == RenameMode::NoReplace ? RENAME_EXCL : RENAME_SWAP;
    return ::renameatx_np(dirFd, from, dirFd, to, flags) == 0 ? 0 : errno;
#else
    Q_UNUSED(dirFd);
    Q_UNUSED(from);
    Q_UNUSED(to);
    Q_UNUSED(mode);
    return ENOSYS;
#endif
}

bool notOffered(int error)
{
    return error == ENOSYS || error == EINVAL || error == ENOTSUP || error == EOPNOTSUPP;
}

// Puts `from` at the free name `to`, never over a file that appeared there meanwhile: false when
// one did. Where no rename can refuse, a hard link can; failing that, a look just before.
bool placeAtFreeName(int dirFd, const char *from, const char *to, const QString &path)
{
    int error = renameSpecially(dirFd, from, to, RenameMode::NoReplace);
    if (error == 0)
        return true;
    if (error == EEXIST)
        return false;
    if (!notOffered(error))
        throw StorageError(path, error);
    if (::linkat(dirFd, from, dirFd, to, 0) == 0) {
        ::unlinkat(dirFd, from, 0);
        return true;
    }
    if (errno == EEXIST)
        return false;
    struct stat st;
    if (::fstatat(dirFd, to, &st, AT_SYMLINK_NOFOLLOW) == 0)
        return false;
    if (::renameat(dirFd, from, dirFd, to) != 0)
        throw StorageError(path, errno);
    return true;
}

// The identity of an open file or folder.
std::pair<quint64, quint64> identityOf(int fd)
{
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return {0, 0};
    return {quint64(st.st_dev), quint64(st.st_ino)};
}

} // namespace

void StorageService::setTestHooks(const TestHooks *hooks)
{
    testHooks.store(hooks, std::memory_order_release);
}

StorageService::StorageService(QString basePath, bool mayCreateWorkspace)
    : m_basePath(std::move(basePath))
    , m_mayCreateWorkspace(mayCreateWorkspace)
{
}

QString StorageService::_tasksDir() const
{
    return m_basePath + QDir::separator() + QStringLiteral("tasks");
}

QString StorageService::taskPath(const QString &key) const
{
    return _tasksDir() + QDir::separator() + key + QStringLiteral(".json");
}

bool StorageService::isPlainFileName(const QString &name)
{
    return !name.isEmpty() && name != QStringLiteral(".") && name != QStringLiteral("..")
        && !name.contains(u'/') && !name.contains(u'\\') && !name.contains(QChar(0))
        && QFile::encodeName(name).size() + qsizetype(TaskSuffix.size()) <= NameMax;
}

std::optional<Task> StorageService::decodeTaskFile(std::string_view content)
{
    // A byte-order mark is not JSON text; the file is left out like any other undecodable one.
    if (content.starts_with("\xEF\xBB\xBF"))
        return std::nullopt;
    // A raw NUL is never JSON text, but the parser would take it as the end of its input.
    if (content.find('\0') != std::string_view::npos)
        return std::nullopt;
    auto task = TaskFileReader::read(content);
    if (!task || !isPlainFileName(task->id))
        return std::nullopt;
    return task;
}

int StorageService::openTasksDir(bool &missing) const
{
    missing = false;
    FileDescriptor workspace(
        ::open(QFile::encodeName(m_basePath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!workspace) {
        if (errno == ENOENT) {
            missing = true;
            return -1;
        }
        throw StorageError(m_basePath, errno);
    }
    // A link put in the workspace's place while the program runs, or a link it was chosen
    // through pointed elsewhere, leads somewhere the user did not choose: not written into. (The
    // same folder mounted again, with a new device number, is still the user's folder.)
    struct stat entry;
    const bool isLink
        = ::lstat(QFile::encodeName(m_basePath).constData(), &entry) == 0 && S_ISLNK(entry.st_mode);
    const auto identity = identityOf(workspace.get());
    {
        std::lock_guard lock(m_identityMutex);
        if (!m_workspaceSeen) {
            m_workspaceSeen = WorkspaceSeen {isLink, identity};
        } else if (isLink && (!m_workspaceSeen->wasLink || m_workspaceSeen->target != identity)) {
            throw StorageError(
                m_basePath,
                QCoreApplication::translate("StorageService",
                                            "The workspace folder was replaced by a link while "
                                            "Trevik was running; nothing is written there"));
        }
    }
    const int tasks
        = ::openat(workspace.get(), "tasks", O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
    if (tasks >= 0) {
        m_tasksDirSeen = true;
        return tasks;
    }
    if (errno == ENOENT) {
        missing = true;
        return -1;
    }
    const int error = errno;
    // Not followed: with O_NOFOLLOW a link reads as "not a folder" (or as a loop).
    struct stat st;
    if ((error == ENOTDIR || error == ELOOP)
        && ::fstatat(workspace.get(), "tasks", &st, AT_SYMLINK_NOFOLLOW) == 0
        && S_ISLNK(st.st_mode))
        throw StorageError(
            _tasksDir(),
            QCoreApplication::translate("StorageService",
                                        "The tasks folder is a link; Trevik reads and writes "
                                        "only a real folder inside the workspace"));
    throw StorageError(_tasksDir(), error);
}

int StorageService::openTasksDirIfAny(bool &missing) const
{
    try {
        return openTasksDir(missing);
    } catch (const StorageError &error) {
        if (error.error() != ENOTDIR)
            throw;
    }
    missing = true;
    return -1;
}

int StorageService::ensureTasksDir() const
{
    bool missing = false;
    const int existing = openTasksDir(missing);
    if (existing >= 0)
        return existing;
    // A folder that was here and went (deleted, or a synced drive that is gone) is not made
    // again; nor is a workspace the user chose.
    if (m_tasksDirSeen)
        throw StorageError(_tasksDir(), ENOENT);
    struct stat st;
    const QByteArray workspace = QFile::encodeName(m_basePath);
    if (::stat(workspace.constData(), &st) != 0) {
        if (errno != ENOENT || !m_mayCreateWorkspace)
            throw StorageError(m_basePath, errno);
        makeDirectories(m_basePath);
    }
    if (::mkdir(QFile::encodeName(_tasksDir()).constData(), 0777) != 0 && errno != EEXIST)
        throw StorageError(_tasksDir(), errno);
    const int tasks = openTasksDir(missing);
    if (tasks < 0)
        throw StorageError(_tasksDir(), ENOENT);
    return tasks;
}

void StorageService::ensureDirectories() const
{
    FileDescriptor tasks(ensureTasksDir());
}

std::vector<Task> StorageService::loadAllTasks() const
{
    std::vector<Task> tasks;
    const auto shared = loadAllSharedTasks();
    tasks.reserve(shared.size());
    for (const auto &task : shared)
        tasks.push_back(std::move(*task));
    return tasks;
}

std::vector<std::shared_ptr<Task>>
StorageService::loadAllSharedTasks(std::vector<QString> *unreadable) const
{
    // No "tasks" folder, or a file in its place, is an empty board, not an error.
    bool missing = false;
    FileDescriptor dirFd(openTasksDirIfAny(missing));
    if (missing)
        return {};

    const std::vector<std::string> names = listTaskFiles(dirFd.get(), _tasksDir());
    std::vector<std::shared_ptr<Task>> decoded(names.size());

    const size_t threads = names.size() < ParallelLoadThreshold
        ? 1
        : std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 4);
    if (threads == 1) {
        decodeRange(dirFd.get(), names, 0, names.size(), decoded);
    } else {
        std::vector<std::thread> workers;
        const size_t chunk = (names.size() + threads - 1) / threads;
        for (size_t t = 1; t < threads; ++t) {
            const size_t begin = std::min(names.size(), t * chunk);
            const size_t end = std::min(names.size(), begin + chunk);
            workers.emplace_back(decodeRange, dirFd.get(), std::cref(names), begin, end,
                                 std::ref(decoded));
        }
        decodeRange(dirFd.get(), names, 0, std::min(names.size(), chunk), decoded);
        for (std::thread &worker : workers)
            worker.join();
    }
    if (unreadable) {
        for (size_t i = 0; i < names.size(); ++i)
            if (!decoded[i])
                unreadable->push_back(keyOf(names[i]));
    }
    std::erase(decoded, nullptr);
    return decoded;
}

QString StorageService::whyUnreadable(const QString &key) const
{
    const auto say = [](const char *text) {
        return QCoreApplication::translate("StorageService", text);
    };
    FileDescriptor dirFd(openTasksDirFor(key));
    if (!dirFd)
        return QString();
    const QByteArray name = fileNameOf(key);
    struct stat st;
    if (::fstatat(dirFd.get(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return QString();
    if (!S_ISREG(st.st_mode))
        return say(QT_TRANSLATE_NOOP(
            "StorageService",
            "It is not a plain file (a link, a folder or a device): links are never followed."));
    if (st.st_size > MaxTaskFileSize)
        return QCoreApplication::translate(
                   "StorageService", "It is larger than %1 MB, the most a task file may hold.")
            .arg(MaxTaskFileSize / (1024 * 1024));
    FileDescriptor fd(::openat(dirFd.get(), name.constData(),
                               O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW));
    if (!fd)
        return QCoreApplication::translate("StorageService", "It cannot be opened: %1.")
            .arg(QString::fromLocal8Bit(std::strerror(errno)));
    std::string content;
    FileStamp stamp;
    if (!readTaskFile(dirFd.get(), name.constData(), content, stamp))
        return say(QT_TRANSLATE_NOOP("StorageService", "It cannot be read."));
    if (content.empty())
        return say(QT_TRANSLATE_NOOP("StorageService", "It is empty."));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Decoded only to learn whether it can be.
    (void)QString(utf8.decode(QByteArrayView(content.data(), qsizetype(content.size()))));
    if (utf8.hasError())
        return say(QT_TRANSLATE_NOOP("StorageService", "It is not UTF-8 text."));
    if (!decodeTaskFile(content)) {
        if (!nlohmann::json::accept(content))
            return say(QT_TRANSLATE_NOOP(
                "StorageService",
                "It is not valid JSON: a sync client or an editor may have cut it short or "
                "mixed two versions."));
        return say(QT_TRANSLATE_NOOP(
            "StorageService",
            "It is JSON, but not a task: a key a task needs (id, title, column, "
            "metadata with createdAt and lastMovedAt) is missing or not of its kind."));
    }
    if (!taskOf(name.toStdString(), content, stamp))
        return say(
            QT_TRANSLATE_NOOP("StorageService", "Its name cannot be used for a task's file."));
    return QString();
}

namespace {

FolderChanges withUnreadable(FolderChanges changes, const FolderIndex &index)
{
    const QList<QString> keys = index.skipped.keys();
    changes.unreadable.assign(keys.begin(), keys.end());
    std::sort(changes.unreadable.begin(), changes.unreadable.end());
    return changes;
}

// Where a rescan found one file: known and unchanged or read anew, as a task or as unusable.
enum class Rescanned { Loaded, Skipped };

// Compares one task file the folder holds with the index, reading it if its stamp changed.
Rescanned rescanOne(int dirFd, const std::string &name, const struct stat &st, FolderIndex &index,
                    FolderChanges &changes, std::string &buffer)
{
    const QString key = keyOf(name);
    const FileStamp stamp = FileStamp::of(st);
    const auto loaded = index.loaded.find(key);
    const bool wasLoaded = loaded != index.loaded.end();
    if (wasLoaded && *loaded == stamp)
        return Rescanned::Loaded;
    const auto skipped = index.skipped.find(key);
    const bool wasSkipped = skipped != index.skipped.end();
    if (wasSkipped && *skipped == stamp)
        return Rescanned::Skipped;
    std::optional<Task> task = readOne(dirFd, name, buffer);
    if (task) {
        if (wasSkipped)
            index.skipped.erase(skipped);
        if (wasLoaded)
            *loaded = task->stamp;
        else
            index.loaded.insert(key, task->stamp);
        changes.changed.push_back(std::move(*task));
        return Rescanned::Loaded;
    }
    if (wasLoaded) {
        index.loaded.erase(loaded);
        changes.removed.push_back(key);
    }
    if (wasSkipped)
        *skipped = stamp;
    else
        index.skipped.insert(key, stamp);
    return Rescanned::Skipped;
}

} // namespace

FolderChanges StorageService::rescan(FolderIndex &index) const
{
    FolderChanges changes;
    std::vector<std::string> names;
    bool missing = false;
    FileDescriptor dirFd(openTasksDirIfAny(missing));
    // Files of the index met in the folder: when every one was met, none went away, and the
    // folder need not be compared name by name a second time (most rescans).
    qsizetype metLoaded = 0;
    qsizetype metSkipped = 0;
    if (!missing) {
        names = listTaskFiles(dirFd.get(), _tasksDir());
        std::string buffer;
        for (std::string &name : names) {
            struct stat st;
            if (::fstatat(dirFd.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0
                || !S_ISREG(st.st_mode)) {
                name.clear();
                continue;
            }
            if (rescanOne(dirFd.get(), name, st, index, changes, buffer) == Rescanned::Loaded)
                ++metLoaded;
            else
                ++metSkipped;
        }
    }
    if (metLoaded == index.loaded.size() && metSkipped == index.skipped.size())
        return withUnreadable(std::move(changes), index);
    QSet<QString> present;
    present.reserve(qsizetype(names.size()));
    for (const std::string &name : names) {
        if (!name.empty())
            present.insert(keyOf(name));
    }
    for (auto it = index.loaded.begin(); it != index.loaded.end();) {
        if (present.contains(it.key())) {
            ++it;
            continue;
        }
        changes.removed.push_back(it.key());
        it = index.loaded.erase(it);
    }
    index.skipped.removeIf([&](const auto &entry) { return !present.contains(entry.key()); });
    return withUnreadable(std::move(changes), index);
}

FolderChanges StorageService::rescanFiles(FolderIndex &index,
                                          const std::vector<std::string> &names) const
{
    FolderChanges changes;
    bool missing = false;
    FileDescriptor dirFd(openTasksDirIfAny(missing));
    if (missing)
        return changes;
    std::string buffer;
    for (const std::string &name : names) {
        // Task files only (this program's temporary files end otherwise).
        if (!endsWith(name, TaskSuffix))
            continue;
        struct stat st;
        if (::fstatat(dirFd.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISREG(st.st_mode)) {
            rescanOne(dirFd.get(), name, st, index, changes, buffer);
            continue;
        }
        // Gone, or no longer a plain file.
        const QString key = keyOf(name);
        if (index.loaded.remove(key))
            changes.removed.push_back(key);
        index.skipped.remove(key);
    }
    return withUnreadable(std::move(changes), index);
}

int StorageService::openTasksDirFor(const QString &key) const
{
    if (!isPlainFileName(key))
        return -1;
    bool missing = false;
    return openTasksDirIfAny(missing);
}

std::optional<Task> StorageService::loadTask(const QString &key) const
{
    FileDescriptor dirFd(openTasksDirFor(key));
    if (!dirFd)
        return std::nullopt;
    std::string buffer;
    return readOne(dirFd.get(), fileNameOf(key).toStdString(), buffer);
}

FileStamp StorageService::saveTask(const Task &task) const
{
    return writeTaskBytes(task.key, task.toJsonString(), task.stamp);
}

std::optional<StorageService::TaskBytes> StorageService::readTaskBytes(const QString &key) const
{
    FileDescriptor dirFd(openTasksDirFor(key));
    if (!dirFd)
        return std::nullopt;
    TaskBytes bytes;
    if (!readTaskFile(dirFd.get(), fileNameOf(key).constData(), bytes.content, bytes.stamp))
        return std::nullopt;
    return bytes;
}

FileStamp StorageService::writeTaskBytes(const QString &key, std::string_view content,
                                         const FileStamp &expected) const
{
    const QString finalPath = taskPath(key);
    if (!isPlainFileName(key))
        throw StorageError(finalPath, EINVAL);
    FileDescriptor dirFd(ensureTasksDir());
    const QByteArray finalName = fileNameOf(key);

    // Only the file this program last read or wrote is replaced; a new task's name must be free.
    struct stat existing;
    const FileStamp current = entryStamp(dirFd.get(), finalName, finalPath, &existing);
    if (current != expected)
        throw ChangedElsewhereError(finalPath);

    // The temporary name never ends in ".json", so a leftover is never loaded as a task.
    const QByteArray tmpName = temporaryNameFor(key);
    struct stat written;
    FileDescriptor fd(::openat(dirFd.get(), tmpName.constData(),
                               O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666));
    if (!fd)
        throw StorageError(finalPath, errno);

    try {
        // The new file keeps the permissions the old one had.
        if (current.exists() && ::fchmod(fd.get(), existing.st_mode & 07777) != 0)
            throw StorageError(finalPath, errno);
        writeAll(fd.get(), content, finalPath);
        if (::fsync(fd.get()) != 0)
            throw StorageError(finalPath, errno);
        // The file as written, while only this program knows its name.
        if (::fstat(fd.get(), &written) != 0)
            throw StorageError(finalPath, errno);
        runHook(&TestHooks::beforeRename, key);
        if (!expected.exists()) {
            runHook(&TestHooks::beforeSwap, key);
            if (!placeAtFreeName(dirFd.get(), tmpName.constData(), finalName.constData(),
                                 finalPath))
                throw ChangedElsewhereError(finalPath);
        } else {
            replaceFile(dirFd.get(), tmpName, finalName, expected, identityOf(fd.get()), finalPath);
        }
    } catch (...) {
        ::unlinkat(dirFd.get(), tmpName.constData(), 0);
        throw;
    }
    // Once at its name, another program may rewrite the file in place (an editor, `cat >`,
    // `rsync --inplace`): its version then sits in the very file written, and taking that as
    // ours would lose it at the next save. The file must still hold what was written: at once
    // (the rename changes the change time alone), and after the folder's flush, however long
    // that takes (a slow stick, a network share).
    const FileStamp placed = stampOf(fd.get(), finalPath);
    if (!placed.sameContentAs(FileStamp::of(written)))
        throw ChangedElsewhereError(finalPath);
    runHook(&TestHooks::afterRename, key);

    // Make the rename itself durable; some file systems refuse fsync on a folder, which is fine.
    ::fsync(dirFd.get());
    runHook(&TestHooks::afterFlush, key);
    if (stampOf(fd.get(), finalPath) != placed)
        throw ChangedElsewhereError(finalPath);
    if (fd.close() != 0)
        throw StorageError(finalPath, errno);
    return placed;
}

void StorageService::replaceFile(int dirFd, const QByteArray &tmpName, const QByteArray &finalName,
                                 const FileStamp &expected, std::pair<quint64, quint64> ours,
                                 const QString &path)
{
    // A last look just before the swap: the writing and the fsync took a while.
    if (entryStamp(dirFd, finalName, path, nullptr) != expected)
        throw ChangedElsewhereError(path);
    runHook(&TestHooks::beforeSwap, QFile::decodeName(finalName.chopped(5)));
    // Swapped in one step: what was at the name is then at the temporary name, where it can be
    // checked, and put back if another program replaced the file since that look.
    const int error
        = renameSpecially(dirFd, tmpName.constData(), finalName.constData(), RenameMode::Exchange);
    if (error == ENOENT)
        throw ChangedElsewhereError(path); // removed meanwhile: not written again
    if (notOffered(error)) {
        // No atomic swap here: the window is the few microseconds since that look.
        if (::renameat(dirFd, tmpName.constData(), dirFd, finalName.constData()) != 0)
            throw StorageError(path, errno);
        return;
    }
    if (error != 0)
        throw StorageError(path, error);
    const FileStamp displaced = entryStamp(dirFd, tmpName, path, nullptr);
    if (displaced.sameContentAs(expected)) {
        ::unlinkat(dirFd, tmpName.constData(), 0);
        return;
    }
    // Another program's version was put aside: it goes back, and this save did not happen. If a
    // newer version already took the name from ours, it stays, and the one put aside (older
    // than it) goes.
    for (int attempt = 0; attempt < 3; ++attempt) {
        struct stat atName;
        const bool oursAtName
            = ::fstatat(dirFd, finalName.constData(), &atName, AT_SYMLINK_NOFOLLOW) == 0
            && std::pair(quint64(atName.st_dev), quint64(atName.st_ino)) == ours;
        if (!oursAtName)
            break;
        if (renameSpecially(dirFd, tmpName.constData(), finalName.constData(), RenameMode::Exchange)
            != 0)
            break;
        struct stat aside;
        if (::fstatat(dirFd, tmpName.constData(), &aside, AT_SYMLINK_NOFOLLOW) == 0
            && std::pair(quint64(aside.st_dev), quint64(aside.st_ino)) == ours)
            break;
    }
    throw ChangedElsewhereError(path);
}

void StorageService::deleteTaskFile(const QString &key, const FileStamp &expected) const
{
    const QString path = taskPath(key);
    if (!isPlainFileName(key))
        throw StorageError(path, EINVAL);
    bool missing = false;
    FileDescriptor dirFd(openTasksDirIfAny(missing));
    if (missing)
        return;
    const QByteArray name = fileNameOf(key);
    runHook(&TestHooks::beforeDelete, key);
    struct stat st;
    const FileStamp current = entryStamp(dirFd.get(), name, path, &st);
    if (!current.exists() || S_ISDIR(st.st_mode))
        return;
    if (current != expected)
        throw ChangedElsewhereError(path);
    runHook(&TestHooks::beforeRemove, key);
    // Moved aside in one step, then checked: a version another program wrote since the check is
    // put back rather than deleted.
    const QByteArray aside = temporaryNameFor(key);
    if (::renameat(dirFd.get(), name.constData(), dirFd.get(), aside.constData()) != 0) {
        if (errno == ENOENT)
            return;
        throw StorageError(path, errno);
    }
    const FileStamp moved = entryStamp(dirFd.get(), aside, path, nullptr);
    if (moved.sameContentAs(expected)) {
        if (::unlinkat(dirFd.get(), aside.constData(), 0) != 0 && errno != ENOENT)
            throw StorageError(path, errno);
        ::fsync(dirFd.get());
        return;
    }
    // If an even newer version took the name meanwhile, it stays, and this older one goes.
    if (!placeAtFreeName(dirFd.get(), aside.constData(), name.constData(), path))
        ::unlinkat(dirFd.get(), aside.constData(), 0);
    throw ChangedElsewhereError(path);
}
