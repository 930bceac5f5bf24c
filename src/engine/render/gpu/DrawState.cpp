/*
 * Sets blending, depth and culling in full on each call, so none of these carries over from an
 * earlier draw.
 */
#include "engine/render/gpu/DrawState.h"

#include <epoxy/gl.h>

namespace spire {
namespace {

void Switch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

} // namespace

void DrawState::Apply() const {
    Switch(GL_BLEND, blend != BlendMode::Opaque);
    // Additive keeps the target's alpha: source times zero plus target times one.
    if (blend == BlendMode::Additive)
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Switch(GL_DEPTH_TEST, depthTest);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(depthWrite);
    Switch(GL_CULL_FACE, cullBack);
    glFrontFace(GL_CW);
}

} // namespace spire
