// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "batch_file_reader.h"

#ifdef TREVIK_HAVE_IO_URING
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <liburing.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// Files per batch: enough to spread a kernel entry over many files, few enough to keep the open
// descriptors and buffers small.
constexpr unsigned Batch = 64;
// A read and a close for each file of a batch.
constexpr unsigned RingEntries = 2 * Batch;

// What a completion stands for: the file's place in the batch, and whether it is its read.
constexpr quint64 ReadTag = quint64(1) << 32;

} // namespace

struct BatchFileReader::Ring
{
    io_uring ring {};
    bool ready = false;
    std::vector<std::string> buffers = std::vector<std::string>(Batch);
    std::vector<int> fds = std::vector<int>(Batch, -1);
    std::vector<struct stat> stats = std::vector<struct stat>(Batch);
    // The files of a batch left to the ordinary reading.
    std::vector<size_t> alone;

    ~Ring()
    {
        if (ready)
            io_uring_queue_exit(&ring);
    }

    io_uring_sqe *next()
    {
        io_uring_sqe *sqe = io_uring_get_sqe(&ring);
        if (!sqe) { // never with RingEntries slots, but a full queue is emptied rather than lost
            io_uring_submit(&ring);
            sqe = io_uring_get_sqe(&ring);
        }
        return sqe;
    }

    // Submits what is queued and hands each of `count` completions to `take(tag, result)`.
    // False if the ring failed on the way; completions not handed over then count as failed.
    template<typename Take> bool complete(unsigned count, Take take)
    {
        io_uring_submit_and_wait(&ring, count);
        for (unsigned done = 0; done < count;) {
            io_uring_cqe *cqe = nullptr;
            const int waited = io_uring_wait_cqe(&ring, &cqe);
            if (waited == -EINTR || waited == -EAGAIN)
                continue;
            if (waited < 0)
                return false;
            take(io_uring_cqe_get_data64(cqe), cqe->res);
            io_uring_cqe_seen(&ring, cqe);
            ++done;
        }
        return true;
    }
};

BatchFileReader::BatchFileReader(int dirFd)
    : m_dirFd(dirFd)
    , m_ring(std::make_unique<Ring>())
{
    // The way back to reading file by file, should a kernel's io_uring misbehave.
    if (qEnvironmentVariableIsSet("TREVIK_NO_IO_URING")) {
        m_ring.reset();
        return;
    }
    io_uring_params params {};
    // One thread submits and reaps; completions need not interrupt it.
    params.flags = IORING_SETUP_SUBMIT_ALL | IORING_SETUP_COOP_TASKRUN | IORING_SETUP_SINGLE_ISSUER;
    m_ring->ready = io_uring_queue_init_params(RingEntries, &m_ring->ring, &params) == 0;
    if (!m_ring->ready) {
        // Kernels before 6.0 know fewer flags.
        params = {};
        m_ring->ready = io_uring_queue_init_params(RingEntries, &m_ring->ring, &params) == 0;
    }
    // Kernels before 5.6 take a ring but not these operations.
    if (m_ring->ready) {
        io_uring_probe *probe = io_uring_get_probe_ring(&m_ring->ring);
        m_ring->ready = probe && io_uring_opcode_supported(probe, IORING_OP_OPENAT)
            && io_uring_opcode_supported(probe, IORING_OP_READ)
            && io_uring_opcode_supported(probe, IORING_OP_CLOSE);
        if (probe)
            io_uring_free_probe(probe);
        if (!m_ring->ready)
            io_uring_queue_exit(&m_ring->ring);
    }
    if (!m_ring->ready)
        m_ring.reset();
}

BatchFileReader::~BatchFileReader() = default;

bool BatchFileReader::isAvailable() const
{
    return m_ring != nullptr;
}

void BatchFileReader::read(const std::vector<std::string> &names, size_t begin, size_t end,
                           qint64 maxSize, const Handler &handle)
{
    if (!m_ring) {
        for (size_t i = begin; i < end; ++i)
            handle(i, Outcome::ReadAlone, {}, {});
        return;
    }
    Ring &r = *m_ring;
    for (size_t first = begin; first < end; first += Batch) {
        const unsigned count = unsigned(std::min<size_t>(Batch, end - first));
        r.alone.clear();

        // Open the batch, with the flags of reading one file alone: no link followed, and no
        // waiting on a pipe or device that stands where a file should.
        for (unsigned k = 0; k < count; ++k) {
            io_uring_sqe *sqe = r.next();
            io_uring_prep_openat(sqe, m_dirFd, names[first + k].c_str(),
                                 O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW, 0);
            io_uring_sqe_set_data64(sqe, k);
        }
        bool ok = r.complete(count, [&](quint64 k, int result) { r.fds[k] = result; });

        // The stamp comes from the open file, so that it describes exactly what is read. Each
        // file is read in one go with room for one byte more than it holds: anything but its
        // stated size means it changed meanwhile, and it is left to the ordinary reading.
        unsigned queued = 0;
        for (unsigned k = 0; k < count; ++k) {
            const int fd = std::exchange(r.fds[k], -1);
            if (fd < 0) {
                r.alone.push_back(first + k);
                continue;
            }
            struct stat &st = r.stats[k];
            if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > maxSize) {
                ::close(fd);
                handle(first + k, Outcome::Unreadable, {}, {});
                continue;
            }
            std::string &buffer = r.buffers[k];
            try {
                buffer.resize(size_t(st.st_size) + 1);
            } catch (const std::bad_alloc &) {
                buffer = std::string();
                ::close(fd);
                r.alone.push_back(first + k);
                continue;
            }
            r.fds[k] = fd;
            io_uring_sqe *sqe = r.next();
            io_uring_prep_read(sqe, fd, buffer.data(), unsigned(buffer.size()), 0);
            io_uring_sqe_set_data64(sqe, ReadTag | k);
            // The close runs whatever the read did.
            sqe->flags |= IOSQE_IO_HARDLINK;
            sqe = r.next();
            io_uring_prep_close(sqe, fd);
            io_uring_sqe_set_data64(sqe, k);
            queued += 2;
        }
        ok = r.complete(queued, [&](quint64 tag, int result) {
            if (!(tag & ReadTag))
                return;
            const unsigned k = unsigned(tag & ~ReadTag);
            r.fds[k] = -1;
            if (result < 0 || result != r.stats[k].st_size) {
                r.alone.push_back(first + k);
                return;
            }
            handle(first + k, Outcome::Read, std::string_view(r.buffers[k].data(), size_t(result)),
                   FileStamp::of(r.stats[k]));
        }) && ok;
        if (!ok) {
            // Never seen; should the ring fail, what it left undone is read the ordinary way.
            for (unsigned k = 0; k < count; ++k) {
                if (std::exchange(r.fds[k], -1) >= 0)
                    r.alone.push_back(first + k);
            }
            for (size_t rest = first + count; rest < end; ++rest)
                r.alone.push_back(rest);
        }
        // Only now, with the batch's files closed: an open that failed for want of descriptors
        // (a low limit on open files) then has them again.
        for (const size_t i : r.alone)
            handle(i, Outcome::ReadAlone, {}, {});
        if (!ok) {
            m_ring.reset();
            return;
        }
    }
}

#else

struct BatchFileReader::Ring
{
};

BatchFileReader::BatchFileReader(int dirFd)
    : m_dirFd(dirFd)
{
}

BatchFileReader::~BatchFileReader() = default;

bool BatchFileReader::isAvailable() const
{
    return false;
}

void BatchFileReader::read(const std::vector<std::string> &, size_t begin, size_t end, qint64,
                           const Handler &handle)
{
    for (size_t i = begin; i < end; ++i)
        handle(i, Outcome::ReadAlone, {}, {});
}

#endif
