/*
 * Multiplies a reference scale by the ratio of the screen to the reference screen along one axis,
 * at the start and whenever m_FitSize is set.
 */
#include "ui/behaviours/TextureFitScreen.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Fields.h"

namespace spire {
namespace {

const RegisterComponent<TextureFitScreen> s_TextureFitScreen("TextureFitScreen");

} // namespace

void TextureFitScreen::Describe(Fields& fields) {
    fields("fitWidth", m_FitWidth);
    fields("screenSize", m_RefScreenSize);
    fields("scale", m_RefTransformSize);
    fields("target", m_TextureTransform);
}

void TextureFitScreen::Update() {
    // Clears the flag as it reads it, so one request starts one routine.
    if (std::exchange(m_FitSize, false))
        StartRoutine(Fit());
}

Routine TextureFitScreen::Fit() {
    co_await EndOfFrame();
    const int axis = m_FitWidth ? 0 : 1;
    // A reference of 0 would divide by zero. A width of 1500 against a reference of 1000 gives 1.5
    // times the reference scale on each axis.
    if (m_TextureTransform && m_RefScreenSize[axis] > 0)
        m_TextureTransform->SetLocalScale(m_RefTransformSize * (Screen::Size()[axis] / m_RefScreenSize[axis]));
}

} // namespace spire
