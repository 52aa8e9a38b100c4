// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>
#include <string>

// One task file before and after an action, byte for byte: what taking the action back puts in
// place again. No bytes stand for "no file".
struct FileChange
{
    QString key;
    std::optional<std::string> before;
    std::optional<std::string> after;
};
