// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "raw_json.h"

#include <cstring>
#include <nlohmann/json.hpp>

namespace {

using json = nlohmann::json;

// Walks text known to be valid JSON, one value at a time.
class Scanner
{
public:
    // Holds bare pointers into the caller's text and copies none of it, so that text must outlive
    // the scanner and the views it hands out.
    explicit Scanner(std::string_view content)
        : m_at(content.data())
        , m_end(content.data() + content.size())
    {
    }

    // The members of the object here whose decoded keys `known` does not take, into `into`;
    // with `metadata`, the value of the last "metadata" member too.
    bool members(const std::function<bool(const std::string &)> &known, std::string &into,
                 std::string_view *metadata)
    {
        return each(
            [&](std::string_view rawKey, const std::string &key, std::string_view rawValue) {
                // With a place for the metadata, its key is caught before "known" is asked about
                // it; with a null pointer it is treated like the other keys. A repeated key
                // overwrites the view, so the last one wins.
                if (metadata && key == "metadata")
                    *metadata = rawValue;
                else if (!known(key))
                    FileMembers::add(into, rawKey, rawValue);
            });
    }

    // Each member of the object here, in order: its key as written and decoded, and its value as
    // written.
    bool each(const FileMembers::Visitor &visit)
    {
        skipSpace();
        if (!take('{'))
            return false;
        skipSpace();
        // An empty object is settled here, because the loop below expects a key at the start of
        // each round.
        if (take('}'))
            return true;
        for (;;) {
            const char *keyStart = m_at;
            if (!string())
                return false;
            const std::string_view rawKey(keyStart, size_t(m_at - keyStart));
            skipSpace();
            if (!take(':'))
                return false;
            skipSpace();
            const char *valueStart = m_at;
            if (!value())
                return false;
            // For {"a" : 12 } this is 12 alone: the space before it is already skipped, and
            // value() stops ahead of the space after it.
            const std::string_view rawValue(valueStart, size_t(m_at - valueStart));
            // Members are handed on as they are read, so a false result can come after some visits
            // were already made.
            visit(rawKey, decode(rawKey), rawValue);
            skipSpace();
            if (take('}'))
                return true;
            if (!take(','))
                return false;
            skipSpace();
        }
    }

    // Each element of the array here, in order, as written.
    bool elements(const std::function<void(std::string_view)> &visit)
    {
        skipSpace();
        if (!take('['))
            return false;
        skipSpace();
        if (take(']'))
            return true;
        for (;;) {
            const char *start = m_at;
            if (!value())
                return false;
            // A nested container is handed on whole: [1, [2, 3]] gives 1, then [2, 3].
            visit(std::string_view(start, size_t(m_at - start)));
            skipSpace();
            if (take(']'))
                return true;
            if (!take(','))
                return false;
            skipSpace();
        }
    }

    // Expects the key with both its quotes, as string() delimits it. Only a key with a backslash
    // needs the parser; one the parser refuses decodes to an empty string, while its written form
    // still reaches the visitor.
    static std::string decode(std::string_view rawKey)
    {
        if (rawKey.find('\\') == std::string_view::npos)
            return std::string(rawKey.substr(1, rawKey.size() - 2));
        try {
            return json::parse(rawKey).get<std::string>();
        } catch (const std::exception &) {
            return std::string();
        }
    }

    // On success the position is just after the closing quote, which is what the callers measure
    // the raw text by.
    bool string()
    {
        if (!take('"'))
            return false;
        while (m_at < m_end) {
            if (*m_at == '\\') {
                m_at += 2;
                continue;
            }
            if (*m_at++ == '"')
                return true;
        }
        return false;
    }

    // Valid JSON: brackets balance outside strings, and a scalar ends where a separator does.
    bool value()
    {
        if (m_at >= m_end)
            return false;
        if (*m_at == '"')
            return string();
        if (*m_at == '{' || *m_at == '[') {
            // The opening bracket is counted by the loop itself, so the depth is at least 1 before
            // a closing one lowers it. Both kinds share one count: {"a":[1]} goes 1, 2, 1, 0.
            size_t depth = 0;
            while (m_at < m_end) {
                const char c = *m_at;
                if (c == '"') {
                    // A string is stepped over whole, so the bracket inside ["]"] does not count.
                    // It leaves the position past its quote, hence no further step.
                    if (!string())
                        return false;
                    continue;
                }
                if (c == '{' || c == '[') {
                    ++depth;
                } else if (c == '}' || c == ']') {
                    if (--depth == 0) {
                        ++m_at;
                        return true;
                    }
                }
                ++m_at;
            }
            return false;
        }
        // A number, true, false or null is not checked, only measured: at 12} this takes 12 and
        // leaves the brace to the caller.
        while (m_at < m_end && !std::strchr(",}] \t\r\n", *m_at))
            ++m_at;
        return true;
    }

private:
    void skipSpace()
    {
        while (m_at < m_end && (*m_at == ' ' || *m_at == '\n' || *m_at == '\r' || *m_at == '\t'))
            ++m_at;
    }

    // Moves on only when the character matches, so a caller can try one character and then another
    // at the same place.
    bool take(char c)
    {
        if (m_at < m_end && *m_at == c) {
            ++m_at;
            return true;
        }
        return false;
    }

    const char *m_at;
    const char *m_end;
};

} // namespace

bool RawJson::eachMember(std::string_view object, const FileMembers::Visitor &visit)
{
    return Scanner(object).each(visit);
}

bool RawJson::eachElement(std::string_view array,
                          const std::function<void(std::string_view rawValue)> &visit)
{
    return Scanner(array).elements(visit);
}

bool RawJson::members(std::string_view object,
                      const std::function<bool(const std::string &)> &known, std::string &into,
                      std::string_view *metadata)
{
    return Scanner(object).members(known, into, metadata);
}

std::optional<std::string> RawJson::stringValue(std::string_view rawValue)
{
    // The size test keeps a single quote character from passing as both ends. No space is skipped
    // here: the value must begin and end with its quotes.
    if (rawValue.size() < 2 || rawValue.front() != '"' || rawValue.back() != '"')
        return std::nullopt;
    const std::string_view inner = rawValue.substr(1, rawValue.size() - 2);
    if (inner.find('\\') == std::string_view::npos)
        return std::string(inner);
    try {
        return json::parse(rawValue).get<std::string>();
    } catch (const std::exception &) {
        // Unlike a key in Scanner::decode, a string the parser refuses is reported as none, not as
        // empty text.
        return std::nullopt;
    }
}
