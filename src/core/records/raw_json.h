// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "file_members.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Walks JSON text that is known to be valid (a file's members the reader already accepted)
// without building a tree: each member or element is handed on as the text it was written as,
// so that what is passed through can be written back byte for byte.
class RawJson
{
public:
    // Each member of the object `object` holds, in order: its key as written and decoded, and
    // its value as written. False when the text is not an object.
    static bool eachMember(std::string_view object, const FileMembers::Visitor &visit);
    // Each element of the array `array` holds, in order, as written. False when the text is not
    // an array.
    static bool eachElement(std::string_view array,
                            const std::function<void(std::string_view rawValue)> &visit);
    // The members of `object` whose decoded keys `known` does not take, added to `into` as
    // FileMembers holds them; with `metadata`, the value of the last "metadata" member too.
    static bool members(std::string_view object,
                        const std::function<bool(const std::string &)> &known, std::string &into,
                        std::string_view *metadata);
    // The text a JSON string stands for; none for any other value.
    static std::optional<std::string> stringValue(std::string_view rawValue);
};
