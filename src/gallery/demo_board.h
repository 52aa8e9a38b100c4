// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/task_column.h"

#include <QString>

// Writes the demo board the screen gallery shows: all four columns and the Bin, stale tasks,
// long titles, tasks without details. Ages are measured back from the clock in force.
// `binEntries` says how many tasks the Bin holds (two by default); without `dueDays`, no card
// has a day it is due.
void writeDemoBoard(const QString &workspace, int binEntries = 2, bool dueDays = true);

// Adds one task, moved into its column `ageHours` ago, in the file "<fileKey>.json" (by default
// named after its id; another name makes a sync client's conflict copy).
void writeDemoTask(const QString &workspace, const QString &id, const QString &title,
                   const QString &details, TaskColumn column, double ageHours,
                   const QString &fileKey = QString());

// Writes a board with 13 weeks of work behind it, each card's moves on record as the program
// records them: cards finished week by week, some blocked on the way, some moved back from Done,
// some binned, and cards still waiting or at work. For the Flow page.
void writeFlowDemoBoard(const QString &workspace);
