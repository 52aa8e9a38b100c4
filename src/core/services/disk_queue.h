// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// Runs work that may wait on the disk on a thread of its own, one job after another in the
// order they were posted, and hands each result back on the thread that created the queue. A
// hung disk holds up only this queue's thread, never the caller's.
//
// Destroying the queue drops the results still to come; the jobs already posted still run, so
// that a change the user made is written even as the workspace is switched, and the thread ends
// by itself afterwards. `retire` instead lets the queue hand back every result of what it was
// given before it goes. `drain` waits a bounded time for them (at exit).
class DiskQueue
{
public:
    DiskQueue();
    ~DiskQueue();
    DiskQueue(const DiskQueue &) = delete;
    DiskQueue &operator=(const DiskQueue &) = delete;

    // Runs `job` on the queue's thread, then `done(result)` on the creating thread, unless the
    // queue has been destroyed by then. `job` must not throw.
    template<typename Job, typename Done> void post(Job job, Done done)
    {
        using Result = decltype(job());
        std::weak_ptr<Shared> weak = m_shared;
        enqueue([weak, job = std::move(job), done = std::move(done)]() mutable {
            auto result = std::make_shared<Result>(job());
            deliver(weak, [done = std::move(done), result]() mutable { done(std::move(*result)); });
        });
    }

    // Waits up to `ms` milliseconds for every job posted so far to finish; whether they did.
    bool drain(int ms);

    // Lets the queue finish the jobs posted so far and hand back their results, then destroys
    // it, which ends its thread. Nothing more may be posted to it.
    static void retire(std::unique_ptr<DiskQueue> queue);
    // Waits up to `ms` milliseconds for the queues being retired to finish; whether they did.
    static bool drainRetired(int ms);

private:
    struct Shared
    {
        std::mutex mutex;
        std::condition_variable wake;
        std::condition_variable idle;
        std::deque<std::function<void()>> jobs;
        bool running = false;
        bool stopping = false;
        // Where results are delivered; null once the queue is destroyed.
        QObject *receiver = nullptr;
    };

    void enqueue(std::function<void()> job);
    static void deliver(const std::weak_ptr<Shared> &weak, std::function<void()> done);
    static void run(std::shared_ptr<Shared> shared);

    std::shared_ptr<Shared> m_shared;
    std::unique_ptr<QObject> m_receiver;
};
