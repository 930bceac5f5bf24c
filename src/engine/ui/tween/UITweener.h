// The base of the components that take something from one value to another over time.
#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/tween/Easing.h"

namespace spire {

enum class TweenStyle { Once, Loop, PingPong };

constexpr auto EnumNames(TweenStyle) {
    return std::array{"once", "loop", "ping-pong"};
}

// It plays from its start whenever it is enabled or its object is switched on.
class UITweener : public Component {
public:
    // Enables it. One that is under way turns round where it is; any other starts from the far end.
    void Play(bool forward = true);
    bool IsPlaying() const { return m_Playing && IsRunning(); }

    void Describe(Fields& fields) override;
    void OnEnable() override { Restart(); }
    void Animate() override;
    void OnDisable() override { m_Forward = true; }

    float m_Duration = 1;
    float m_Delay = 0;
    Easing m_Easing = Easing::Linear;
    TweenStyle m_Style = TweenStyle::Once;
    // Runs each time that a tween of the style `Once` arrives.
    Action onFinishedCall;

protected:
    // `t` is eased, and may overshoot.
    virtual void Apply(float t) = 0;

private:
    void Restart();
    void Finish();

    float m_Progress = 0;
    float m_Wait = 0;
    bool m_Forward = true;
    bool m_Playing = false;
};

} // namespace spire
