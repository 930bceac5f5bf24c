#include "engine/ui/events/PointerListener.h"

namespace spire {
namespace {

const RegisterComponent<PointerListener> s_PointerListener("PointerListener");

} // namespace

// The handler comes as a copy, since it may replace itself: a reference to the member would die while it runs.
void PointerListener::Call(Action handler, const PointerEvent& event) { // NOLINT(performance-unnecessary-value-param)
    m_IsDrag = event.dragging;
    if (handler)
        handler();
}

} // namespace spire
