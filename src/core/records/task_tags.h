// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "file_members.h"

#include <QStringList>
#include <memory>

// A task's tags: the optional "tags" member of its file, an array of strings. They are kept in
// the file's members this program does not otherwise read, so that the member keeps its place
// and every entry a tag list cannot show (not a string, blank, too long, a repeat, past the
// limit) stays in the file as it was.
class TaskTags
{
public:
    static constexpr int MaxLength = 40; // characters
    static constexpr int MaxCount = 20;

    // The tags these members give, in their order: trimmed, each at most MaxLength characters,
    // no repeats ignoring case, at most MaxCount. None without members.
    static QStringList read(const FileMembers *members);

    // Why a tag may not join a task's tags; None when it may.
    enum class Refusal { None, Blank, TooLong, TooMany, Repeat };

    // The tags a user entered, made valid as above (an entry too long or blank is dropped).
    static QStringList clean(const QStringList &tags);
    // Whether one more tag may join `tags` (trimmed: valid by itself and not already among
    // them), and if not, why.
    static Refusal refusal(const QStringList &tags, const QString &tag);
    static bool accepts(const QStringList &tags, const QString &tag)
    {
        return refusal(tags, tag) == Refusal::None;
    }
    // Whether `tags` holds this tag, case aside.
    static bool has(const QStringList &tags, const QString &tag);

    // The members with these tags (already clean) in place of those `members` give: the "tags"
    // member's value replaced where it stands, or added after the other members, or removed when
    // nothing is left in it. Entries that were not shown stay, after the tags, except repeats of
    // a tag that was shown.
    static std::shared_ptr<const FileMembers>
    write(const std::shared_ptr<const FileMembers> &members, const QStringList &tags);
};
