// The containers of controls that windows index and fill.
#pragma once

#include "engine/scene/SceneObject.h"

namespace spire {

// A fixed list of controls. Without any it only marks an object for a view.
class UITransform : public Component {
public:
    void Describe(Fields& fields) override;

    std::vector<Handle<Component>> m_ComponentsContainer;
};

// Cells that are all clones of one, which has only cells beside it. `RenderAPI::UIArrayCopy` fills it.
class UIArray : public Component {
public:
    void Describe(Fields& fields) override;

    Handle<Component> m_Template;
    std::vector<Handle<Component>> m_Items;
};

// Cells of several kinds, laid out in a grid.
class UIArray2 : public Component {
public:
    void ClearArray();
    // Null, after an error line, for a type that has no template.
    Component* AddItem(int type);
    void FillArray(const std::vector<int>& types);

    void Describe(Fields& fields) override;
    void Start() override;

    // By type.
    std::vector<Handle<Component>> m_Templates;
    Handle<Component> m_Layout;
    std::vector<Handle<Component>> m_Items;
};

} // namespace spire
