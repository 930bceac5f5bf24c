// The tutorial's window: it darkens the screen but for a hole over the step's target, points at it, says what to do,
// lets only the asked-for click or drag through, and offers to skip after five misses.
#pragma once

#include "screens/tutorial/GuideManager.h"
#include "screens/tutorial/GuideMask.h"
#include "ui/controls/UIArray.h"
#include "ui/controls/ZUIControls.h"
#include "ui/windows/UIAbstract.h"

namespace spire {

struct v_guide_wnd : v_base_wnd {
    VIEW_CONTROL(ZUIImage, m_img_arrow);
    VIEW_CONTROL(ZUIImage, m_fake_target);
    // Carries the tween that shows a drag.
    VIEW_CONTROL(UITransform, m_guide_arrow);
    VIEW_CONTROL(ZUIImage, m_guide_mask);
    VIEW_CONTROL(ZUIButton, m_btnJump);
    VIEW_CONTROL(ZUIText, m_txtDesc);
    VIEW_CONTROL(UITransform, m_desc_rect);
    VIEW_CONTROL(ZUIImage, m_imgDesc);
    VIEW_CONTROL(ZUIImage, m_img_arrow2);
    // The ring of a click step.
    VIEW_CONTROL(ZUIImage, m_img_circle);
};

// Opened once by the tutorial, and hidden between steps.
class guide_wnd : public UIAbstract {
public:
    static constexpr int kMissesBeforeSkip = 5;

    guide_wnd() : UIAbstract(WindowLayer::Guide) {}

    void ShowGuide(const GuideStepPtr& step);
    // Hides the window and forgets the step.
    void StepEnd();
    void HideMask();
    void UpdateGuide(const GuideStep& step, bool first);
    // In the space of the window's content; none for a target that has gone.
    std::optional<Vec2> ConvertUIPos(const SceneObject& target) const;
    std::optional<Vec2> Convert3DPos(const SceneObject& target, const Camera& camera) const;
    void OnClickTarget(bool clickTarget, GuideMaskEventType evt);
    bool IsClickTarget(SceneObject* target, GuideMaskEventType evtType) const;
    void OnJump();

    // What the player is shown, for those who follow the pointer: where to tap, or where a drag begins and ends, as
    // screen points. Empty while no step is shown.
    std::vector<Vec2> PointedAt() const;
    bool IsSkipShown() const;
    int GetClickCount() const { return m_ClickCount; }
    const GuideMask* GetMask() const { return m_Mask; }

private:
    void OnInitComponent() override;
    void OnOpen() override;
    void Show();
    std::optional<Vec2> PositionOf(const SceneObject* target, bool ui, const Camera* camera) const;
    std::optional<Vec2> ToScreen(Vec2 content) const;
    // Where the note goes beside a point, so that all of it is on the screen.
    Vec2 KeepOnScreen(Vec2 reference) const;
    // Puts the arrows clear of a control of that half height (0 for an object of the map), beside the ring.
    void PlaceArrows(float halfHeight);
    // Sizes the ring of a click step to a control of that size (0 for an object of the map); its new size.
    float FitRing(Vec2 control);
    // Where the note stands over the control, above it or below: its height from the control's middle.
    struct NotePlace {
        bool above;
        float height;
    };
    // On the row's side, beyond the arrow, unless only the other side keeps it on the screen; `at` is the height of
    // the control's middle.
    NotePlace PlaceNote(const t_guideBeanHF& cfg, bool click, float at) const;
    float NoteHeight(const t_guideBeanHF& cfg, bool click, bool above) const;
    // How far the note's middle may stand from the middle of the screen, up or down.
    std::optional<float> NoteRoom() const;

    v_guide_wnd m_View;
    Handle<RectTransform> m_WindowContent;
    Handle<GuideMask> m_Mask;
    GuideStepPtr m_Step;
    int m_ClickCount = 0;
    Action m_OnOpenCall;
    bool m_StepStarted = false;
    // Where the template puts the up and the down arrow.
    Vec2 m_ArrowRest[2];
    float m_RingRest = 0;
    // Where the drag of the step on screen begins and ends.
    Vec2 m_DragFrom, m_DragTo;
};

} // namespace spire
