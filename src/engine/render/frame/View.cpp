/*
 * Hands the camera and light to a program as uniforms; one forward direction serves the whole
 * view, so toSun minus forward gives the halfway vector.
 */
#include "engine/render/frame/View.h"

#include "engine/render/gpu/Program.h"

namespace spire {

void View::Apply(const Program& program) const {
    program.Set("uViewProjection", viewProjection);
    program.Set("uToEye", -forward);
    program.Set("uToSun", lighting.toSun);
    program.Set("uHalfway", Normalized(lighting.toSun - forward));
    program.Set("uSunColor", lighting.sun);
    program.Set("uSkyColor", lighting.sky);
    program.Set("uGroundColor", lighting.ground);
}

} // namespace spire
