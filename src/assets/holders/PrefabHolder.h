// Instantiates a template when it starts, and tells those who wait for it.
#pragma once

#include "engine/scene/Template.h"

namespace spire {

class PrefabHolder : public Component {
public:
    // Takes the place of the one before. Runs at once when the instance is there.
    void AddLoadedCall(Action call);
    SceneObject* GetPrefab() const { return AssetInst; }
    // Destroys the instance, and forgets the template and the calls.
    void Destroy();

    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;

    Handle<SceneObject> Parent;
    std::shared_ptr<Template> Asset;
    Handle<SceneObject> AssetInst;
    // For the other components of the holder's own template. Each of the two runs once.
    Event<void()> InnerCall;
    Event<void()> MannalCall;
};

} // namespace spire
