/*
 * Builds shaders from XML or built-in text, finds them by name and compiles a program at the first
 * use of each combination of keywords and pass. The defines of a shader's own keywords are put
 * into its text when it is made; those of a variant go in front when it is compiled. The known
 * list does not own its shaders, so a name is found only while something else holds the shader.
 */
#include "engine/render/Shader.h"

#include "engine/scene/Fields.h"

namespace spire {
namespace {

const RegisterAsset<Shader> s_Shader;

// A static inside a function is made at the first call, so static objects in other source files
// can register shaders at start-up, whatever the order.
std::vector<std::weak_ptr<Shader>>& KnownShaders() {
    static std::vector<std::weak_ptr<Shader>> s_Known;
    return s_Known;
}

std::shared_ptr<Shader> MakeKnown(Shader shader) {
    std::erase_if(KnownShaders(), [](const auto& known) { return known.expired(); });
    auto shared = std::make_shared<Shader>(std::move(shader));
    KnownShaders().push_back(shared);
    return shared;
}

std::string Defines(const std::vector<std::string>& keywords) {
    std::string lines;
    for (const std::string& keyword : keywords)
        lines += "#define " + keyword + "\n";
    return lines;
}

} // namespace

Shader::Shader(std::string name, std::string vertex, std::string fragment, ShaderSettings defaults)
    : m_Vertex(std::move(vertex)), m_Fragment(std::move(fragment)), m_Defaults(std::move(defaults)) {
    SetName(std::move(name));
    // These belong to the source, so they do not stay with a material that changes its shader.
    const std::string defines = Defines(std::exchange(m_Defaults.keywords, {}));
    m_Vertex.insert(0, defines);
    m_Fragment.insert(0, defines);
}

std::shared_ptr<Shader> Shader::Load(const AssetSource& source) {
    const Element element = source.Xml();
    const auto base = element.Find("base") ? ReadShaderAttribute(element, "base", &source.bundle) : nullptr;
    // A stage's own text wins over the base's. Inherited text already carries the defines of the
    // base, whose keyword list the constructor emptied, so they are not added twice.
    const auto stage = [&](std::string_view name, std::string Shader::*inherited) {
        const Element* own = element.FindChild(name);
        if (!own && !base)
            throw element.Error("a shader needs a <{0}> or a base", name);
        return own ? own->text : (*base).*inherited;
    };
    ShaderSettings defaults = base ? base->m_Defaults : ShaderSettings();
    defaults.Read(element, &source.bundle);
    return MakeKnown({element.Get("title", element.Get("name", "")), stage("vertex", &Shader::m_Vertex),
                      stage("fragment", &Shader::m_Fragment), std::move(defaults)});
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    // Of two living shaders with one name, the one registered first is returned.
    for (const auto& known : KnownShaders()) {
        if (auto shader = known.lock(); shader && shader->Name() == name)
            return shader;
    }
    return nullptr;
}

std::shared_ptr<Shader> Shader::AddBuiltIn(Shader shader) {
    return MakeKnown(std::move(shader));
}

Program& Shader::Variant(const std::vector<std::string>& keywords, std::string_view pass) {
    for (const Compiled& variant : m_Variants) {
        // Keywords are compared in order, so the same set in another order compiles a second
        // program.
        if (variant.keywords == keywords && variant.pass == pass)
            return *variant.program;
    }
    const std::string defines = Defines(keywords) + (pass.empty() ? "" : Defines({std::string(pass)}));
    m_Variants.push_back(
        {keywords, std::string(pass), std::make_unique<Program>(Name(), defines + m_Vertex, defines + m_Fragment)});
    // The program lives behind its own pointer, so the reference stays valid when m_Variants
    // grows.
    return *m_Variants.back().program;
}

std::shared_ptr<Shader> ReadShaderAttribute(const Element& element, std::string_view attribute, Bundle* bundle) {
    const std::string& text = element.Require(attribute);
    auto shader = text.starts_with('@') ? ReadAttribute(element, attribute, std::shared_ptr<Shader>(), {bundle})
                                        : Shader::Find(text);
    if (!shader)
        throw element.Error("there is no built-in shader \"{0}\"", text);
    return shader;
}

} // namespace spire
