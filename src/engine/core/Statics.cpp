/*
 * Each constructor links its object in front of a list, which `RunAll` walks.
 */
#include "engine/core/Statics.h"

#include <utility>

namespace spire {
namespace {

// Constant initialization readies the head before other files' constructors link to it.
constinit const ResetAfterRun* s_First = nullptr;

} // namespace

ResetAfterRun::ResetAfterRun(void (*reset)()) : m_Reset(reset), m_Next(std::exchange(s_First, this)) {}

void ResetAfterRun::RunAll() {
    for (const ResetAfterRun* entry = s_First; entry; entry = entry->m_Next)
        entry->m_Reset();
}

} // namespace spire
