// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: the ISO-8601 reader. Accepted text must write back to text that reads as
// the same instant.

#include "records/date_time.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const auto value = DateTime::parse(text);
    if (!value)
        return 0;
    const auto again = DateTime::parse(value->toIsoString());
    if (!again || again->usecsSinceEpoch() != value->usecsSinceEpoch()
        || again->isUtc() != value->isUtc())
        std::abort();
    return 0;
}
