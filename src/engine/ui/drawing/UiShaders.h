// The built-in shaders for graphics. A graphic's material must be of one of them, or of a shader based on one.
#pragma once

#include "engine/render/Material.h"

namespace spire {

struct Brush;

namespace UiShaders {

inline constexpr std::string_view kDefault = "UI/Default";
inline constexpr std::string_view kGray = "UI/Gray";
// Leaves a soft-edged hole at "_Center", in the graphic's own space. "_RoundMode" 1 makes it an ellipse of "_Width"
// and "_Height"; any other makes it a circle of "_Radius".
inline constexpr std::string_view kHole = "UI/Hole";

// Sets everything up to draw with the brush. False when its shader does not compile.
bool Use(const Brush& brush);

} // namespace UiShaders
} // namespace spire
