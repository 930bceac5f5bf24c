/*
 * Reads the settings that a shader and a material share, and finds properties by name in a plain
 * list. `Read` works on top of what the object already holds: a missing attribute leaves the
 * earlier state or queue, keywords are appended, and a property of a known name is replaced whole.
 */
#include "engine/render/ShaderSettings.h"

#include "engine/scene/Fields.h"

#include <algorithm>

namespace spire {
namespace {

ShaderProperty ReadProperty(const Element& element, Bundle* bundle) {
    ShaderProperty property{element.Require("name")};
    if (element.name == "color") {
        property.value = ReadAttribute(element, "value", kWhite).ToVec4();
    } else if (element.name == "float" || element.name == "vector") {
        property.value = ReadAttribute(element, "value", Vec4());
    } else if (element.name == "texture") {
        // Without attributes this is (1, 1, 0, 0), which leaves the texture's coordinates as they
        // are.
        property.value = {ReadAttribute(element, "scale", Vec2(1)), ReadAttribute(element, "offset", Vec2())};
        property.texture = ReadAttribute(element, "value", property.texture, {bundle});
    } else {
        throw element.Error("a property is a <float>, a <vector>, a <color> or a <texture>");
    }
    return property;
}

} // namespace

const ShaderProperty* ShaderSettings::Find(std::string_view name) const {
    const auto found = std::ranges::find(properties, name, &ShaderProperty::name);
    return found == properties.end() ? nullptr : &*found;
}

// `initial` counts only for a new property. The reference may dangle once another property is
// added, as the vector may move.
ShaderProperty& ShaderSettings::FindOrAdd(std::string_view name, Vec4 initial) {
    const auto found = std::ranges::find(properties, name, &ShaderProperty::name);
    return found != properties.end() ? *found : properties.emplace_back(ShaderProperty{std::string(name), initial});
}

void ShaderSettings::SetBlend(BlendMode blend) {
    state.blend = blend;
    state.depthWrite = blend == BlendMode::Opaque;
    queue = state.depthWrite ? kOpaqueQueue : kTransparentQueue;
}

void ShaderSettings::Read(const Element& element, Bundle* bundle) {
    // Blend goes first because it also sets depth writing and the queue, which the attributes
    // below may then override. Without the attribute it must not run, or it would reset a queue
    // that was set earlier.
    if (element.Find("blend"))
        SetBlend(ReadAttribute(element, "blend", state.blend));
    state.depthTest = ReadAttribute(element, "depthTest", state.depthTest);
    state.depthWrite = ReadAttribute(element, "depthWrite", state.depthWrite);
    state.cullBack = ReadAttribute(element, "cullBack", state.cullBack);
    queue = ReadAttribute(element, "queue", queue);
    for (std::string& keyword : ReadAttribute(element, "keywords", std::vector<std::string>()))
        keywords.push_back(std::move(keyword));
    for (const Element& child : element.children) {
        // The stages' sources are no properties, and `ReadProperty` would throw on them. It runs
        // before `FindOrAdd`, as the right side of an assignment does, so a child that fails adds
        // nothing.
        if (child.name != "vertex" && child.name != "fragment")
            FindOrAdd(child.Require("name")) = ReadProperty(child, bundle);
    }
}

} // namespace spire
