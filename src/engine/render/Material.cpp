/*
 * Gives a shader its values and puts them on the GPU. A material begins with a copy of the
 * shader's defaults, which `Load` and the setters change; the getters look in its own settings
 * first and then in the shader's, through `Find`. `Use` picks the shader variant for the keywords
 * and the pass, applies the draw state and sends the uniforms one by one through `SetUniform`.
 */
#include "engine/render/Material.h"

#include "engine/scene/Fields.h"

#include <algorithm>

namespace spire {
namespace {

const RegisterAsset<Material> s_Material;

// Scale in x and y, offset in z and w.
constexpr Vec4 kWholeTexture{1, 1, 0, 0};
constexpr std::string_view kScaleAndOffset = "_ST";

} // namespace

// `m_Shader` is declared before `m_Settings` and so is set first; the other order would read the
// defaults through an unset pointer.
Material::Material(std::shared_ptr<Shader> shader) : m_Shader(std::move(shader)), m_Settings(m_Shader->Defaults()) {
    SetName(m_Shader->Name());
}

std::shared_ptr<Material> Material::Load(const AssetSource& source) {
    const Element element = source.Xml();
    auto material = std::make_shared<Material>(ReadShaderAttribute(element, "shader", &source.bundle));
    material->SetName(element.Get("name", ""));
    material->m_Settings.Read(element, &source.bundle);
    return material;
}

Vec4 Material::GetVector(std::string_view name) const {
    const ShaderProperty* property = Find(name);
    return property ? property->value : Vec4();
}

Color Material::GetColor(std::string_view name) const {
    const ShaderProperty* property = Find(name);
    return property ? Color{property->value.r, property->value.g, property->value.b, property->value.a} : kWhite;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    const ShaderProperty* property = Find(name);
    return property ? property->texture : nullptr;
}

Vec2 Material::GetTextureOffset(std::string_view name) const {
    const Vec4 value = GetVector(name);
    return {value.z, value.w};
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    // A new property starts at full scale; with a scale of zero the whole surface would show one
    // texel.
    m_Settings.FindOrAdd(name, kWholeTexture).texture = std::move(texture);
}

void Material::SetTextureOffset(std::string_view name, Vec2 offset) {
    Vec4& value = m_Settings.FindOrAdd(name, kWholeTexture).value;
    value = {Vec2(value), offset};
}

bool Material::HasKeyword(std::string_view keyword) const {
    return std::ranges::count(m_Settings.keywords, keyword) != 0;
}

// A keyword is held once at most, and in the order of setting, which `BatchesWith` compares too.
void Material::SetKeyword(std::string_view keyword, bool on) {
    if (!on)
        std::erase(m_Settings.keywords, keyword);
    else if (!HasKeyword(keyword))
        m_Settings.keywords.emplace_back(keyword);
}

void Material::SetBlend(BlendMode blend, bool depthWrite) {
    m_Settings.state.blend = blend;
    m_Settings.state.depthWrite = depthWrite;
}

bool Material::BatchesWith(const Material& other) const {
    const ShaderSettings &mine = m_Settings, &theirs = other.m_Settings;
    // Both must have the colour: a material without "_Color" does not batch with one that has it.
    const auto alike = [](const ShaderProperty& a, const ShaderProperty& b) {
        return a == b || (a.name == kColor && b.name == kColor);
    };
    return this == &other ||
           (m_Shader == other.m_Shader && mine.state == theirs.state && mine.queue == theirs.queue &&
            mine.keywords == theirs.keywords && std::ranges::equal(mine.properties, theirs.properties, alike));
}

Program* Material::Use(std::string_view pass, int firstUnit) const {
    Program& program = m_Shader->Variant(m_Settings.keywords, pass);
    // OpenGL sets uniforms on the program in use, so this comes first.
    if (!program.Use())
        return nullptr;
    m_Settings.state.Apply();
    // `firstUnit` goes by reference and moves on with each texture: from 2, two textures take 2
    // and 3. Uniforms without the "_" are left alone.
    for (const Program::Uniform& uniform : program.Uniforms()) {
        if (uniform.name.starts_with('_'))
            SetUniform(uniform, firstUnit);
    }
    return &program;
}

const ShaderProperty* Material::Find(std::string_view name) const {
    const ShaderProperty* own = m_Settings.Find(name);
    // After `SetShader` the new shader may have properties that this material never held.
    return own ? own : m_Shader->Defaults().Find(name);
}

void Material::SetUniform(const Program::Uniform& uniform, int& unit) const {
    const std::string_view name = uniform.name;
    if (uniform.IsTexture()) {
        const ShaderProperty* property = Find(name);
        // A texture that is moved or scaled would otherwise smear its edge.
        const bool repeats = property && property->value != kWholeTexture;
        (property && property->texture ? property->texture : Texture::White())->Bind(unit, repeats);
        uniform.Set(Vec4(static_cast<float>(unit++)));
    } else if (name.ends_with(kScaleAndOffset)) {
        // "_MainTex_ST" takes the scale and offset kept in the value of "_MainTex".
        const ShaderProperty* property = Find(name.substr(0, name.size() - kScaleAndOffset.size()));
        uniform.Set(property ? property->value : kWholeTexture);
    } else {
        uniform.Set(GetVector(name));
    }
}

} // namespace spire
