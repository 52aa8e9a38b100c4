#include "task_file_reader.h"

#include "task_file_fields.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

namespace {

using json = nlohmann::json;
using Kind = TaskFileFields::Kind;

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
        if (m_depth == 1)
            m_topValue = topLevel(key);
        else if (m_depth == 2 && m_inMetadata)
            m_metadataValue = metadataMember(key);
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

    TaskFileFields::Value *topLevel(std::string_view key)
    {
        if (key == "id")
            return &m_fields.id;
        if (key == "title")
            return &m_fields.title;
        if (key == "details")
            return &m_fields.details;
        if (key == "column")
            return &m_fields.column;
        if (key == "metadata")
            return &m_fields.metadata;
        return nullptr;
    }

    TaskFileFields::Value *metadataMember(std::string_view key)
    {
        for (size_t i = 0; i < TaskFileFields::TimestampKeys.size(); ++i) {
            if (key == TaskFileFields::TimestampKeys[i])
                return &m_fields.timestamps[i];
        }
        return nullptr;
    }

    TaskFileFields &m_fields;
    TaskFileFields::Value *m_topValue = nullptr;
    TaskFileFields::Value *m_metadataValue = nullptr;
    int m_depth = 0;
    bool m_inMetadata = false;
    bool m_rootIsObject = false;
    std::optional<std::pair<size_t, size_t>> m_overflow;
};

} // namespace

std::optional<Task> TaskFileReader::read(std::string_view content)
{
    TaskFileFields fields;
    FieldCollector collector(fields);
    if (json::sax_parse(content, &collector) && collector.rootIsObject())
        return Task::fromFields(fields);
    if (!collector.overflow())
        return std::nullopt;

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
            return Task::fromFields(fields);
        overflow = again.overflow();
        if (overflow && overflow->first <= offset)
            return std::nullopt;
    }
    return std::nullopt;
}
