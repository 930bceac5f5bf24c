// A sleeping tree of objects that is cloned into the scene: a window, a model, an effect, or a whole scene.
#pragma once

#include "engine/io/Asset.h"
#include "engine/scene/SceneObject.h"

namespace spire {

class Template : public Asset {
public:
    static constexpr std::string_view kKind = "template";

    // `root` is a <node> or a <rect>; docs/content.md has the format. Throws a `Failure` that names file and line.
    Template(const Element& root, Bundle* bundle);

    static std::shared_ptr<Template> Load(const AssetSource& source);

    const SceneObject& Root() const { return *m_Root; }

private:
    std::unique_ptr<SceneObject> m_Root;
};

} // namespace spire
