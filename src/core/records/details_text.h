// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>
#include <vector>

// What a task's details hold beyond plain text. Nothing else in them is interpreted.
//
// Checklist items: lines that start (after any spaces or tabs) with "- [ ] " or "- [x] " (or an
// upper-case X). Web addresses: "http://" and "https://" addresses, up to the next space, less
// the punctuation that ends a sentence around them and a closing bracket they do not open.
namespace DetailsText {

struct ChecklistCount
{
    int done = 0;
    int total = 0;
};

struct ChecklistItem
{
    int line = 0; // counted from 0
    bool checked = false;
    // The item's text, after its box.
    QString text;
};

// The item one line of the details is (without its line break), if it is one.
std::optional<ChecklistItem> itemOf(QStringView line, int number);
std::vector<ChecklistItem> checklist(QStringView details);
ChecklistCount count(QStringView details);
// The details with the item on `line` ticked or not, all else as it was; none when that line is
// no checklist item.
std::optional<QString> withItemChecked(const QString &details, int line, bool checked);

struct Link
{
    qsizetype start = 0;
    qsizetype length = 0;
};

// The web addresses in a text, in order.
std::vector<Link> links(QStringView text);

} // namespace DetailsText
