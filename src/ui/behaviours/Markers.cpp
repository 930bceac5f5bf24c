/*
 * Registers three components by name and lists the stored fields of UIId and UIRTRenderer; the
 * only behaviour here is the log line that UIId writes when it starts.
 */
#include "ui/behaviours/Markers.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"

namespace spire {
namespace {

const RegisterComponent<UIWindow> s_UIWindow("UIWindow");
const RegisterComponent<UIId> s_UIId("UIId");
const RegisterComponent<UIRTRenderer> s_UIRTRenderer("UIRTRenderer");

} // namespace

void UIId::Describe(Fields& fields) {
    fields("id", Id);
}

void UIId::Start() {
    Log::Info("IdScript Start");
}

void UIRTRenderer::Describe(Fields& fields) {
    fields("camera", Camera);
    fields("texture", Texture);
    fields("width", Width);
    fields("height", Height);
    fields("depth", Depth);
    fields("format", Format);
}

} // namespace spire
