// libFuzzer target: the task file reader on arbitrary bytes. It must never crash, hang or leak,
// whatever it accepts must survive a write and a read unchanged, and the quick reader of plain
// files must agree with the general parser.

#include "models/task_file_reader.h"
#include "services/storage_service.h"

#include <cstdint>
#include <cstdlib>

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
    return 0;
}
