/*
 * Ties an animated property to the thing that holds it, remembers its value from before the
 * animation, and writes new values to it. Bind records the resting pose and lets Read find the
 * holder: the transform, the rectangle, or the first component that offers the property. Write
 * then takes the same route without searching again.
 */
#include "engine/animation/AnimationChannel.h"

namespace spire {

std::optional<AnimationChannel> AnimationChannel::Bind(SceneObject& object, AnimatedProperty property) {
    AnimationChannel channel;
    channel.m_Property = property;
    channel.m_Target = &object.GetTransform();
    // Both must be set before Read, which answers Position and Rotation from them.
    channel.m_RestPosition = object.GetTransform().LocalPosition();
    channel.m_RestRotation = object.GetTransform().LocalRotation();
    // Read also settles the target, the animatable and, for Move on a rectangle, the rest
    // position, so the channel is copied out only after it.
    const std::optional<Vec4> rest = channel.Read(object);
    channel.m_Rest = rest.value_or(Vec4());
    return rest ? std::optional(channel) : std::nullopt;
}

bool AnimationChannel::Is(const SceneObject& object, AnimatedProperty property) const {
    return m_Property == property && m_Target && &m_Target->GetObject() == &object;
}

std::optional<Vec4> AnimationChannel::Read(SceneObject& object) {
    using enum AnimatedProperty;
    const RectTransform* rect = object.GetRect();
    switch (m_Property) {
    case Position:
        return Vec4(m_RestPosition, 0);
    case Rotation:
        // Brings each angle into -180 up to, but not including, 180: 350 becomes 530, then 170,
        // then -10. A blend between 10 and this rest then turns by 20 degrees and not by 340.
        return Vec4(glm::mod(ToEuler(m_RestRotation) + 180.f, 360.f) - 180.f, 0);
    case Scale:
        return Vec4(object.GetTransform().LocalScale(), 0);
    case Move:
        // A rectangle's place on the screen shifts with its parent's size, so it moves from its anchored position.
        if (rect)
            m_RestPosition = {rect->AnchoredPosition(), 0};
        // Move and Turn are offsets, so their rest is zero.
        return Vec4();
    case Turn:
        return Vec4();
    case AnchoredPosition:
        return rect ? std::optional(Vec4(rect->AnchoredPosition(), 0, 0)) : std::nullopt;
    case Size:
        return rect ? std::optional(Vec4(rect->SizeDelta(), 0, 0)) : std::nullopt;
    case Active:
        return Vec4(object.IsActive() ? 1.f : 0.f);
    default:
        break;
    }
    // The members are set before the component is asked, so on a match they already point at it.
    // Without a match, Bind discards the channel.
    for (const auto& component : object.Components()) {
        m_Target = component.get();
        m_Animatable = dynamic_cast<Animatable*>(component.get());
        if (auto value = m_Animatable ? m_Animatable->GetAnimated(m_Property) : std::nullopt)
            return value;
    }
    return std::nullopt;
}

void AnimationChannel::Write(Vec4 value) const {
    using enum AnimatedProperty;
    // This guards m_Animatable too: it is a plain pointer to the same component as the handle, and
    // dangles once that is gone.
    if (!m_Target)
        return;
    SceneObject& object = m_Target->GetObject();
    Transform& transform = object.GetTransform();
    switch (m_Property) {
    case Position:
        return transform.SetLocalPosition(value);
    case Rotation:
        return transform.SetLocalEulerAngles(value);
    case Scale:
        return transform.SetLocalScale(value);
    case Move:
        return object.GetRect() ? object.GetRect()->SetAnchoredPosition(m_RestPosition + Vec3(value))
                                : transform.SetLocalPosition(m_RestPosition + Vec3(value));
    case Turn:
        // With the rest on the left, the offset turns about the object's own axes as they stood at
        // rest.
        return transform.SetLocalRotation(m_RestRotation * FromEuler(value));
    case AnchoredPosition:
        // The rectangle needs no check here, since Bind gives no channel for this property without
        // one.
        return object.GetRect()->SetAnchoredPosition(value);
    case Size:
        return object.GetRect()->SetSizeDelta(value);
    case Active:
        return object.SetActive(value.x >= 0.5f);
    default:
        return m_Animatable->SetAnimated(m_Property, value);
    }
}

} // namespace spire
