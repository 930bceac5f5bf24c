// The edge counter behind GCC's coverage calls. Each call site bumps a counter of its own, or one that it shares with
// a few others, in the section that libFuzzer reads as extra coverage. The link sends the calls here, past the old
// handler inside libFuzzer's runtime, which refuses them.
#include <cstddef>
#include <cstdint>

namespace {

constexpr size_t kCounters = size_t{1} << 18;

__attribute__((section("__libfuzzer_extra_counters"), used)) uint8_t s_Counters[kCounters];

} // namespace

extern "C" void __wrap___sanitizer_cov_trace_pc() {
    const auto site = reinterpret_cast<uintptr_t>(__builtin_return_address(0));
    ++s_Counters[(site ^ (site >> 18)) % kCounters];
}

// GCC also reports comparisons of reals, which libFuzzer does not take.
extern "C" void __sanitizer_cov_trace_cmpf(float, float) {}
extern "C" void __sanitizer_cov_trace_cmpd(double, double) {}
