// The readers log what they refuse, which at thousands of inputs a second would bury the fuzzer's own report.
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    spire::Log::SetEnabled(false);
    return 0;
}
