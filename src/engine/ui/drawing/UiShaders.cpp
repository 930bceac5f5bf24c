/*
 * Registers three shaders that share one source and differ by keyword, and readies the one a brush
 * asks for. The brush's kind picks the pass, which decides how the texture is read, while its
 * material picks the effect laid over that.
 */
#include "engine/ui/drawing/UiShaders.h"

#include "engine/ui/drawing/Batcher.h"

namespace spire::UiShaders {
namespace {

constexpr const char* kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aLocal;
layout(location = 3) in vec2 aEdge;
layout(location = 4) in vec4 aColor;
out vec2 vUv, vLocal;
flat out vec2 vEdge;
flat out vec4 vColor;

void main() {
    gl_Position = vec4(aPosition, 0, 1);
    vUv = aUv;
    vLocal = aLocal;
    vEdge = aEdge;
    vColor = aColor;
}
)";

// Colours are premultiplied, so coverage scales all four channels. The hole's distance is 0 at the
// rim and grows outward, and the colour fades in over 18 units: with a radius of 100, a point 109
// from the centre gives 0.09 * 100 = 9, which is half strength. The lower limit on the radii
// prevents a division by zero.
constexpr const char* kFragment = R"(
uniform sampler2D uPicture;
uniform vec4 _Center;
uniform float _Width, _Height, _Radius, _RoundMode;
in vec2 vUv, vLocal;
flat in vec2 vEdge;
flat in vec4 vColor;
out vec4 oColor;

void main() {
    vec4 color = vColor;
#if defined(PICTURE)
    // Leans to the larger mipmap, since a magnified one looks blurred.
    color *= texture(uPicture, vUv, -0.4);
#elif defined(GLYPHS)
    color *= clamp(texture(uPicture, vUv).a * vEdge.x + vEdge.y, 0.0, 1.0);
#endif
#if defined(GRAY)
    color.rgb = dot(color.rgb, vec3(0.3, 0.59, 0.11)) * vec3(0.86, 0.88, 0.95);
#elif defined(HOLE)
    vec2 radii = max(_RoundMode == 1.0 ? vec2(_Width, _Height) * 0.5 : vec2(_Radius), 0.001);
    color *= smoothstep(0.0, 18.0, (length((vLocal - _Center.xy) / radii) - 1.0) * min(radii.x, radii.y));
#endif
    oColor = color;
}
)";

std::shared_ptr<Shader> Add(std::string_view name, std::vector<std::string> keywords) {
    return Shader::AddBuiltIn({std::string(name), kVertex, kFragment, {.keywords = std::move(keywords)}});
}

const Material s_Default(Add(kDefault, {}));
const auto s_Gray = Add(kGray, {"GRAY"});
const auto s_Hole = Add(kHole, {"HOLE"});

} // namespace

bool Use(const Brush& brush) {
    // Indexed by Brush::Kind, so the order must match that enum.
    constexpr std::string_view kPasses[] = {"SOLID", "PICTURE", "GLYPHS"};
    if (!(brush.material ? *brush.material : s_Default).Use(kPasses[static_cast<int>(brush.kind)], 1))
        return false;
    // Unit 0 is for the picture or the glyph atlas; a solid brush has no texture to bind.
    if (brush.texture)
        brush.texture->Bind(0, brush.repeats);
    return true;
}

} // namespace spire::UiShaders
