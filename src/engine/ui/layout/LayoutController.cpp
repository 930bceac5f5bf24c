/*
 * Collects the controllers that something has changed and arranges them in rounds, since arranging
 * one may mark others.
 */
#include "engine/ui/layout/LayoutController.h"

#include "engine/core/Statics.h"

namespace spire {
namespace {

// Layouts that size each other in a circle go on next frame, and never hang this one.
constexpr int kMaxRounds = 16;

std::vector<Handle<LayoutController>> s_Dirty, s_Round;
const ResetAfterRun s_Reset([] { s_Dirty.clear(); });

} // namespace

void LayoutController::Flush() {
    const bool flushing = !s_Round.empty();
    for (int round = 0; !flushing && round < kMaxRounds && !s_Dirty.empty(); ++round) {
        // Controllers marked during this round land in the emptied list and wait for the next, so
        // the list being walked does not change. A nested call finds `s_Round` filled and returns.
        s_Round.swap(s_Dirty);
        for (LayoutController* controller : s_Round) {
            if (!controller)
                continue;
            if (controller->IsRunning() && controller->GetRect())
                controller->Arrange(*controller->GetRect());
            // Cleared after `Arrange`, so the changes a controller makes to its own rectangle do
            // not queue it again.
            controller->m_Dirty = false;
        }
        s_Round.clear();
    }
}

void LayoutController::Invalidate(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (auto* controller = dynamic_cast<LayoutController*>(component.get()))
            controller->MarkDirty();
    }
}

void LayoutController::MarkDirty() {
    if (IsRunning() && !std::exchange(m_Dirty, true))
        s_Dirty.emplace_back(this);
}

} // namespace spire
