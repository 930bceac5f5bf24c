// The pictures and short texts that stand for an item wherever it is shown.
#pragma once

#include "ui/windows/UIAbstract.h"

namespace spire::ItemLooks {

inline const std::string kCardAtlas = "texture_set/tower_main.jpg";
inline const std::string kChipAtlas = "texture_set/tower_pop.jpg";
inline const std::string kTechAtlas = "texture_set/keji.jpg";

// `bundle` is a row's `t_icon`.
void SetIcon(UIAbstract& win, Graphic* image, const std::string& bundle);
// The face of a card, in the colour of a quality.
void SetQuality(UIAbstract& win, Graphic* image, int quality);
// The mark of a piece's `t_child_type`.
void SetKindMark(UIAbstract& win, Graphic* image, int childType);

// "x3", and nothing for none.
std::string CountText(int count);
// How full a bar is.
float Share(double have, double need);

} // namespace spire::ItemLooks
