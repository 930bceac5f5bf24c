// The shared effects that towers, the mover and the merger show by name.
#pragma once

#include "engine/core/Guard.h"

#include <functional>
#include <string>

namespace spire {

class SceneObject;

// Asks for the effect and hands it to `place` while `owner` lives; one that comes later is destroyed at once, so
// that no looping effect outlives its tower or its battle.
void ShowEffect(const std::string& name, Guard owner, std::function<void(SceneObject& effect)> place);

} // namespace spire
