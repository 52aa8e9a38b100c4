#include "storage_service.h"

#include "models/task_file_reader.h"
#include "storage_error.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr std::string_view TaskSuffix = ".json";
// Below this many files a second thread costs more than it saves.
constexpr size_t ParallelLoadThreshold = 512;

class FileDescriptor
{
public:
    explicit FileDescriptor(int fd)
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

// Reads a regular file whole. Anything else (a pipe swapped in after listing, a device, a
// folder) is refused after a non-blocking open, so nothing can make loading wait.
bool readRegularFile(int dirFd, const char *name, std::string &out)
{
    FileDescriptor fd(::openat(dirFd, name, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!fd)
        return false;
    struct stat st;
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;

    out.resize(size_t(st.st_size));
    size_t filled = 0;
    for (;;) {
        if (filled == out.size())
            out.resize(std::max<size_t>(out.size() * 2, 4096));
        const ssize_t n = ::read(fd.get(), out.data() + filled, out.size() - filled);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            break;
        filled += size_t(n);
    }
    out.resize(filled);
    return true;
}

// The names in the tasks folder that may hold a task: "*.json" naming a regular file, directly
// or through a symbolic link. Throws when the folder cannot be listed.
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
        if (!endsWith(name, TaskSuffix))
            continue;
        bool regular = entry->d_type == DT_REG;
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat st;
            regular = ::fstatat(dirFd, entry->d_name, &st, 0) == 0 && S_ISREG(st.st_mode);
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

void decodeRange(int dirFd, const std::vector<std::string> &names, size_t begin, size_t end,
                 std::vector<std::optional<Task>> &results)
{
    std::string buffer;
    for (size_t i = begin; i < end; ++i) {
        if (readRegularFile(dirFd, names[i].c_str(), buffer))
            results[i] = StorageService::decodeTaskFile(buffer);
    }
}

void makeDirectory(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0777) == 0)
        return;
    const int error = errno;
    struct stat st;
    if (error == EEXIST && ::stat(native.constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return;
        throw StorageError(path, ENOTDIR);
    }
    throw StorageError(path, error);
}

void writeAll(int fd, const std::string &content, const QString &path)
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

} // namespace

StorageService::StorageService(QString basePath)
    : m_basePath(std::move(basePath))
{
}

QString StorageService::_tasksDir() const
{
    return m_basePath + QDir::separator() + QStringLiteral("tasks");
}

QString StorageService::taskPath(const QString &id) const
{
    return _tasksDir() + QDir::separator() + id + QStringLiteral(".json");
}

bool StorageService::isPlainFileName(const QString &id)
{
    return !id.isEmpty() && id != QStringLiteral(".") && id != QStringLiteral("..")
        && !id.contains(u'/') && !id.contains(u'\\') && !id.contains(QChar(0));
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

void StorageService::ensureDirectories() const
{
    // Walk down from the first existing ancestor, creating each missing folder.
    const QString target = QDir::cleanPath(_tasksDir());
    struct stat existing;
    if (::stat(QFile::encodeName(target).constData(), &existing) == 0
        && S_ISDIR(existing.st_mode)) {
        m_tasksDirSeen = true;
        return;
    }
    if (m_tasksDirSeen)
        throw StorageError(target, ENOENT);
    QStringList missing;
    for (QString path = target; !path.isEmpty();) {
        struct stat st;
        if (::stat(QFile::encodeName(path).constData(), &st) == 0) {
            if (!S_ISDIR(st.st_mode))
                throw StorageError(path, ENOTDIR);
            break;
        }
        missing.prepend(path);
        const qsizetype slash = path.lastIndexOf(u'/');
        if (slash <= 0)
            break;
        path.truncate(slash);
    }
    for (const QString &path : std::as_const(missing))
        makeDirectory(path);
    m_tasksDirSeen = true;
}

std::vector<Task> StorageService::loadAllTasks() const
{
    const QString dirPath = _tasksDir();
    FileDescriptor dirFd(
        ::open(QFile::encodeName(dirPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dirFd) {
        // No "tasks" folder (or a file in its place) is an empty board, not an error.
        if (errno == ENOENT || errno == ENOTDIR)
            return {};
        throw StorageError(dirPath, errno);
    }

    m_tasksDirSeen = true;
    const std::vector<std::string> names = listTaskFiles(dirFd.get(), dirPath);
    std::vector<std::optional<Task>> decoded(names.size());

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

    std::vector<Task> tasks;
    tasks.reserve(names.size());
    for (std::optional<Task> &task : decoded) {
        if (task)
            tasks.push_back(std::move(*task));
    }
    return tasks;
}

void StorageService::saveTask(const Task &task) const
{
    const QString finalPath = taskPath(task.id);
    if (!isPlainFileName(task.id))
        throw StorageError(finalPath, EINVAL);
    ensureDirectories();
    const std::string content = task.toJsonString();

    // The temporary name never ends in ".json", so a leftover is never loaded as a task.
    const QString tmpPath = _tasksDir() + QDir::separator() + u'.' + task.id.left(64) + u'.'
        + QString::number(QRandomGenerator::global()->generate64(), 16) + QStringLiteral(".tmp");
    const QByteArray nativeTmp = QFile::encodeName(tmpPath);
    FileDescriptor fd(::open(nativeTmp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!fd)
        throw StorageError(finalPath, errno);

    try {
        writeAll(fd.get(), content, finalPath);
        if (::fsync(fd.get()) != 0 || fd.close() != 0)
            throw StorageError(finalPath, errno);
        if (::rename(nativeTmp.constData(), QFile::encodeName(finalPath).constData()) != 0)
            throw StorageError(finalPath, errno);
    } catch (...) {
        ::unlink(nativeTmp.constData());
        throw;
    }

    // Make the rename itself durable; some file systems refuse fsync on a folder, which is fine.
    FileDescriptor dirFd(
        ::open(QFile::encodeName(_tasksDir()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dirFd)
        ::fsync(dirFd.get());
}

void StorageService::deleteTaskFile(const QString &id) const
{
    const QString path = taskPath(id);
    if (!isPlainFileName(id))
        throw StorageError(path, EINVAL);
    if (::unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT && errno != ENOTDIR)
        throw StorageError(path, errno);
}
