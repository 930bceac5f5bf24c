// A file list, as the updater reads the server's and its own.
#include "assets/update/PatchCommon.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace spire;
    FileListInfo list;
    try {
        list.ReadFileList({reinterpret_cast<const char*>(data), size});
    } catch (const Failure&) {
        if (!list.GetFileList().empty())
            std::abort(); // a refused list is refused whole
        return 0;
    }
    // The local list is written from what was read, and must read back the same.
    FileListInfo again;
    again.ReadFileList(list.WriteFileList());
    if (again.WriteFileList() != list.WriteFileList())
        std::abort();
    return 0;
}
