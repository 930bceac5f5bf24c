// The common base of what stands on a stage map and can be seen: monsters and towers.
#pragma once

#include "engine/core/Math.h"

#include <string>

namespace spire {

class SceneObject;

// Monsters and towers replace all five; the base shows nothing.
class Entity {
public:
    Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() = default;

    // Cross-fades the model to a clip in `dur` seconds.
    virtual void PlayAnimation(const std::string& ani, float dur);
    // The scene object that shows it; null while its model is loading.
    virtual SceneObject* GetShowObj() { return nullptr; }
    virtual Vec3 GetPosition() { return {}; }
    virtual void SetPosition(Vec3 pos);
    // Throws a `Failure` in the base: an entity that can be hidden says how.
    virtual void SetVisiable(bool visiable);
};

} // namespace spire
