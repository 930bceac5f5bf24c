// Lends its object to routines that have none of their own: `com.StartRoutine(CoroutineCom::InSequence(...))`.
#pragma once

#include "engine/scene/Component.h"

namespace spire {

class CoroutineCom : public Component {
public:
    // Each starts when the one before it has finished.
    static Routine InSequence(std::vector<Routine> routines);
};

} // namespace spire
