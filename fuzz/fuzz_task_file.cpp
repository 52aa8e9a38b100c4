// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: the task file reader on arbitrary bytes. It must never crash, hang or leak,
// whatever it accepts must survive a write and a read unchanged, the quick reader of plain
// files must agree with the general parser, and every member the reader does not know must be
// written back with the same value, in the same order.

#include "records/task_file_reader.h"
#include "services/storage_service.h"

#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>

namespace {

using ordered_json = nlohmann::ordered_json;

// The members of an object the program does not read, by another parser: (key, value) in order.
std::vector<std::pair<std::string, ordered_json>> unknownMembers(const ordered_json &object,
                                                                 bool metadata)
{
    static const std::vector<std::string> top = {"id", "title", "details", "column", "metadata"};
    static const std::vector<std::string> inMetadata
        = {"createdAt", "lastMovedAt", "enlistedAt", "inProgressAt",
           "doneAt",    "blockedAt",   "deletedAt"};
    const auto &known = metadata ? inMetadata : top;
    std::vector<std::pair<std::string, ordered_json>> members;
    for (const auto &[key, value] : object.items()) {
        if (std::find(known.begin(), known.end(), key) == known.end())
            members.emplace_back(key, value);
    }
    return members;
}

// What the oracle sees of a file's unknown members; false when it cannot say (a number beyond
// a double, which it does not read).
bool oracle(std::string_view text, std::vector<std::pair<std::string, ordered_json>> &top,
            std::vector<std::pair<std::string, ordered_json>> &metadata)
{
    const ordered_json object = ordered_json::parse(text, nullptr, false);
    if (object.is_discarded() || !object.is_object())
        return false;
    top = unknownMembers(object, false);
    metadata.clear();
    if (const auto found = object.find("metadata"); found != object.end() && found->is_object())
        metadata = unknownMembers(*found, true);
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view content(reinterpret_cast<const char *>(data), size);
    const auto quick = TaskFileReader::read(content);
    const auto parsed = TaskFileReader::readWithParser(content);
    if (bool(quick) != bool(parsed) || (quick && quick->toJsonString() != parsed->toJsonString()))
        std::abort();
    const auto task = StorageService::decodeTaskFile(content);
    if (!task)
        return 0;
    const std::string written = task->toJsonString();
    const auto again = StorageService::decodeTaskFile(written);
    if (!again || again->toJsonString() != written)
        std::abort();
    // Every unknown member is written back with the same value, in the same order.
    std::vector<std::pair<std::string, ordered_json>> readTop, readMetadata, writtenTop,
        writtenMetadata;
    if (oracle(content, readTop, readMetadata)) {
        if (!oracle(written, writtenTop, writtenMetadata) || readTop != writtenTop
            || readMetadata != writtenMetadata)
            std::abort();
    }
    return 0;
}
