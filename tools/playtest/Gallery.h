// A picture of every window of the game, and what is wrong with each.
#pragma once

#include "engine/core/Result.h"

#include <ostream>
#include <string>

namespace spire {

class Script;

// Enters the game, fills the save as in a game well under way, and opens every window class in turn, leaving
// `folder/<class>.png`. Fails, listing them, when a text overflows its box, a glyph or text id is missing, an image
// that has lost its picture shows a white rectangle, a large panel shows nothing, an error is logged, a control lies
// off the screen, or two controls partly cover each other.
Status RunGallery(Script& script, const std::string& folder);

// Enters as the gallery does, opens every window class once, then opens and closes them in turn `openings` times, each
// drawn once, with the battle behind them paused. Prints one line of JSON with the resident memory and the live scene
// objects and components before and after the openings, and fails when either grew.
Status RunWindowCycle(Script& script, int openings, std::ostream& out);

} // namespace spire
