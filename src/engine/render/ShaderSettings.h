// What a shader is drawn with: a shader holds the defaults, and each material its own copy.
#pragma once

#include "engine/render/Texture.h"
#include "engine/render/gpu/DrawState.h"

namespace spire {

// Feeds the uniform of its name, which begins with "_". A texture's numbers are its scale and then its offset, and
// feed the uniform of its name with "_ST" added.
struct ShaderProperty {
    std::string name;
    Vec4 value;
    std::shared_ptr<Texture> texture;

    friend bool operator==(const ShaderProperty&, const ShaderProperty&) = default;
};

struct ShaderSettings {
    static constexpr int kOpaqueQueue = 2000;
    static constexpr int kTransparentQueue = 3000;

    DrawState state;
    // Lower ones are drawn first.
    int queue = kTransparentQueue;
    // Each is a #define in both stages.
    std::vector<std::string> keywords;
    std::vector<ShaderProperty> properties;

    const ShaderProperty* Find(std::string_view name) const;
    ShaderProperty& FindOrAdd(std::string_view name, Vec4 initial = {});
    // Only what is opaque writes depth, and it is drawn first.
    void SetBlend(BlendMode blend);

    // The attributes and children that <shader> and <material> have in common.
    void Read(const Element& element, Bundle* bundle);
};

} // namespace spire
