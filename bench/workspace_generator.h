// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/app_support_directory.h"

#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QString>
#include <algorithm>
#include <vector>

// Fills "<base>/tasks" with `count` task files spread over the five columns, as a year of use
// would leave them. Plain writes, no fsync: only the files matter, not how they were saved.
// With `extraKeys`, each file also holds keys this program does not read (a tag list, and in
// every other file a due date), as a newer version or another tool would write them. With
// `moves`, each card took a way through the columns (In Progress, then Done or Blocked, some
// to the Bin) and its file records every move, as this program writes them; without, the files
// hold no "moves" member, as those of the versions before it.
void generateWorkspace(const QString &base, int count, bool extraKeys = false, bool moves = false);

// The state's default folder, for benchmarks that always name their workspace: none.
class NoAppSupport final : public AppSupportDirectory
{
public:
    QString path() const override { return QString(); }
};

// Makes `home` a user's home whose settings open `workspace` as a chosen workspace, for the
// benchmarks that start the built program in `homeEnvironment(home, …)`.
void prepareHome(const QString &home, const QString &workspace);
// This environment with `home` as the user's home and its folders, and Qt on `platform`.
QProcessEnvironment homeEnvironment(const QString &home, const QString &platform);

// The floor of loading: list the folder and read every "*.json" file whole in one thread, doing
// nothing with the bytes. Returns the bytes read.
size_t readAllFiles(const QString &dirPath);

// The median of these figures; -1 for none.
inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

// The median wall time of `runs` calls, in milliseconds; what a call returns is destroyed after
// the clock stops.
template<typename F> double medianMs(int runs, F &&run)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        [[maybe_unused]] const auto result = run();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return median(std::move(times));
}
