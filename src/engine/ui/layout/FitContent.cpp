/*
 * Takes the preferred size from the Measurable on the same object and caps it at a maximum.
 */
#include "engine/ui/layout/FitContent.h"

#include "engine/scene/Fields.h"

namespace spire {
namespace {

const RegisterComponent<FitContent> s_FitContent("FitContent");

} // namespace

void FitContent::Describe(Fields& fields) {
    fields("width", m_Width);
    fields("height", m_Height);
    fields("max", m_MaxSize);
}

void FitContent::Arrange(RectTransform& rect) {
    Measurable* content = GetComponent<Measurable>();
    // Width goes first, because a text works out its preferred height from the width it has by
    // then.
    if (content && m_Width)
        rect.SetSize({std::min(content->PreferredWidth(), m_MaxSize.x), rect.Size().y});
    if (content && m_Height)
        rect.SetSize({rect.Size().x, std::min(content->PreferredHeight(), m_MaxSize.y)});
}

} // namespace spire
