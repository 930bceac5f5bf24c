/*
 * Answers with the colours of the first running light, and with a direction taken from its
 * object's transform at each call.
 */
#include "engine/render/Sunlight.h"

#include "engine/scene/Fields.h"

namespace spire {
namespace {

const RegisterComponent<Sunlight> s_Sunlight("Sunlight");

} // namespace

Lighting Sunlight::Current() {
    if (RunningList<Sunlight>::All().empty())
        return {};
    const Sunlight& light = *RunningList<Sunlight>::All().front();
    Lighting lighting = light.m_Lighting;
    // Light that shines straight down, along (0, -1, 0), has its sun at (0, 1, 0).
    lighting.toSun = -light.GetTransform().Forward();
    return lighting;
}

void Sunlight::Describe(Fields& fields) {
    fields("sun", m_Lighting.sun);
    fields("sky", m_Lighting.sky);
    fields("ground", m_Lighting.ground);
}

} // namespace spire
