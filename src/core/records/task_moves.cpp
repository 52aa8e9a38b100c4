// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "task_moves.h"

#include "raw_json.h"

#include <optional>

namespace {

// The column with exactly this key; none for any other text (a newer version's column is not
// taken for Enlisted here, as a card's own column would be).
std::optional<TaskColumn> columnOf(std::string_view key)
{
    for (TaskColumn column : TaskColumnLabel::all) {
        if (TaskColumnLabel::key(column) == key)
            return column;
    }
    return std::nullopt;
}

// The entry as this program writes it, read without walking it member by member: most entries
// of most files look exactly like this.
std::optional<ColumnMove> readWritten(std::string_view entry)
{
    constexpr std::string_view Head = R"({"column":")";
    constexpr std::string_view Middle = R"(","at":")";
    constexpr std::string_view Tail = R"("})";
    if (!entry.starts_with(Head) || !entry.ends_with(Tail))
        return std::nullopt;
    const std::string_view rest
        = entry.substr(Head.size(), entry.size() - Head.size() - Tail.size());
    const size_t middle = rest.find(Middle);
    if (middle == std::string_view::npos)
        return std::nullopt;
    const std::string_view key = rest.substr(0, middle);
    const std::string_view at = rest.substr(middle + Middle.size());
    if (key.find_first_of("\"\\") != std::string_view::npos
        || at.find_first_of("\"\\") != std::string_view::npos)
        return std::nullopt;
    const auto column = columnOf(key);
    const auto time = DateTime::parse(at);
    if (!column || !time)
        return std::nullopt;
    return ColumnMove {*column, *time};
}

// Any other object: its "column" and "at" members, whatever else it holds and however spaced.
std::optional<ColumnMove> readAny(std::string_view entry)
{
    std::optional<std::string> key;
    std::optional<std::string> at;
    const bool object = RawJson::eachMember(
        entry, [&](std::string_view, const std::string &name, std::string_view value) {
            if (name == "column")
                key = RawJson::stringValue(value);
            else if (name == "at")
                at = RawJson::stringValue(value);
        });
    if (!object || !key || !at)
        return std::nullopt;
    const auto column = columnOf(*key);
    const auto time = DateTime::parse(*at);
    if (!column || !time)
        return std::nullopt;
    return ColumnMove {*column, *time};
}

} // namespace

std::vector<ColumnMove> TaskMoves::read(const FileMembers *members)
{
    const auto raw = FileMembers::topValue(members, Key);
    if (!raw)
        return {};
    return readValue(*raw);
}

std::vector<ColumnMove> TaskMoves::readValue(std::string_view rawValue)
{
    std::vector<ColumnMove> moves;
    RawJson::eachElement(rawValue, [&](std::string_view entry) {
        auto move = readWritten(entry);
        if (!move && entry.starts_with('{'))
            move = readAny(entry);
        if (move)
            moves.push_back(*move);
    });
    return moves;
}

std::string TaskMoves::entryText(TaskColumn column, DateTime at)
{
    std::string text = R"({"column":")";
    text += TaskColumnLabel::key(column);
    text += R"(","at":")";
    text += at.toIsoString();
    text += R"("})";
    return text;
}

std::shared_ptr<const FileMembers>
TaskMoves::append(const std::shared_ptr<const FileMembers> &members, TaskColumn column, DateTime at)
{
    std::vector<std::string_view> entries;
    const auto raw = FileMembers::topValue(members.get(), Key);
    // null holds nothing to keep; any other value that is not an array is kept as it is.
    if (raw && *raw != "null"
        && !RawJson::eachElement(*raw, [&](std::string_view entry) { entries.push_back(entry); }))
        return members;
    const std::string added = entryText(column, at);
    const size_t keep = std::min(entries.size(), size_t(MaxKept - 1));
    std::string value = "[";
    for (size_t i = entries.size() - keep; i < entries.size(); ++i) {
        value += entries[i];
        value += ',';
    }
    value += added;
    value += ']';
    return FileMembers::withTopValue(members, Key, value);
}
