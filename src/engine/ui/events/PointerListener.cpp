#include "engine/ui/events/PointerListener.h"

namespace spire {
namespace {

const RegisterComponent<PointerListener> s_PointerListener("PointerListener");

} // namespace

// The handler comes as a copy, since it may replace itself.
void PointerListener::Call(Action handler, const PointerEvent& event) {
    m_IsDrag = event.dragging;
    if (handler)
        handler();
}

} // namespace spire
