/*
 * Runs routines strictly in order by awaiting each in turn; the coroutine owns the vector, so they
 * outlive the caller's.
 */
#include "framework/components/CoroutineCom.h"

#include "engine/core/Log.h"

namespace spire {

const RegisterComponent<CoroutineCom> s_CoroutineCom("CoroutineCom");

Routine CoroutineCom::InSequence(std::vector<Routine> routines) {
    for (size_t i = 0; i < routines.size(); ++i) {
        co_await std::move(routines[i]);
        Log::Info("Test Ienumerator{0}", i);
    }
}

} // namespace spire
