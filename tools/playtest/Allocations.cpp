/*
 * Replaces the global new and delete with malloc and free, and counts each allocation in one
 * atomic number that only grows, as frees are not subtracted. The resident memory comes from the
 * kernel instead.
 */
#include "playtest/Allocations.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <new>
#include <string>

namespace {

std::atomic<int64_t> s_Count{0};

} // namespace

int64_t spire::Allocations::Count() {
    return s_Count.load(std::memory_order_relaxed);
}

double spire::Allocations::ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The line gives kilobytes: "VmRSS: 204800 kB" yields 200, as the parsing stops at the
        // unit.
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

// The sanitizers keep the allocator to themselves, and tell memory of one kind freed as another apart; there nothing
// is counted.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)

namespace {

void* Allocate(std::size_t size) {
    s_Count.fetch_add(1, std::memory_order_relaxed);
    // malloc may return null for 0 bytes, which would pass for a failure here.
    if (void* block = std::malloc(size ? size : 1))
        return block;
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete[](void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    std::free(block);
}

#endif
