// What a player may be called.
#pragma once

#include <string_view>

namespace spire {

// Fit to be shown to other players: short, well-formed UTF-8 without invisible characters or text markup.
bool IsShowableName(std::string_view name);

// Fit to be chosen: showable, 3 to 24 bytes long, and without a blank at either end.
bool IsChoosableName(std::string_view name);

} // namespace spire
