// A table's text, as the store reads a patched or built-in table.
#include "config/store/Csv.h"
#include "engine/core/Result.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace spire;
    TableRows rows;
    try {
        Csv::ReadRows({reinterpret_cast<const char*>(data), size}, "t_fuzz.csv", rows);
    } catch (const Failure&) {
        // A repeated id or a line without cells, which the store reports with the table's name.
    }
    return 0;
}
