// The toasts: short messages that rise, linger and leave the screen two to three seconds after they appear.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/graphics/Text.h"

#include <deque>

namespace spire {

// Toasts are pooled: one that has gone is moved out of sight and waits to be shown again. Each new toast lifts those
// still on the screen by `m_Spacing`, so that they stack and stay readable.
class TipCtrl : public Component {
public:
    struct UsingGo {
        // Real seconds since the start of the run.
        double m_StartTime = 0;
        Handle<SceneObject> m_TipGo;
        // Of its child "tip".
        Handle<Text> m_Text;
        // Its clip "tip_up" brings it in from wherever it stands.
        Handle<Animator> m_Animation;
        // Its child "body" holds all that it shows, and is lifted as newer toasts come.
        Handle<RectTransform> m_Body;
        float m_Lift = 0;
        float m_LiftTo = 0;
    };

    static constexpr std::string_view kClip = "tip_up";
    static constexpr std::string_view kBody = "body";
    static constexpr std::string_view kText = "body/tip";

    void AddTips(std::string_view content);

    void Describe(Fields& fields) override;
    void Update() override;

    // Waiting to be shown again, the first retired first.
    std::deque<UsingGo> m_CacheTips;
    // On the screen, the oldest first.
    std::deque<UsingGo> m_Tips;
    Handle<SceneObject> m_TipTemplate;
    // Seconds that a toast is kept at least.
    float m_AnimationTime = 2;
    // Seconds of frame time to the next look at the toasts' ages.
    float m_UpdateInterval = 0;
    // How far apart toasts stack, in canvas units.
    float m_Spacing = 0;

private:
    UsingGo TakeEntry();
    static void Lift(const UsingGo& entry);
};

} // namespace spire
