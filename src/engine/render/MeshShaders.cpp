/*
 * Holds the GLSL for meshes and registers the lit and the unlit shader while static objects are
 * set up. Both use one vertex shader; the lighting functions are joined to it and to the lit
 * fragment shader, so that light can be worked out in either stage. Keywords choose the branches
 * when a variant is compiled. The strings are built from one another in the order they stand, and
 * the registrations read them, so each must come after what it uses.
 */
#include "engine/render/MeshShaders.h"

#include "engine/render/Material.h"

namespace spire {

namespace {

// How a surface is lit. The pass VERTEX_LIGHT works it out at the corners of the triangles and blends it across them,
// which on a software rasteriser makes a pixel much cheaper. A flat face comes out the same either way, since its
// normal, the sun and the eye are the same all over it.
const std::string kLight = R"(
uniform vec3 uToSun, uToEye, uHalfway, uSunColor, uSkyColor, uGroundColor;

// Of the sky and the ground, and of the sun as far as `sun` reaches.
vec3 Light(vec3 normal, float sun, float sky) {
    vec3 light = mix(uGroundColor, uSkyColor, normal.y * 0.5 + 0.5) * sky;
    return light + uSunColor * sun * clamp(dot(normal, uToSun) * 1.1 + 0.1, 0.0, 1.0);
}

// The highlight and the rim, which take a glossy surface towards white.
float Shine(vec3 normal, float sun) {
    float edge = 1.0 - max(dot(normal, uToEye), 0.0);
    return smoothstep(0.93, 0.995, dot(normal, uHalfway)) * 0.5 * sun + edge * edge * edge * 0.4;
}
)";

} // namespace

// The columns of aWorld hold the rows of the world matrix, which is why the vector stands on the
// left: the row (1, 0, 0, 5) takes the position (2, 0, 0) to x = 2 + 5 = 7. It fills locations 5
// to 7, so the tint comes at 8. The w of 0 keeps the translation out of the normal. vLit takes sun
// and sky at full reach, so it holds no shadows.
const std::string kMeshVertexShader = kLight + R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aFinish;
layout(location = 4) in vec2 aUv;
layout(location = 5) in mat3x4 aWorld;
layout(location = 8) in vec4 aTint;
uniform mat4 uViewProjection;
uniform vec4 _MainTex_ST;
out vec3 vWorld;
out vec4 vNormalGloss;
out vec4 vColor;
out vec3 vUvGlow;
// The colour lit, for VERTEX_LIGHT. Unread, it costs nothing.
out vec3 vLit;

void main() {
    vWorld = vec4(aPosition, 1) * aWorld;
    vNormalGloss = vec4(normalize(vec4(aNormal, 0) * aWorld), aFinish.x);
    vColor = aColor * aTint;
    vUvGlow = vec3(aUv * _MainTex_ST.xy + _MainTex_ST.zw, aFinish.y);
    vLit = vColor.rgb * mix(Light(vNormalGloss.xyz, 1.0, 1.0), vec3(1), vUvGlow.z);
    vLit = mix(vLit, vec3(1), Shine(vNormalGloss.xyz, 1.0) * vNormalGloss.w);
    gl_Position = uViewProjection * vec4(vWorld, 1);
}
)";

namespace {

// With the keyword CLIP_RECT only what lies inside a rectangle of the world's x-y plane is drawn.
const std::string kFragmentStart = R"(
in vec3 vWorld;
in vec4 vNormalGloss;
in vec4 vColor;
in vec3 vUvGlow;
in vec3 vLit;
out vec4 oColor;
uniform float _MinX, _MinY, _MaxX, _MaxY;

void Clip() {
#ifdef CLIP_RECT
    if (vWorld.x < _MinX || vWorld.y < _MinY || vWorld.x > _MaxX || vWorld.y > _MaxY)
        discard;
#endif
}
)";

// Reach takes ten samples, each turned about 137.5 degrees from the last. The square root spreads
// them evenly by area, from sqrt(0.05) = 0.22 of the radius to sqrt(0.95) = 0.97, and `spin` turns
// the pattern differently from pixel to pixel. `unit` converts world lengths to depth map
// coordinates. The points are moved along the normal so that a surface does not shadow itself.
// SCENERY reads `sun`, which is declared only without VERTEX_LIGHT, so the two cannot be combined.
// Without SCENERY the colour leaves multiplied by its alpha.
const std::string kLitFragment = kFragmentStart + kLight + R"(

#ifdef SCENERY
uniform highp sampler2DShadow uSunDepth, uSkyDepth;
uniform mat4 uSunMatrix, uSkyMatrix;

// The share of a disc about `point` that a light reaches. `rise` lifts the disc's rim towards the light.
float Reach(highp sampler2DShadow depth, mat4 matrix, vec3 point, float radius, float rise) {
    const int taps = 10;
    vec3 centre = (matrix * vec4(point, 1)).xyz * 0.5 + 0.5;
    mat4 rows = transpose(matrix);
    vec3 unit = vec3(length(rows[0].xyz), length(rows[1].xyz), length(rows[2].xyz)) * 0.5;
    float spin = 6.2832 * fract(52.9829 * fract(dot(gl_FragCoord.xy, vec2(0.06711, 0.00584))));
    vec2 way = vec2(cos(spin), sin(spin));
    float sum = 0.0;
    for (int i = 0; i < taps; ++i) {
        way = mat2(-0.7374, 0.6755, -0.6755, -0.7374) * way;
        sum += texture(depth, centre + vec3(way, -rise) * unit * radius * sqrt((float(i) + 0.5) / float(taps)));
    }
    return sum / float(taps);
}
#endif

void main() {
    Clip();
#ifdef VERTEX_LIGHT
    vec3 color = vLit;
#else
    vec3 normal = normalize(vNormalGloss.xyz);
    float sun = 1.0, sky = 1.0;
#ifdef SCENERY
    sun = Reach(uSunDepth, uSunMatrix, vWorld + normal * 0.04, 0.09, 0.8);
    sky = mix(0.62, 1.0, Reach(uSkyDepth, uSkyMatrix, vWorld + normal * vec3(0.3, 0.03, 0.3), 0.45, 0.4));
#endif
    vec3 color = vColor.rgb * mix(Light(normal, sun, sky), vec3(1), vUvGlow.z);
    color = mix(color, vec3(1), Shine(normal, sun) * vNormalGloss.w);
#endif
#ifdef SCENERY
    // Alpha tells the shadows of moving things where there is sunlight left to take away.
    oColor = vec4(color, sun * (1.0 - vUvGlow.z));
#else
    oColor = vec4(color * vColor.a, vColor.a);
#endif
}
)";

// TEXTURED multiplies by _MainTex. DISC cuts a quad to a soft disc, or with _Hole to a ring.
const std::string kUnlitFragment = kFragmentStart + R"(
uniform sampler2D _MainTex;
uniform float _Softness, _Hole;

void main() {
    Clip();
    oColor = vec4(vColor.rgb * vColor.a, vColor.a);
#ifdef TEXTURED
    oColor *= texture(_MainTex, vUvGlow.xy);
#endif
#ifdef DISC
    float radius = length(vUvGlow.xy * 2.0 - 1.0), soft = max(_Softness, 0.01);
    oColor *= (1.0 - smoothstep(1.0 - soft, 1.0, radius)) * smoothstep(_Hole - soft, _Hole, radius);
#endif
}
)";

std::shared_ptr<Shader> AddMeshShader(std::string_view name, const std::string& fragment, BlendMode blend) {
    // Only opaque meshes lose their back faces; blended ones, such as flat particles, show from
    // both sides.
    ShaderSettings defaults{.state = {.depthTest = true, .cullBack = blend == BlendMode::Opaque}};
    defaults.SetBlend(blend);
    defaults.FindOrAdd(Material::kColor, Vec4(1));
    return Shader::AddBuiltIn({std::string(name), kMeshVertexShader, fragment, std::move(defaults)});
}

// The list of known shaders holds weak pointers, so these two constants are what keeps the
// built-in shaders alive for Shader::Find.
const auto s_Lit = AddMeshShader(Shader::kLit, kLitFragment, BlendMode::Opaque);
const auto s_Unlit = AddMeshShader(Shader::kUnlit, kUnlitFragment, BlendMode::Alpha);

} // namespace
} // namespace spire
