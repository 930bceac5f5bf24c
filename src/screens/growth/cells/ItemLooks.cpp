/*
 * Builds the sprite names, count texts and bar shares that the cells and piece windows have in
 * common.
 */
#include "screens/growth/cells/ItemLooks.h"

#include "engine/core/Format.h"
#include "framework/util/Tool.h"
#include "ui/windows/UITools.h"

namespace spire::ItemLooks {

void SetIcon(UIAbstract& win, Graphic* image, const std::string& bundle) {
    win.SetImage(image, bundle, Tool::GetAssetName(bundle));
}

void SetQuality(UIAbstract& win, Graphic* image, int quality) {
    win.SetImage(image, kCardAtlas, Format("q{0}", quality));
}

void SetKindMark(UIAbstract& win, Graphic* image, int childType) {
    win.SetImage(image, kChipAtlas, Format("pieces_type{0}", childType));
}

std::string CountText(int count) {
    return count > 0 ? UITools::TimesText(count) : "";
}

// A need of zero or less counts as met and gives 1. The result has no upper limit: 30 held of 20
// needed gives 1.5.
float Share(double have, double need) {
    return need > 0 ? static_cast<float>(have / need) : 1;
}

} // namespace spire::ItemLooks
