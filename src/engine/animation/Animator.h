// Plays keyed clips on its object and those below it, for models and for windows alike.
#pragma once

#include "engine/animation/AnimationChannel.h"

namespace spire {

class Keys;
struct AnimationClip;

// Components of the animator's own object that implement this hear the events of its clips.
class AnimationListener {
public:
    virtual void OnAnimationEvt(const std::string& key) = 0;

protected:
    virtual ~AnimationListener() = default;
};

// A value that the last clip keyed and the new one does not goes back to what it was before any clip touched it.
// Switching the animator off stops it where it is; switching it on starts `m_FirstClip`, unless another was asked for.
class Animator : public Component {
public:
    static constexpr float kDefaultFade = 0.3f;

    // From its start, at once. Both give false, and change nothing, when there is no such clip.
    bool Play(std::string_view clip) { return CrossFade(clip, 0); }
    // Blends over from the present pose, if there is one. A looping clip that is playing already just goes on.
    bool CrossFade(std::string_view name, float seconds = kDefaultFade);

    // The clip being played, or held at its end. Empty without one.
    std::string_view CurrentClip() const;
    bool IsPlaying() const { return m_Clip && !m_Ended; }

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Animate() override;
    void OnDisable() override { m_Clip = nullptr; }

    std::string m_FirstClip;
    // 0 holds the pose.
    float m_Speed = 1;

private:
    struct Slot {
        AnimationChannel channel;
        // Null where the clip does not key it.
        const Keys* keys = nullptr;
        bool stepped = false;
        bool atRest = true;
        Vec4 value, fadeFrom;
    };

    const AnimationClip* Find(std::string_view name) const;
    void BindTracks();
    Slot* SlotFor(SceneObject& object, AnimatedProperty property);
    void Pose();
    void RaiseEvents(float from, float to);

    std::vector<std::shared_ptr<const AnimationClip>> m_Clips;
    std::vector<Slot> m_Slots;
    const AnimationClip* m_Clip = nullptr;
    // The clip that the slots' keys belong to.
    const AnimationClip* m_Bound = nullptr;
    float m_Length = 0;
    float m_Time = 0;
    float m_FadeLength = 0;
    float m_FadeTime = 0;
    bool m_Ended = false;
    // Counts the starts of clips, so that a step notices when an event has begun another.
    uint32_t m_Starts = 0;
};

} // namespace spire
