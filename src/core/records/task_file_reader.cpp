// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "task_file_reader.h"

#include "lone_surrogates.h"
#include "raw_json.h"
#include "task_due.h"
#include "task_file_fields.h"
#include "task_tags.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

namespace {

using json = nlohmann::json;
using Kind = TaskFileFields::Kind;

// Where the value of a top-level member goes, or nowhere (a member the task does not read).
TaskFileFields::Value *topLevelMember(TaskFileFields &fields, std::string_view key)
{
    if (key == "id")
        return &fields.id;
    if (key == "title")
        return &fields.title;
    if (key == "details")
        return &fields.details;
    if (key == "column")
        return &fields.column;
    if (key == "metadata")
        return &fields.metadata;
    return nullptr;
}

// Where the value of a member of "metadata" goes, or nowhere.
TaskFileFields::Value *timestampMember(TaskFileFields &fields, std::string_view key)
{
    for (size_t i = 0; i < TaskFileFields::TimestampKeys.size(); ++i) {
        if (key == TaskFileFields::TimestampKeys[i])
            return &fields.timestamps[i];
    }
    return nullptr;
}

class FieldCollector : public nlohmann::json_sax<json>
{
public:
    explicit FieldCollector(TaskFileFields &fields)
        : m_fields(fields)
    {
    }

    bool null() override { return assign(Kind::Null); }
    bool boolean(bool) override { return assign(Kind::Other); }
    bool number_integer(number_integer_t) override { return assign(Kind::Other); }
    bool number_unsigned(number_unsigned_t) override { return assign(Kind::Other); }
    bool number_float(number_float_t, const string_t &) override { return assign(Kind::Other); }
    bool binary(binary_t &) override { return assign(Kind::Other); }
    bool string(string_t &value) override { return assign(Kind::String, &value); }

    bool start_object(std::size_t) override
    {
        if (m_depth == 0) {
            m_rootIsObject = true;
        } else {
            assign(Kind::Object);
            if (m_depth == 1 && m_topValue == &m_fields.metadata)
                m_inMetadata = true;
        }
        ++m_depth;
        return true;
    }
    bool end_object() override
    {
        if (--m_depth == 1)
            m_inMetadata = false;
        return true;
    }
    bool start_array(std::size_t) override
    {
        if (m_depth == 0)
            return false; // the file must hold an object
        assign(Kind::Other);
        ++m_depth;
        return true;
    }
    bool end_array() override
    {
        --m_depth;
        return true;
    }

    bool key(string_t &key) override
    {
        if (m_depth == 1) {
            m_topValue = topLevelMember(m_fields, key);
            m_unknown = m_unknown || !m_topValue;
        } else if (m_depth == 2 && m_inMetadata) {
            m_metadataValue = timestampMember(m_fields, key);
            m_unknown = m_unknown || !m_metadataValue;
        }
        return true;
    }

    bool parse_error(std::size_t position, const std::string &token,
                     const nlohmann::detail::exception &error) override
    {
        // A number too large for a double ("1e400") is valid JSON; the parser stops at it.
        if (error.id == NumberOverflow)
            m_overflow = {position - token.size(), token.size()};
        return false;
    }

    bool rootIsObject() const { return m_rootIsObject; }
    // Whether the file holds members the task does not read.
    bool hasUnknown() const { return m_unknown; }
    // Where the parse stopped at a number too large for a double: offset and length.
    std::optional<std::pair<size_t, size_t>> overflow() const { return m_overflow; }

    static constexpr int NumberOverflow = 406;

private:
    // Records a value that is the value of a key we track; values nested deeper are ignored.
    // A later duplicate key replaces the earlier value, as in a decoded object.
    bool assign(Kind kind, string_t *text = nullptr)
    {
        if (m_depth == 0)
            return kind == Kind::Object;
        TaskFileFields::Value *target = nullptr;
        if (m_depth == 1) {
            target = m_topValue;
            if (target == &m_fields.metadata)
                m_fields.timestamps = {};
        } else if (m_depth == 2 && m_inMetadata) {
            target = m_metadataValue;
        }
        if (target) {
            target->kind = kind;
            if (text)
                target->text = std::move(*text);
            else
                target->text.clear();
        }
        return true;
    }

    TaskFileFields &m_fields;
    TaskFileFields::Value *m_topValue = nullptr;
    TaskFileFields::Value *m_metadataValue = nullptr;
    int m_depth = 0;
    bool m_inMetadata = false;
    bool m_rootIsObject = false;
    bool m_unknown = false;
    std::optional<std::pair<size_t, size_t>> m_overflow;
};

// Reads the plain files the program itself writes, and most others, several times faster than
// the general parser: one object whose members are strings, null or (one level down) objects of
// strings and null, strings without \u escapes. It gives up on anything else (a number, an
// array, deeper nesting, a \u escape, invalid text), and the general parser reads the file
// instead; what it does read it records exactly as FieldCollector would.
class PlainReader
{
public:
    PlainReader(std::string_view content, TaskFileFields &fields, FileMembers &unknown)
        : m_at(content.data())
        , m_end(content.data() + content.size())
        , m_fields(fields)
        , m_unknown(unknown)
    {
    }

    // True when the file was read; false when the general parser must decide.
    bool read()
    {
        skipSpace();
        if (!take('{'))
            return false;
        skipSpace();
        if (take('}'))
            return atEnd();
        for (;;) {
            std::string key;
            const char *keyStart = m_at;
            if (!string(&key))
                return false;
            const std::string_view rawKey(keyStart, size_t(m_at - keyStart));
            if (!colon())
                return false;
            TaskFileFields::Value *target = topLevelMember(m_fields, key);
            if (!target) {
                // Not read, but kept as written.
                if (!member(rawKey, m_unknown.top))
                    return false;
            } else if (peek() == '{') {
                target->kind = Kind::Object;
                target->text.clear();
                if (target == &m_fields.metadata) {
                    m_fields.timestamps = {};
                    m_unknown.metadata.clear();
                }
                if (!object(target == &m_fields.metadata))
                    return false;
            } else {
                if (target == &m_fields.metadata) {
                    m_fields.timestamps = {};
                    m_unknown.metadata.clear();
                }
                if (!scalar(target))
                    return false;
            }
            skipSpace();
            if (take('}'))
                return atEnd();
            if (!take(','))
                return false;
            skipSpace();
        }
    }

private:
    // An object one level down: members of "metadata" are recorded, others only checked.
    bool object(bool metadata)
    {
        ++m_at; // '{'
        skipSpace();
        if (take('}'))
            return true;
        for (;;) {
            std::string key;
            const char *keyStart = m_at;
            if (!string(&key))
                return false;
            const std::string_view rawKey(keyStart, size_t(m_at - keyStart));
            if (!colon())
                return false;
            TaskFileFields::Value *target = metadata ? timestampMember(m_fields, key) : nullptr;
            if (target) {
                if (!scalar(target))
                    return false;
            } else if (metadata) {
                if (!member(rawKey, m_unknown.metadata))
                    return false;
            } else if (!value(1)) {
                return false;
            }
            skipSpace();
            if (take('}'))
                return true;
            if (!take(','))
                return false;
            skipSpace();
        }
    }

    // A member the task does not read: its value checked, and both kept as written.
    bool member(std::string_view rawKey, std::string &into)
    {
        const char *start = m_at;
        if (!value(1))
            return false;
        FileMembers::add(into, rawKey, std::string_view(start, size_t(m_at - start)));
        return true;
    }

    // Any value, checked as the general parser would, not far nested (deeper, the parser
    // decides).
    bool value(int depth)
    {
        if (depth > MaxDepth)
            return false;
        const char c = peek();
        if (c == '"') {
            return string(nullptr);
        }
        if (c == '{' || c == '[') {
            const char close = c == '{' ? '}' : ']';
            ++m_at;
            skipSpace();
            if (take(close))
                return true;
            for (;;) {
                if (c == '{') {
                    if (!string(nullptr) || !colon())
                        return false;
                }
                if (!value(depth + 1))
                    return false;
                skipSpace();
                if (take(close))
                    return true;
                if (!take(','))
                    return false;
                skipSpace();
            }
        }
        for (const std::string_view literal : {"true", "false", "null"}) {
            if (m_end - m_at >= ptrdiff_t(literal.size())
                && std::string_view(m_at, literal.size()) == literal) {
                m_at += literal.size();
                return true;
            }
        }
        return number();
    }

    // -? (0 | [1-9][0-9]*) (.[0-9]+)? ([eE][+-]?[0-9]+)?
    bool number()
    {
        const auto digit = [this] {
            return m_at < m_end && *m_at >= '0' && *m_at <= '9';
        };
        const auto digits = [&] {
            if (!digit())
                return false;
            while (digit())
                ++m_at;
            return true;
        };
        take('-');
        if (take('0')) {
            if (digit())
                return false;
        } else if (!digits()) {
            return false;
        }
        if (take('.') && !digits())
            return false;
        if (take('e') || take('E')) {
            if (!take('+'))
                take('-');
            if (!digits())
                return false;
        }
        return true;
    }

    // A string or null, into `target` if there is one.
    bool scalar(TaskFileFields::Value *target)
    {
        if (m_end - m_at >= 4 && std::string_view(m_at, 4) == "null") {
            m_at += 4;
            if (target) {
                target->kind = Kind::Null;
                target->text.clear();
            }
            return true;
        }
        std::string text;
        if (!string(&text))
            return false;
        if (target) {
            target->kind = Kind::String;
            target->text = std::move(text);
        }
        return true;
    }

    // A string, decoded into `out`, or only checked without one.
    bool string(std::string *out)
    {
        if (!take('"'))
            return false;
        for (;;) {
            // Plain bytes in one go.
            const char *run = m_at;
            while (m_at < m_end && static_cast<unsigned char>(*m_at) >= 0x20 && *m_at != '"'
                   && *m_at != '\\' && static_cast<unsigned char>(*m_at) < 0x80)
                ++m_at;
            if (out)
                out->append(run, size_t(m_at - run));
            if (m_at >= m_end)
                return false;
            const auto c = static_cast<unsigned char>(*m_at);
            if (c == '"') {
                ++m_at;
                return true;
            }
            if (c == '\\') {
                if (++m_at >= m_end)
                    return false;
                char decoded;
                switch (*m_at++) {
                case '"':
                    decoded = '"';
                    break;
                case '\\':
                    decoded = '\\';
                    break;
                case '/':
                    decoded = '/';
                    break;
                case 'b':
                    decoded = '\b';
                    break;
                case 'f':
                    decoded = '\f';
                    break;
                case 'n':
                    decoded = '\n';
                    break;
                case 'r':
                    decoded = '\r';
                    break;
                case 't':
                    decoded = '\t';
                    break;
                default:
                    return false; // \u and anything invalid
                }
                if (out)
                    *out += decoded;
                continue;
            }
            if (c < 0x20)
                return false;
            const size_t length = utf8Length();
            if (length == 0)
                return false;
            if (out)
                out->append(m_at, length);
            m_at += length;
        }
    }

    // The length of the well-formed UTF-8 sequence at m_at (RFC 3629), or 0.
    size_t utf8Length() const
    {
        const auto byte = [this](ptrdiff_t i) {
            return m_at + i < m_end ? static_cast<unsigned char>(m_at[i]) : 0u;
        };
        const auto cont = [](unsigned b, unsigned low = 0x80, unsigned high = 0xBF) {
            return b >= low && b <= high;
        };
        const unsigned b0 = byte(0);
        if (b0 >= 0xC2 && b0 <= 0xDF)
            return cont(byte(1)) ? 2 : 0;
        if (b0 >= 0xE0 && b0 <= 0xEF) {
            const unsigned low = b0 == 0xE0 ? 0xA0 : 0x80;
            const unsigned high = b0 == 0xED ? 0x9F : 0xBF;
            return cont(byte(1), low, high) && cont(byte(2)) ? 3 : 0;
        }
        if (b0 >= 0xF0 && b0 <= 0xF4) {
            const unsigned low = b0 == 0xF0 ? 0x90 : 0x80;
            const unsigned high = b0 == 0xF4 ? 0x8F : 0xBF;
            return cont(byte(1), low, high) && cont(byte(2)) && cont(byte(3)) ? 4 : 0;
        }
        return 0;
    }

    bool colon()
    {
        skipSpace();
        if (!take(':'))
            return false;
        skipSpace();
        return true;
    }

    void skipSpace()
    {
        while (m_at < m_end && (*m_at == ' ' || *m_at == '\n' || *m_at == '\r' || *m_at == '\t'))
            ++m_at;
    }

    bool take(char c)
    {
        if (m_at < m_end && *m_at == c) {
            ++m_at;
            return true;
        }
        return false;
    }

    char peek() const { return m_at < m_end ? *m_at : '\0'; }

    bool atEnd()
    {
        skipSpace();
        return m_at == m_end;
    }

    static constexpr int MaxDepth = 32;

    const char *m_at;
    const char *m_end;
    TaskFileFields &m_fields;
    FileMembers &m_unknown;
};

// The task of these fields, with the members it does not read kept beside it.
std::optional<Task> taskOf(const TaskFileFields &fields, FileMembers unknown)
{
    auto task = Task::fromFields(fields);
    if (!task)
        return task;
    if (!unknown.empty()) {
        task->unknown = std::make_shared<const FileMembers>(std::move(unknown));
        task->tags = TaskTags::read(task->unknown.get());
        task->due = TaskDue::read(task->unknown.get());
        task->readMarks();
    }
    task->refreshFromTexts();
    return task;
}

} // namespace

bool FileMembers::scan(std::string_view content, FileMembers &out)
{
    out = {};
    std::string_view metadata;
    const auto knownTop = [](const std::string &key) {
        return key == "id" || key == "title" || key == "details" || key == "column"
            || key == "metadata";
    };
    if (!RawJson::members(content, knownTop, out.top, &metadata))
        return false;
    if (metadata.empty() || metadata.front() != '{')
        return true;
    const auto knownInMetadata = [](const std::string &key) {
        return std::any_of(TaskFileFields::TimestampKeys.begin(),
                           TaskFileFields::TimestampKeys.end(),
                           [&](const char *known) { return key == known; });
    };
    return RawJson::members(metadata, knownInMetadata, out.metadata, nullptr);
}

bool FileMembers::each(std::string_view members, const Visitor &visit)
{
    if (members.empty())
        return true;
    if (members.front() != ',')
        return false;
    std::string object;
    object.reserve(members.size() + 1);
    object += '{';
    object += members.substr(1);
    object += '}';
    return RawJson::eachMember(object, visit);
}

std::optional<std::string> FileMembers::topValue(const FileMembers *members, std::string_view key)
{
    // Most tasks have no such member: one look for its quoted key settles it.
    if (!members || members->top.find('"' + std::string(key) + '"') == std::string::npos)
        return std::nullopt;
    std::optional<std::string> found;
    each(members->top, [&](std::string_view, const std::string &name, std::string_view value) {
        if (name == key)
            found = std::string(value); // the last one, as a JSON reader would take it
    });
    return found;
}

std::shared_ptr<const FileMembers>
FileMembers::withTopValue(const std::shared_ptr<const FileMembers> &members, std::string_view key,
                          const std::optional<std::string> &value)
{
    auto next = std::make_shared<FileMembers>();
    if (members) {
        next->metadata = members->metadata;
        next->title = members->title;
        next->details = members->details;
    }
    // The last of repeated keys is the one read (as JSON readers take it): that one is
    // changed, the earlier ones stay as written. Without a value, every repeat goes, so that
    // none of them is read instead.
    const std::string top = members ? members->top : std::string();
    size_t repeats = 0;
    each(top, [&](std::string_view, const std::string &name, std::string_view) {
        repeats += name == key;
    });
    bool placed = false;
    size_t seen = 0;
    each(top, [&](std::string_view rawKey, const std::string &name, std::string_view rawValue) {
        if (name != key) {
            add(next->top, rawKey, rawValue);
        } else if (++seen < repeats) {
            if (value)
                add(next->top, rawKey, rawValue);
        } else if (value) {
            add(next->top, rawKey, *value);
            placed = true;
        }
    });
    if (!placed && value)
        add(next->top, '"' + std::string(key) + '"', *value);
    if (next->empty())
        return nullptr;
    return next;
}

std::optional<Task> TaskFileReader::read(std::string_view content)
{
    TaskFileFields fields;
    FileMembers unknown;
    if (PlainReader(content, fields, unknown).read())
        return taskOf(fields, std::move(unknown));
    return readWithParser(content);
}

std::optional<Task> TaskFileReader::readWithParser(std::string_view content)
{
    TaskFileFields fields;
    FieldCollector collector(fields);
    // The members the task does not read are kept as the file writes them.
    const auto withUnknown = [&](bool hasUnknown) -> std::optional<Task> {
        FileMembers unknown;
        if (hasUnknown && !FileMembers::scan(content, unknown))
            return std::nullopt;
        return taskOf(fields, std::move(unknown));
    };
    if (json::sax_parse(content, &collector) && collector.rootIsObject())
        return withUnknown(collector.hasUnknown());
    if (!collector.overflow())
        return readWithLoneSurrogates(content);

    // A huge number counts as a number like any other: no member the task reads may be one, and
    // anywhere else it is ignored. Read again with each such number written as 0.
    std::string patched(content);
    for (auto overflow = collector.overflow(); overflow;) {
        const auto [offset, length] = *overflow;
        if (offset + length > patched.size() || length == 0)
            return std::nullopt;
        patched.replace(offset, length, length, ' ');
        patched[offset] = '0';
        fields = {};
        FieldCollector again(fields);
        if (json::sax_parse(patched, &again) && again.rootIsObject())
            return withUnknown(again.hasUnknown());
        overflow = again.overflow();
        if (overflow && overflow->first <= offset)
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<Task> TaskFileReader::readWithLoneSurrogates(std::string_view content)
{
    const std::optional<std::string> patched = LoneSurrogates::replaced(content);
    if (!patched)
        return std::nullopt;
    TaskFileFields fields;
    FieldCollector collector(fields);
    if (!json::sax_parse(*patched, &collector) || !collector.rootIsObject())
        return std::nullopt;
    // Every offset of the patched text is one of the file's: the members kept, and the title and
    // details where they hold such an escape, are taken as the file writes them.
    FileMembers unknown;
    if (collector.hasUnknown() && !FileMembers::scan(content, unknown))
        return std::nullopt;
    RawJson::eachMember(
        content, [&](std::string_view, const std::string &key, std::string_view rawValue) {
            std::optional<FileMembers::WrittenText> *kept = key == "title" ? &unknown.title
                : key == "details"                                         ? &unknown.details
                                                                           : nullptr;
            if (!kept)
                return;
            // The last one, as the parser takes it.
            kept->reset();
            const TaskFileFields::Value &value = key == "title" ? fields.title : fields.details;
            if (value.kind == TaskFileFields::Kind::String && LoneSurrogates::replaced(rawValue))
                kept->emplace(FileMembers::WrittenText {std::string(rawValue), value.text});
        });
    return taskOf(fields, std::move(unknown));
}
