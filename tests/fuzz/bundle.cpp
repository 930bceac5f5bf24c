// A bundle file as it lies in the platform folder, where a patch may have put anything.
#include "engine/io/BundleFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace spire;
    const Result<BundleFile> bundle = BundleFile::Unpack({reinterpret_cast<const char*>(data), size}, "t_fuzz.bundle");
    if (!bundle)
        return 0;
    const Result<BundleFile> again = BundleFile::Unpack(bundle->Pack(), "t_fuzz.bundle");
    if (!again || again->id != bundle->id || again->dependencies != bundle->dependencies ||
        again->entries != bundle->entries)
        std::abort();
    return 0;
}
