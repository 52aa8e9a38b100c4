// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "filter_match.h"

#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

namespace FilterMatch {

namespace {

// Tests a task list against a filter in contiguous shares, the first on the calling thread and the
// others on a private pool. The shares write to separate elements of one result vector, so no lock
// is needed and the order is kept. `matching` builds its list from the flags `each` returns.
QThreadPool &pool()
{
    static QThreadPool *shared = [] {
        auto *made = new QThreadPool;
        // The calling thread takes a share too.
        made->setMaxThreadCount(std::max(1, QThread::idealThreadCount() - 1));
        // Kept between keys: a key follows another within a second while typing.
        made->setExpiryTimeout(5000);
        return made;
    }();
    return *shared;
}

} // namespace

std::vector<char> each(const TaskFilter &filter, const TaskList &tasks)
{
    // Not vector<bool>: its packed bits would make neighbouring shares write to the same byte.
    std::vector<char> matched(tasks.size());
    const auto share = [&](size_t from, size_t to) {
        for (size_t i = from; i < to; ++i)
            matched[i] = filter.matches(*tasks[i]);
    };
    // At 8192 tasks and seven pool threads, min(7 + 1, 8192 / 4096) gives 2 shares.
    const size_t shares = tasks.size() < SharedFrom
        ? 1
        : std::min<size_t>(size_t(pool().maxThreadCount()) + 1, tasks.size() / (SharedFrom / 2));
    if (shares <= 1) {
        share(0, tasks.size());
        return matched;
    }
    // Rounded up so that no task is left over: 8193 tasks in 2 shares make 4097 and 4096.
    const size_t step = (tasks.size() + shares - 1) / shares;
    std::vector<QFuture<void>> others;
    for (size_t s = 1; s < shares; ++s) {
        const size_t from = s * step;
        const size_t to = std::min(tasks.size(), from + step);
        others.push_back(QtConcurrent::run(&pool(), [&share, from, to] { share(from, to); }));
    }
    share(0, std::min(step, tasks.size()));
    // The pool's jobs use `share` and `matched` by reference, so they must end before this
    // returns.
    for (QFuture<void> &other : others)
        other.waitForFinished();
    return matched;
}

TaskList matching(const TaskFilter &filter, const TaskList &tasks)
{
    const std::vector<char> matched = each(filter, tasks);
    TaskList kept;
    kept.reserve(size_t(std::count(matched.begin(), matched.end(), char(1))));
    for (size_t i = 0; i < tasks.size(); ++i)
        if (matched[i])
            kept.push_back(tasks[i]);
    return kept;
}

} // namespace FilterMatch
