/*
 * Writes item counts into a text control and builds level and quantity labels.
 */
#include "ui/windows/UITools.h"

#include "engine/core/Format.h"
#include "framework/util/NumberExtension.h"
#include "ui/facade/RenderAPI.h"

namespace spire {

void UITools::SetUseItemCount(Text* t, int64_t hasCount, int64_t useCount, bool testEnough, bool showUse) {
    const std::string need = NumberExtension::ToLargeNum(useCount);
    std::string text = showUse ? NumberExtension::ToLargeNum(hasCount) : need;
    // Have 3, need 5: the 3 turns red and the /5 stays plain; without showUse the 5 itself turns
    // red, as text is then the need.
    if (testEnough && hasCount < useCount)
        text = "<color=#ff0000>" + text + "</color>";
    RenderAPI::SetText(t, showUse ? text + "/" + need : text);
}

std::string UITools::LevelText(int64_t level) {
    return Format("Lv.{0}", level);
}

std::string UITools::TimesText(int64_t count) {
    return Format("x{0}", count);
}

std::string UITools::TimesText(std::string_view count) {
    return Format("x{0}", count);
}

} // namespace spire
