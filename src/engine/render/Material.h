// A shader with values for its properties. Copy one to change it for one user alone.
#pragma once

#include "engine/render/Shader.h"

namespace spire {

class Material : public Asset {
public:
    static constexpr std::string_view kKind = "material";

    static constexpr std::string_view kColor = "_Color";
    static constexpr std::string_view kMainTexture = "_MainTex";

    // Starts with the shader's defaults. The shader must not be null.
    explicit Material(std::shared_ptr<Shader> shader);

    static std::shared_ptr<Material> Load(const AssetSource& source);

    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

    const std::shared_ptr<Shader>& GetShader() const { return m_Shader; }
    // Keeps the properties, the keywords and the blend state.
    void SetShader(std::shared_ptr<Shader> shader) { m_Shader = std::move(shader); }

    bool HasProperty(std::string_view name) const { return Find(name); }
    // A missing property reads as zero, as white or as null.
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Vec4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name = kColor) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name = kMainTexture) const;
    Vec2 GetTextureOffset(std::string_view name) const;

    void SetFloat(std::string_view name, float value) { SetVector(name, Vec4(value)); }
    void SetVector(std::string_view name, Vec4 value) { m_Settings.FindOrAdd(name).value = value; }
    void SetColor(std::string_view name, Color color) { SetVector(name, color.ToVec4()); }
    void SetColor(Color color) { SetColor(kColor, color); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    void SetTextureOffset(std::string_view name, Vec2 offset);

    bool HasKeyword(std::string_view keyword) const;
    void SetKeyword(std::string_view keyword, bool on);

    const DrawState& State() const { return m_Settings.state; }
    void SetBlend(BlendMode blend, bool depthWrite);
    int RenderQueue() const { return m_Settings.queue; }
    // -1 is the shader's own.
    void SetRenderQueue(int queue) { m_Settings.queue = queue < 0 ? m_Shader->Defaults().queue : queue; }

    // Whether the two differ in nothing but "_Color", which meshes take per instance.
    bool BatchesWith(const Material& other) const;

    // Uses the program, and sets the draw state and every uniform whose name begins with "_". Textures take the
    // units from `firstUnit` on. Null when the shader does not compile.
    Program* Use(std::string_view pass = "", int firstUnit = 0) const;

private:
    const ShaderProperty* Find(std::string_view name) const;
    void SetUniform(const Program::Uniform& uniform, int& unit) const;

    std::shared_ptr<Shader> m_Shader;
    ShaderSettings m_Settings;
};

} // namespace spire
