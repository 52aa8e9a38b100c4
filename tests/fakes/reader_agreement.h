// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/task_file_reader.h"

#include <QByteArray>
#include <QTest>
#include <string_view>

// The quick reader of plain task files and the general parser give the same for this input.
inline void compareReaders(const QByteArray &content)
{
    const std::string_view text(content.constData(), size_t(content.size()));
    const auto quick = TaskFileReader::read(text);
    const auto parsed = TaskFileReader::readWithParser(text);
    QCOMPARE(bool(quick), bool(parsed));
    if (quick)
        QCOMPARE(quick->toJsonString(), parsed->toJsonString());
}
