// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

// Half of a UTF-16 pair with no other half: JavaScript writes one as an escape ("\ud800") when
// it cuts a string inside an emoji, and no text can hold it. The general JSON parser refuses a
// file with such an escape; the program shows the character as U+FFFD instead, and writes back
// what the user did not edit as it was written.
namespace LoneSurrogates {

// JSON text with each escape of a lone surrogate inside a string written as "\ufffd": the same
// length, so every offset into it is one into the text given. None when there is no such escape.
std::optional<std::string> replaced(std::string_view json);
// The text with each lone surrogate as U+FFFD.
QString cleaned(const QString &text);

} // namespace LoneSurrogates
