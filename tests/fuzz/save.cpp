// The save as the game reads it at start, and, once read, written and read again to the same record.
#include "framework/save/SaveFile.h"
#include "framework/save/save_all.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace spire;
    const Result<Json> json = SaveFile::Decode({reinterpret_cast<const char*>(data), size});
    if (!json)
        return 0;
    const Result<save_all> save = FromJson<save_all>(*json);
    if (!save)
        return 0;
    const std::string again = SaveFile::Encode(*save);
    const Result<Json> reread = SaveFile::Decode(again);
    if (!reread || !FromJson<save_all>(*reread) || SaveFile::Encode(*FromJson<save_all>(*reread)) != again)
        std::abort(); // a save that the game wrote and cannot read back
    return 0;
}
