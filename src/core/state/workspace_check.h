// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// `trevik --check`: which task files of a workspace cannot be read, and why, for scripts and
// for a user whose sync client may have damaged a file. It reads only: nothing is written,
// moved or deleted.
namespace WorkspaceCheck {

struct Report
{
    // 0: every task file can be read; 1: some cannot, or the folder cannot be looked at.
    int exitCode = 0;
    // What to print: the list of files that cannot be read, each with why, or why the folder
    // could not be looked at.
    QString text;
};

// `isDefault`: the folder is the default one, which is made only by the first save: missing, it
// holds no task files yet, which is no failure.
Report check(const QString &workspace, bool isDefault = false);

} // namespace WorkspaceCheck
