// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "task_tags.h"

#include "lone_surrogates.h"

#include <nlohmann/json.hpp>

using json = nlohmann::json;

namespace {

constexpr std::string_view TagsKey = "tags";

// A tag as entered or read: trimmed; empty when it cannot be one (blank, too long).
QString valid(const QString &tag)
{
    const QString trimmed = tag.trimmed();
    if (trimmed.isEmpty() || trimmed.toUcs4().size() > TaskTags::MaxLength)
        return QString();
    return trimmed;
}

// What a raw "tags" value shows, and what of it does not show (each entry as JSON).
struct Parsed
{
    QStringList shown;
    std::vector<json> hidden;
};

Parsed parse(const std::string &raw)
{
    Parsed parsed;
    json value = json::parse(raw, nullptr, false);
    if (value.is_discarded()) {
        // A tag cut inside an emoji shows with U+FFFD; the value stays in the file as written.
        const auto patched = LoneSurrogates::replaced(raw);
        if (patched)
            value = json::parse(*patched, nullptr, false);
        if (value.is_discarded())
            return parsed;
    }
    if (!value.is_array()) {
        parsed.hidden.push_back(std::move(value));
        return parsed;
    }
    for (json &entry : value) {
        QString tag;
        if (entry.is_string())
            tag = valid(QString::fromStdString(entry.get<std::string>()));
        if (tag.isEmpty() || parsed.shown.size() >= TaskTags::MaxCount
            || TaskTags::has(parsed.shown, tag))
            parsed.hidden.push_back(std::move(entry));
        else
            parsed.shown << tag;
    }
    return parsed;
}

} // namespace

QStringList TaskTags::read(const FileMembers *members)
{
    const auto raw = FileMembers::topValue(members, TagsKey);
    return raw ? parse(*raw).shown : QStringList();
}

QStringList TaskTags::clean(const QStringList &tags)
{
    QStringList cleaned;
    for (const QString &tag : tags) {
        if (accepts(cleaned, tag))
            cleaned << valid(tag);
    }
    return cleaned;
}

TaskTags::Refusal TaskTags::refusal(const QStringList &tags, const QString &tag)
{
    const QString trimmed = tag.trimmed();
    if (trimmed.isEmpty())
        return Refusal::Blank;
    if (valid(trimmed).isEmpty())
        return Refusal::TooLong;
    if (tags.size() >= MaxCount)
        return Refusal::TooMany;
    if (has(tags, trimmed))
        return Refusal::Repeat;
    return Refusal::None;
}

bool TaskTags::has(const QStringList &tags, const QString &tag)
{
    const QString folded = tag.toCaseFolded();
    return std::any_of(tags.begin(), tags.end(),
                       [&](const QString &other) { return other.toCaseFolded() == folded; });
}

std::shared_ptr<const FileMembers>
TaskTags::write(const std::shared_ptr<const FileMembers> &members, const QStringList &tags)
{
    const auto raw = FileMembers::topValue(members.get(), TagsKey);
    json array = json::array();
    for (const QString &tag : tags)
        array.push_back(tag.toStdString());
    if (raw) {
        // What did not show stays, but for repeats of a tag that did (removed with it).
        const Parsed before = parse(*raw);
        for (const json &entry : before.hidden) {
            const bool repeat = entry.is_string()
                && TaskTags::has(before.shown,
                                 QString::fromStdString(entry.get<std::string>()).trimmed());
            if (!repeat)
                array.push_back(entry);
        }
    }

    if (array.empty())
        return FileMembers::withTopValue(members, TagsKey, std::nullopt);
    return FileMembers::withTopValue(members, TagsKey,
                                     array.dump(-1, ' ', false, json::error_handler_t::replace));
}
