// A version record, as the updater reads the shipped, the local and the server's.
#include "assets/update/PatchCommon.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace spire;
    VersionConfig record;
    try {
        if (!record.Read({reinterpret_cast<const char*>(data), size}))
            return 0;
    } catch (const Failure&) {
        return 0;
    }
    // What the updater writes of a record it read, it reads back the same.
    VersionConfig again;
    if (!again.Read(record.ToText()) || again.ToText() != record.ToText())
        std::abort();
    return 0;
}
