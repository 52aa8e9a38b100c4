#pragma once

#include <string>
#include <string_view>
#include <vector>

// Members of a task file this program does not read (added by a newer version, another tool or
// a script): each kept exactly as it was written, its key and its value as raw JSON text, so
// that writing the task back keeps them byte for byte, in their order.
struct FileMember
{
    // The key as written, quotes and escapes included.
    std::string key;
    // The value as written: any type, any nesting, any spacing inside it.
    std::string value;

    friend bool operator==(const FileMember &, const FileMember &) = default;
};

struct FileMembers
{
    // At the top level, and inside "metadata".
    std::vector<FileMember> top;
    std::vector<FileMember> metadata;

    bool empty() const { return top.empty() && metadata.empty(); }
    friend bool operator==(const FileMembers &, const FileMembers &) = default;

    // Finds the members of a task file's text that are not among the ones the program reads
    // (`known` at the top level, `knownInMetadata` in the last "metadata" object). The text must
    // be valid JSON holding one object; false when it is not of that shape.
    static bool scan(std::string_view content, FileMembers &out);
};
