/*
 * Holds a grey flag and applies it to the graphic through RenderAPI; with no graphic set, only the
 * flag changes.
 */
#include "ui/behaviours/UIGray.h"

#include "engine/scene/Fields.h"
#include "ui/facade/RenderAPI.h"

namespace spire {
namespace {

const RegisterComponent<UIGray> s_UIGray("UIGray");

} // namespace

void UIGray::SetGray(bool gray) {
    m_Gray = gray;
    if (m_Graphics)
        RenderAPI::SetGray(m_Graphics.Get(), gray);
}

void UIGray::Describe(Fields& fields) {
    fields("graphic", m_Graphics);
    fields("gray", m_Gray);
}

} // namespace spire
