/*
 * Intersects the inherited clip with the upright bounds of its rectangle, so nested masks narrow
 * it further.
 */
#include "engine/ui/canvas/Mask.h"

namespace spire {
namespace {

const RegisterComponent<Mask> s_Mask("Mask");

} // namespace

bool Mask::Affect(CanvasContext& context) const {
    if (GetRect())
        context.clip = context.clip.Intersection(context.BoundsOf(*GetRect()));
    return true;
}

} // namespace spire
