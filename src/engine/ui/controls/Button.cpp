/*
 * Passes a click on to onClique listeners only while the button is interactable and running.
 */
#include "engine/ui/controls/Button.h"

namespace spire {
namespace {

const RegisterComponent<Button> s_Button("Button");

} // namespace

void Button::OnPointerClick(const PointerEvent&) {
    if (AcceptsInput())
        onClick();
}

} // namespace spire
