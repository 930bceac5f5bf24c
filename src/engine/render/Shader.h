// GLSL source under a name, compiled once for each set of keywords that it is used with.
#pragma once

#include "engine/render/ShaderSettings.h"
#include "engine/render/gpu/Program.h"

namespace spire {

class Shader : public Asset {
public:
    static constexpr std::string_view kKind = "shader";

    // The built-in shaders for meshes and particles.
    static constexpr std::string_view kLit = "Lit";
    static constexpr std::string_view kUnlit = "Unlit";

    // The fragment stage writes premultiplied colour.
    Shader(std::string name, std::string vertex, std::string fragment, ShaderSettings defaults = {});

    static std::shared_ptr<Shader> Load(const AssetSource& source);

    // A built-in shader, or a loaded one that something still holds. Null without one.
    static std::shared_ptr<Shader> Find(std::string_view name);
    // For a constant beside the source: `const auto s_Gray = Shader::AddBuiltIn({"Gray", kVertex, kFragment});`
    static std::shared_ptr<Shader> AddBuiltIn(Shader shader);

    const ShaderSettings& Defaults() const { return m_Defaults; }

    // The program with the shader's own keywords, these, and `pass` unless that is empty.
    Program& Variant(const std::vector<std::string>& keywords = {}, std::string_view pass = "");

private:
    struct Compiled {
        std::vector<std::string> keywords;
        std::string pass;
        std::unique_ptr<Program> program;
    };

    std::string m_Vertex, m_Fragment;
    ShaderSettings m_Defaults;
    std::vector<Compiled> m_Variants;
};

// A built-in shader's name, or a reference to a shader asset. Throws a `Failure` that names the element.
std::shared_ptr<Shader> ReadShaderAttribute(const Element& element, std::string_view attribute, Bundle* bundle);

} // namespace spire
