// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "disk_queue.h"

#include <QMetaObject>
#include <QTimer>
#include <chrono>
#include <set>

namespace {

// The queues being retired, which may still have writes of the user's to finish.
std::mutex retiringMutex;
std::set<DiskQueue *> retiring;

} // namespace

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

void DiskQueue::retire(std::unique_ptr<DiskQueue> queue)
{
    DiskQueue *raw = queue.release();
    {
        std::lock_guard lock(retiringMutex);
        retiring.insert(raw);
    }
    // Results come back in the order of their jobs: once this one's is here, every earlier one
    // has been delivered. Destroyed on a later turn, outside its own delivery.
    raw->post([] { return true; },
              [raw](bool) {
                  QTimer::singleShot(0, [raw] {
                      {
                          std::lock_guard lock(retiringMutex);
                          retiring.erase(raw);
                      }
                      delete raw;
                  });
              });
}

bool DiskQueue::drainRetired(int ms)
{
    std::vector<std::shared_ptr<Shared>> queues;
    {
        std::lock_guard lock(retiringMutex);
        for (DiskQueue *queue : retiring)
            queues.push_back(queue->m_shared);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    bool done = true;
    for (const auto &shared : queues) {
        std::unique_lock lock(shared->mutex);
        done = shared->idle.wait_until(lock, deadline, [&] {
            return shared->jobs.empty() && !shared->running;
        }) && done;
    }
    return done;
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
