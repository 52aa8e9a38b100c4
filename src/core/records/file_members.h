// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Members of a task file this program does not read (added by a newer version, another tool or
// a script): each kept exactly as it was written, its key and its value as raw JSON text, so
// that writing the task back keeps them byte for byte, in their order.
struct FileMembers
{
    // At the top level, and inside "metadata": each member as ',' <key> ':' <value>, the key with
    // its quotes and escapes, the value of any type and nesting with any spacing inside it, one
    // after another (one text, so that a task holds at most two more allocations).
    std::string top;
    std::string metadata;
    // A text the program reads ("title", "details") that the file wrote with an escape no text
    // can hold (see LoneSurrogates): the string as written, and as shown (UTF-8, U+FFFD in the
    // escape's place). It is written back as it was while the task's text is the one shown.
    struct WrittenText
    {
        std::string literal;
        std::string shown;
        friend bool operator==(const WrittenText &, const WrittenText &) = default;
    };
    std::optional<WrittenText> title;
    std::optional<WrittenText> details;

    static void add(std::string &into, std::string_view key, std::string_view value)
    {
        into.reserve(into.size() + key.size() + value.size() + 2);
        into += ',';
        into += key;
        into += ':';
        into += value;
    }

    bool empty() const { return top.empty() && metadata.empty() && !title && !details; }
    friend bool operator==(const FileMembers &, const FileMembers &) = default;

    // Walks members written as above (`top` or `metadata`): each one's key as written, decoded,
    // and its value as written. False when the text is not of that shape.
    using Visitor = std::function<void(std::string_view rawKey, const std::string &key,
                                       std::string_view rawValue)>;
    static bool each(std::string_view members, const Visitor &visit);

    // The raw value of the top-level member `key` (a plain key, no escapes) of these members
    // (of its last one, should the key repeat); none without members or without that member.
    static std::optional<std::string> topValue(const FileMembers *members, std::string_view key);
    // The members with the top-level member `key` given this raw value: replaced where it stands
    // (the last of repeats, the one read; the earlier ones kept as written), or added after the
    // other members; with none, removed with every repeat. Null when nothing is left.
    static std::shared_ptr<const FileMembers>
    withTopValue(const std::shared_ptr<const FileMembers> &members, std::string_view key,
                 const std::optional<std::string> &value);

    // Finds the members of a task file's text that are not among the ones the program reads.
    // The text must be valid JSON holding one object; false when it is not of that shape.
    static bool scan(std::string_view content, FileMembers &out);
};
