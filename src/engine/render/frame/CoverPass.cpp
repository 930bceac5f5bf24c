/*
 * Runs a fragment body over the whole target, with corners computed from the vertex index instead
 * of read from a buffer.
 */
#include "engine/render/frame/CoverPass.h"

#include "engine/render/gpu/VertexBuffer.h"

namespace spire {
namespace {

constexpr const char* kVertex = R"(
out vec2 vUv;
void main() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(vUv * 2.0 - 1.0, 0, 1);
}
)";

constexpr const char* kFragmentStart = R"(
uniform sampler2D uInput0, uInput1, uInput2, uInput3, uInput4;
uniform vec4 uParameter;
in vec2 vUv;
out vec4 oColor;
void main() {
)";

} // namespace

CoverPass::CoverPass(std::string name, std::string_view body, bool writesDepth)
    : m_Program(std::move(name), kVertex, kFragmentStart + std::string(body) + "}"), m_WritesDepth(writesDepth) {}

void CoverPass::Draw(BlendMode blend, Vec4 parameter) {
    if (!m_Program.Use())
        return;
    // GL writes no depth while the depth test is off, so both go together.
    DrawState{.blend = blend, .depthTest = m_WritesDepth, .depthWrite = m_WritesDepth}.Apply();
    // `uInput0` needs no call, as a sampler starts at unit 0.
    m_Program.SetTextureUnit("uInput1", 1);
    m_Program.SetTextureUnit("uInput2", 2);
    m_Program.SetTextureUnit("uInput3", 3);
    m_Program.SetTextureUnit("uInput4", 4);
    m_Program.Set("uParameter", parameter);
    VertexBuffer::DrawCover();
}

} // namespace spire
