#pragma once

#include <QString>

// Writes the demo board the screen gallery shows: all four columns and the Bin, stale tasks,
// long titles, tasks without details. Ages are measured back from the clock in force.
// `binEntries` says how many tasks the Bin holds (two by default).
void writeDemoBoard(const QString &workspace, int binEntries = 2);
