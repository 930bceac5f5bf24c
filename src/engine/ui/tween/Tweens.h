// The tweens that move, scale, turn, resize, colour and fade the object they are on.
#pragma once

#include "engine/scene/Fields.h"
#include "engine/ui/tween/UITweener.h"

namespace spire {

template <class Value>
class Tween : public UITweener {
public:
    void Describe(Fields& fields) override {
        UITweener::Describe(fields);
        fields("from", from);
        fields("to", to);
    }

    Value from{1}, to{1};

protected:
    virtual void Set(Value value) = 0;

private:
    void Apply(float t) final { Set(LerpUnclamped(from, to, t)); }
};

// The anchored position of a rectangle, and the local position of anything else.
class TweenPosition : public Tween<Vec3> {
public:
    TweenPosition() { from = to = Vec3(0); }

    // Takes `from` and `to` from where the two targets stand now, as far as there are targets.
    void UpdateTarget();

    void Describe(Fields& fields) override;
    void Awake() override { UpdateTarget(); }

    Handle<Transform> m_FromTarget, m_ToTarget;

private:
    void Set(Vec3 value) override;
    Vec3 Origin() const;
};

class TweenScale : public Tween<Vec3> {
    void Set(Vec3 value) override { GetTransform().SetLocalScale(value); }
};

// Euler angles, so it can make whole turns.
class TweenRotation : public Tween<Vec3> {
public:
    TweenRotation() { from = to = Vec3(0); }

private:
    void Set(Vec3 value) override { GetTransform().SetLocalEulerAngles(value); }
};

class TweenSize : public Tween<Vec2> {
    void Set(Vec2 value) override;
};

// Of the object's graphic.
class TweenColor : public Tween<Color> {
    void Set(Color value) override;
};

// Of the object's transparency group, or else of its graphic.
class TweenAlpha : public Tween<float> {
    void Set(float value) override;
};

} // namespace spire
