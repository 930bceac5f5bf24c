// Counts what the program allocates, so that a frame's share can be measured, and what it holds.
#pragma once

#include <cstdint>

namespace spire::Allocations {

// Since the program started, on every thread; 0 in a build with sanitizers.
int64_t Count();
// The memory of the process in RAM, in megabytes.
double ResidentMegabytes();

} // namespace spire::Allocations
