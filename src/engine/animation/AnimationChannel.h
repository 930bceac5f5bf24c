// One property of one object, as an animator writes it.
#pragma once

#include "engine/animation/Animatable.h"
#include "engine/scene/SceneObject.h"

namespace spire {

class AnimationChannel {
public:
    // Nothing when the object has no such property.
    static std::optional<AnimationChannel> Bind(SceneObject& object, AnimatedProperty property);

    bool Is(const SceneObject& object, AnimatedProperty property) const;
    // What the property was when it was bound.
    Vec4 Rest() const { return m_Rest; }
    // Does nothing once the object is gone.
    void Write(Vec4 value) const;

private:
    std::optional<Vec4> Read(SceneObject& object);

    AnimatedProperty m_Property{};
    Handle<Component> m_Target;
    Animatable* m_Animatable = nullptr;
    Vec4 m_Rest;
    Vec3 m_RestPosition;
    Quat m_RestRotation;
};

} // namespace spire
