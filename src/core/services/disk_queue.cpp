#include "disk_queue.h"

#include <QMetaObject>
#include <chrono>

DiskQueue::DiskQueue()
    : m_shared(std::make_shared<Shared>())
    , m_receiver(std::make_unique<QObject>())
{
    m_shared->receiver = m_receiver.get();
    // Detached: the thread owns a share of the state and ends once told to and done, so that
    // neither a switch of workspace nor the program's exit waits on a hung disk.
    std::thread(run, m_shared).detach();
}

DiskQueue::~DiskQueue()
{
    {
        std::lock_guard lock(m_shared->mutex);
        m_shared->receiver = nullptr;
        m_shared->stopping = true;
    }
    m_shared->wake.notify_all();
    // Results already on their way to the receiver go with it.
    m_receiver.reset();
}

bool DiskQueue::drain(int ms)
{
    std::unique_lock lock(m_shared->mutex);
    return m_shared->idle.wait_for(lock, std::chrono::milliseconds(ms),
                                   [this] { return m_shared->jobs.empty() && !m_shared->running; });
}

void DiskQueue::enqueue(std::function<void()> job)
{
    {
        std::lock_guard lock(m_shared->mutex);
        m_shared->jobs.push_back(std::move(job));
    }
    m_shared->wake.notify_one();
}

void DiskQueue::deliver(const std::weak_ptr<Shared> &weak, std::function<void()> done)
{
    const std::shared_ptr<Shared> shared = weak.lock();
    if (!shared)
        return;
    // Posting under the lock: the receiver cannot be destroyed in between.
    std::lock_guard lock(shared->mutex);
    if (shared->receiver)
        QMetaObject::invokeMethod(shared->receiver, std::move(done), Qt::QueuedConnection);
}

void DiskQueue::run(std::shared_ptr<Shared> shared)
{
    std::unique_lock lock(shared->mutex);
    for (;;) {
        shared->wake.wait(lock, [&] { return shared->stopping || !shared->jobs.empty(); });
        if (shared->jobs.empty())
            break; // told to stop, and nothing left to do
        std::function<void()> job = std::move(shared->jobs.front());
        shared->jobs.pop_front();
        shared->running = true;
        lock.unlock();
        try {
            job();
        } catch (...) {
            // Jobs report their own failures as results; this only keeps the thread alive.
        }
        job = nullptr;
        lock.lock();
        shared->running = false;
        if (shared->jobs.empty())
            shared->idle.notify_all();
    }
    shared->idle.notify_all();
}
