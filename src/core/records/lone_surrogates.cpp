// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lone_surrogates.h"

namespace {

// The code unit of the "\uXXXX" escape at `at` (which holds the backslash); -1 when there is
// none there.
int escapedUnit(std::string_view text, size_t at)
{
    if (at + 6 > text.size() || text[at] != '\\' || text[at + 1] != 'u')
        return -1;
    int unit = 0;
    for (size_t i = at + 2; i < at + 6; ++i) {
        const char c = text[i];
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return -1;
        unit = unit * 16 + digit;
    }
    return unit;
}

bool isHigh(int unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLow(int unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

} // namespace

namespace LoneSurrogates {

std::optional<std::string> replaced(std::string_view json)
{
    // Most files have no escape of a surrogate at all: one look settles it.
    if (json.find("\\u") == std::string_view::npos)
        return std::nullopt;
    std::optional<std::string> out;
    bool inString = false;
    for (size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (!inString) {
            inString = c == '"';
            continue;
        }
        if (c == '"') {
            inString = false;
            continue;
        }
        if (c != '\\')
            continue;
        const int unit = escapedUnit(json, i);
        if (unit < 0) {
            ++i; // another escape: the character after the backslash is part of it
            continue;
        }
        if (isHigh(unit) && isLow(escapedUnit(json, i + 6))) {
            i += 11; // a whole pair
            continue;
        }
        if (isHigh(unit) || isLow(unit)) {
            if (!out)
                out.emplace(json);
            out->replace(i, 6, "\\ufffd");
        }
        i += 5;
    }
    return out;
}

QString cleaned(const QString &text)
{
    QString out;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (!c.isSurrogate())
            continue;
        if (c.isHighSurrogate() && i + 1 < size && text.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        if (out.isNull())
            out = text;
        out[i] = QChar::ReplacementCharacter;
    }
    return out.isNull() ? text : out;
}

} // namespace LoneSurrogates
