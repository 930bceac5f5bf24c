/*
 * Shows one tutorial step at a time: a mask with a hole at the target, a ring, arrows and a note,
 * or an arrow that travels between two targets for a drag. ShowGuide stores the step and Show
 * brings the window up, at once or when it opens; UpdateGuide then turns the targets into
 * WindowContent coordinates and lays everything out around them. For a step that asks for it, a
 * counter repeats the layout so that it follows a moving target. Pointer events return through the
 * mask's callbacks: a hit can end the step and call for the next, while repeated misses bring up
 * the skip button. m_Step ties these together, and clicks are ignored while it is null.
 */
#include "screens/tutorial/guide_wnd.h"

#include "battle/mover/TowerMover.h"
#include "engine/core/Log.h"
#include "engine/ui/tween/Tweens.h"
#include "framework/timers/CounterManager.h"
#include "framework/util/Tool.h"
#include "player/analytics/AttributionMgr.h"
#include "ui/facade/RenderAPI.h"
#include "ui/windows/UIManager.h"

namespace spire {
namespace {

const RegisterWindow<guide_wnd, v_guide_wnd> s_Window;

constexpr int kRelayoutMs = 150;
// Between the note and the edge of the screen.
constexpr float kMargin = 16;
// A hole around an object of the map takes in the object whatever its size.
constexpr float kWorldHole = 2000;
constexpr Color kClickTint{0, 0, 0, 0.8f};
// Between a control and the arrow that points at it, at the arrow's nearest bounce.
constexpr float kArrowGap = 6;
// How far the arrows bounce towards the hole, and how much the ring swells, as the template's tweens move them.
constexpr float kArrowBounce = 34;
constexpr float kRingGrowth = 1.15f;
// A drag step leaves the map in sight, but the mask still takes the pointer.
constexpr Color kDragTint{0, 0, 0, 2.0f / 255};

// Null for a missing object and also for one whose transform is not a RectTransform, so callers
// use it to test for a UI control too.
RectTransform* RectOf(const SceneObject* object) {
    return object ? dynamic_cast<RectTransform*>(&object->GetTransform()) : nullptr;
}

void SetAnchored(Component* control, Vec2 position) {
    if (RectTransform* rect = control ? RectOf(&control->GetObject()) : nullptr)
        rect->SetAnchoredPosition(position);
}

} // namespace

// Limits x so that a note centred there keeps kMargin from both sides. With content 1080 wide and
// a note of 600, room is 240 - 16 = 224, so x = 300 becomes 224. A note wider than the content
// gets room 0 and is centred. The height is left to PlaceNote.
Vec2 guide_wnd::KeepOnScreen(Vec2 reference) const {
    const RectTransform* content = m_WindowContent;
    const RectTransform* box = m_View.m_imgDesc ? RectOf(&m_View.m_imgDesc->GetObject()) : nullptr;
    if (!content || !box)
        return reference;
    const float room = std::max(0.0f, (content->Size().x - box->Size().x) / 2 - kMargin);
    reference.x = std::clamp(reference.x, -room, room);
    return reference;
}

// The furthest that the note's centre may stand from the middle of the content, up or down: 1920
// high with a note of 300 gives 810 - 16 = 794. Without a rect to measure there is no value, and
// PlaceNote then leaves the height unlimited.
std::optional<float> guide_wnd::NoteRoom() const {
    const RectTransform* content = m_WindowContent;
    const RectTransform* box = m_View.m_imgDesc ? RectOf(&m_View.m_imgDesc->GetObject()) : nullptr;
    if (!content || !box)
        return std::nullopt;
    return std::max(0.0f, (content->Size().y - box->Size().y) / 2 - kMargin);
}

void guide_wnd::PlaceArrows(float halfHeight) {
    // Above the control the arrow points down at it, below it up; either stays clear of what the control says.
    for (const auto& [arrow, rest, above] : {std::tuple(m_View.m_img_arrow2.Get(), m_ArrowRest[1], true),
                                             std::tuple(m_View.m_img_arrow.Get(), m_ArrowRest[0], false)}) {
        const RectTransform* rect = arrow ? RectOf(&arrow->GetObject()) : nullptr;
        if (!rect)
            continue;
        // Half the control, half the arrow, the bounce and the gap. With halfHeight 100 and an
        // arrow 80 tall this is 100 + 40 + 34 + 6 = 180: an arrow resting at 120 moves out to 180,
        // one at 200 stays. Starting from the stored rest and not from the present place keeps
        // repeated layouts from adding up.
        const float clear = halfHeight + rect->Size().y / 2 + kArrowBounce + kArrowGap;
        SetAnchored(arrow, {rest.x, above ? std::max(rest.y, clear) : std::min(rest.y, -clear)});
    }
}

// Returns the ring's diameter, before its swelling, for the caller to place the arrows by; 0 when
// there is no ring.
float guide_wnd::FitRing(Vec2 control) {
    ZUIImage* ring = m_View.m_img_circle;
    RectTransform* rect = ring ? RectOf(&ring->GetObject()) : nullptr;
    if (!rect)
        return 0;
    // Around the whole control, corners and all, so that its label shows inside the ring.
    const float size = std::max(m_RingRest, std::hypot(control.x, control.y) + 2 * kArrowGap);
    rect->SetSizeDelta({size, size});
    return size;
}

// The note's height relative to the control if the arrow stands on the side `above`. The arrow's
// present position is read here, so PlaceArrows has to run first.
float guide_wnd::NoteHeight(const t_guideBeanHF& cfg, bool click, bool above) const {
    auto y = static_cast<float>(cfg.t_desc_y);
    // The row's side of the control, or the other one.
    if (above != (cfg.t_arrow_type == 1))
        y = -y;
    ZUIImage* image = above ? m_View.m_img_arrow2.Get() : m_View.m_img_arrow.Get();
    const RectTransform* arrow = image ? RectOf(&image->GetObject()) : nullptr;
    const RectTransform* note = m_View.m_imgDesc ? RectOf(&m_View.m_imgDesc->GetObject()) : nullptr;
    // The row's height stands as it is for a drag, for a row without an arrow, and where the note
    // lies across the control from the arrow, since the two cannot meet there.
    if (!click || (cfg.t_arrow_type != 0 && cfg.t_arrow_type != 1) || (above ? y <= 0 : y >= 0) || !arrow || !note)
        return y;
    // The note stands beyond the arrow on the arrow's side of the control. The arrows bounce downwards: towards
    // the control from above, towards a note below.
    const float clear = std::abs(arrow->AnchoredPosition().y) + (above ? 0 : kArrowBounce) + arrow->Size().y / 2 +
                        note->Size().y / 2 + kArrowGap;
    return above ? std::max(y, clear) : std::min(y, -clear);
}

// Settles the side and the height of the note. `at` is the height of the point that the note hangs
// from, and the height returned is relative to it.
guide_wnd::NotePlace guide_wnd::PlaceNote(const t_guideBeanHF& cfg, bool click, float at) const {
    const bool above = cfg.t_arrow_type == 1;
    NotePlace place{above, NoteHeight(cfg, click, above)};
    const std::optional<float> room = NoteRoom();
    if (!room)
        return place;
    const auto fits = [&](float y) { return std::abs(at + y) <= *room; };
    // A note that the screen's edge would cut goes to the other side of the control, with the arrow, where it
    // still keeps clear of the hole; a drag's note stays clear of the drag's way.
    if (click && !fits(place.height) && (cfg.t_arrow_type == 0 || above)) {
        // With room 794, a note at 286 above a point at 700 would reach 986. The other side at
        // -320 gives 380, which fits, so note and arrow both go below. If neither side fits, the
        // row's side is kept.
        const NotePlace other{!above, NoteHeight(cfg, click, !above)};
        if (fits(other.height))
            place = other;
    }
    // Clamped in content coordinates and then made relative again: at 700 with 286 and room 794,
    // the note ends at 794, which is a height of 94. This may bring it nearer to the control than
    // NoteHeight asked.
    place.height = std::clamp(at + place.height, -*room, *room) - at;
    return place;
}

void guide_wnd::OnInitComponent() {
    m_View.InitComponent(m_WinObj);
    // The template's positions and ring size are taken once, before a step has moved anything,
    // because PlaceArrows and FitRing measure from them at each layout.
    for (const auto& [arrow, rest] : {std::pair(m_View.m_img_arrow.Get(), &m_ArrowRest[0]),
                                      std::pair(m_View.m_img_arrow2.Get(), &m_ArrowRest[1])}) {
        if (const RectTransform* rect = arrow ? RectOf(&arrow->GetObject()) : nullptr)
            *rest = rect->AnchoredPosition();
    }
    if (const RectTransform* ring = m_View.m_img_circle ? RectOf(&m_View.m_img_circle->GetObject()) : nullptr)
        m_RingRest = ring->Size().x;
    m_WindowContent = RectOf(m_WinObj->Find("WindowContent"));
    if (ZUIImage* mask = m_View.m_guide_mask) {
        GuideMask* component = mask->GetObject().GetComponent<GuideMask>();
        if (!component)
            component = &mask->GetObject().AddComponent<GuideMask>();
        m_Mask = component;
        component->ClickTargetCall = [this](bool hit, GuideMaskEventType evt) { OnClickTarget(hit, evt); };
        component->IsClickTargetCall = [this](SceneObject* target, GuideMaskEventType evt) {
            return IsClickTarget(target, evt);
        };
    }
    RenderAPI::AddButtonClick(m_View.m_btnJump, [this] { OnJump(); });
    // The window can be open without a step; it stays hidden until Show has one to present.
    m_WinObj->SetActive(false);
}

void guide_wnd::OnOpen() {
    // A tower held on the finger would be dropped where the mask takes over.
    if (TowerMover* mover = TowerMover::Current())
        mover->OnFocusChanged(false);
    // Moved out of the member before it runs, since Show clears m_OnOpenCall and would otherwise
    // destroy the function that is being executed.
    if (m_OnOpenCall)
        std::exchange(m_OnOpenCall, nullptr)();
}

// Before the window object exists, the step waits for OnOpen. Show reads m_Step when it runs, so
// of several steps given in that time the last is shown.
void guide_wnd::ShowGuide(const GuideStepPtr& step) {
    m_Step = step;
    if (m_WinObj)
        Show();
    else
        m_OnOpenCall = [this] { Show(); };
}

void guide_wnd::Show() {
    m_OnOpenCall = nullptr;
    // StepEnd may have cleared the step while the call was waiting for the window to open.
    if (!m_Step || !m_WinObj)
        return;
    // A copy of the pointer keeps the step alive through the callbacks below, even if one of them
    // changes m_Step.
    const GuideStepPtr step = m_Step;
    m_WinObj->SetActive(false);
    // Taken out of the step as it is called, so that showing the same step again does not repeat
    // it.
    if (step->OnBeforeGuideCall)
        std::exchange(step->OnBeforeGuideCall, nullptr)();
    if (step->m_Update) {
        // The counter's id is known only after AddCounter returns, so the callback reaches it
        // through this shared value. It repeats every kRelayoutMs and removes itself at the first
        // tick on which another step, or none, is current.
        auto timer = std::make_shared<int64_t>(0);
        *timer = CounterManager::GetInstance().AddCounter(Opening(), kRelayoutMs, -1, [step, timer] {
            GuideManager& guide = GuideManager::GetInstance();
            if (guide.GetCurrentStep() == step)
                guide.UpdateStep(*step);
            else
                CounterManager::GetInstance().RemoveCounter(*timer);
        });
    }
    m_WinObj->SetActive(true);
    // UpdateGuide returns at once until this is set, so it has to come before the call.
    m_StepStarted = true;
    UpdateGuide(*step, true);
    AttributionMgr::guideShow(step->Id());
    if (step->m_StepCfg->t_close_pop == 1) {
        for (const WindowPtr& popup : UIManager::GetWindows(WindowLayer::Popup))
            UIManager::CloseWindow(popup);
    }
}

// Clearing m_Step makes later mask events fall through the checks in IsClickTarget and
// OnClickTarget. The window itself stays open, only hidden.
void guide_wnd::StepEnd() {
    HideMask();
    m_Step = nullptr;
}

void guide_wnd::HideMask() {
    if (m_WinObj)
        m_WinObj->SetActive(false);
}

std::optional<Vec2> guide_wnd::ConvertUIPos(const SceneObject& target) const {
    const RectTransform* content = m_WindowContent;
    const Camera* camera = UIManager::m_UICamera;
    if (!RectOf(&target)) {
        Log::Error("没有RectTransform");
        return std::nullopt;
    }
    if (!content || !camera)
        return std::nullopt;
    // The middle of the control, wherever its pivot is.
    const RectTransform& rect = *RectOf(&target);
    const Vec3 middle = rect.ToWorld(Vec3(rect.LocalRect().Center(), 0));
    // From world to screen to WindowContent, whose coordinates the mask's centre, the note and the
    // arrows share.
    return Tool::ScreenPointToQGUI(*content, Tool::WorldToScreenPoint(middle, *camera), *camera);
}

// Takes the object's own position and not the middle of its shape. `camera` is the one that sees
// the map, while the UI camera maps the resulting screen point into the content.
std::optional<Vec2> guide_wnd::Convert3DPos(const SceneObject& target, const Camera& camera) const {
    const RectTransform* content = m_WindowContent;
    const Camera* uiCamera = UIManager::m_UICamera;
    if (!content || !uiCamera)
        return std::nullopt;
    return Tool::WorldToQGUIPoint(*content, target.GetTransform().Position(), camera, *uiCamera);
}

// No value means that the target is gone, that a map object came without a camera, or that the
// conversion failed; UpdateGuide then keeps the old hole or drag points.
std::optional<Vec2> guide_wnd::PositionOf(const SceneObject* target, bool ui, const Camera* camera) const {
    if (!target)
        return std::nullopt;
    if (ui)
        return ConvertUIPos(*target);
    return camera ? Convert3DPos(*target, *camera) : std::nullopt;
}

void guide_wnd::UpdateGuide(const GuideStep& step, bool first) {
    if (!m_StepStarted)
        return;
    // Runs before the targets are measured, so that whatever it moves is found in its new place.
    if (step.OnLayoutCall)
        step.OnLayoutCall();
    GuideMask* mask = m_Mask;
    const t_guideBeanHF& cfg = *step.m_StepCfg;
    // A target that has gone since the step was queued counts as missing: the hole stays where it was.
    const SceneObject* target0 = step.m_Target0;
    const SceneObject* target1 = step.m_Target1;
    std::optional<Vec2> reference;
    if (step.m_Click) {
        RenderAPI::SetActive(m_View.m_img_circle, true);
        const std::optional<Vec2> center = PositionOf(target0, step.m_UITarget0, step.m_WorldCamera);
        if (!target0) {
            Log::Error(step.m_UITarget0 ? "点击UI一定要有target" : "点击3d一定要有target");
        } else if (step.m_UITarget0 && !RectOf(target0)) {
            Log::Error("新手引导，蒙版自动大小错误");
        } else if (center && mask) {
            mask->m_Center = *center;
            if (step.m_UITarget0) {
                // The hole takes the control's size, and the radius half its longer side: 200 by
                // 80 gives a radius of 100.
                const Vec2 size = RectOf(target0)->Size();
                mask->m_Width = size.x;
                mask->m_Height = size.y;
                mask->m_Radius = std::max(size.x, size.y) / 2;
            } else {
                mask->m_Width = mask->m_Height = mask->m_Radius = kWorldHole;
            }
        }
        if (mask && center) {
            SetAnchored(m_View.m_guide_arrow, mask->m_Center);
            reference = mask->m_Center;
        }
        // An object of the map counts as size 0 here, or the huge kWorldHole would push the arrows
        // off the screen.
        const Vec2 control = step.m_UITarget0 && mask ? Vec2(mask->m_Width, mask->m_Height) : Vec2(0);
        // The ring counts at its fullest swell: 512 across gives 256 * 1.15 = 294.4. Being as wide
        // as the control's diagonal, it reaches beyond the control's half height, which therefore
        // decides only when there is no ring.
        PlaceArrows(std::max(control.y / 2, FitRing(control) / 2 * kRingGrowth));
        if (UITransform* arrow = m_View.m_guide_arrow; arrow) {
            // A drag step may have left this tween running, and it would carry the arrow away from
            // the hole.
            if (auto* tween = arrow->GetObject().GetComponent<TweenPosition>())
                tween->SetEnabled(false);
        }
    } else {
        RenderAPI::SetActive(m_View.m_img_circle, false);
        // Beside the tower that moves, wherever the step before left the arrows.
        PlaceArrows(0);
        const std::optional<Vec2> a = PositionOf(target0, step.m_UITarget0, step.m_WorldCamera);
        const std::optional<Vec2> b = PositionOf(target1, step.m_UITarget1, step.m_WorldCamera);
        if (!a || !b) {
            Log::Error("原则上拖动需要两个target");
        } else {
            m_DragFrom = *a;
            m_DragTo = *b;
            reference = *a;
            UITransform* arrow = m_View.m_guide_arrow;
            if (auto* tween = arrow ? arrow->GetObject().GetComponent<TweenPosition>() : nullptr) {
                tween->m_FromTarget = nullptr;
                tween->m_ToTarget = nullptr;
                tween->from = Vec3(a->x, a->y, 0);
                tween->to = Vec3(b->x, b->y, 0);
                tween->SetEnabled(true);
                // Started on the first layout only; a step that is laid out every 150 ms would
                // otherwise never get far along its way.
                if (first)
                    tween->Play(true);
            }
        }
    }
    // Without a position for the target the note goes to the middle of the content.
    const Vec2 noteAt = KeepOnScreen(reference.value_or(Vec2(0)));
    SetAnchored(m_View.m_desc_rect, noteAt);
    RenderAPI::SetTextLan(m_View.m_txtDesc, cfg.t_desc);
    const NotePlace note = PlaceNote(cfg, step.m_Click, noteAt.y);
    SetAnchored(m_View.m_imgDesc, Vec2(static_cast<float>(cfg.t_desc_x), note.height));
    // Other arrow types show neither arrow. Which of the two appears follows the side that
    // PlaceNote chose, which may not be the row's.
    const bool arrow = cfg.t_arrow_type == 0 || cfg.t_arrow_type == 1;
    RenderAPI::SetActive(m_View.m_img_arrow, arrow && !note.above);
    RenderAPI::SetActive(m_View.m_img_arrow2, arrow && note.above);
    if (mask) {
        // Laid over the hole, because IsClickTarget accepts it in place of a UI target that has
        // gone.
        if (ZUIImage* fake = m_View.m_fake_target) {
            SetAnchored(fake, mask->m_Center);
            if (RectTransform* rect = RectOf(&fake->GetObject()))
                rect->SetSizeDelta({mask->m_Width, mask->m_Height});
        }
    }
    // Set once per showing. Doing this on repeated layouts would reset the count of misses and
    // hide a skip button that the player has already earned.
    if (first) {
        if (ZUIImage* image = m_View.m_guide_mask)
            image->SetColor(step.m_Click ? kClickTint : kDragTint);
        if (mask) {
            mask->m_ClickGuide = step.m_Click;
            mask->_2d_click = step.m_UITarget0;
            if (!step.m_UITarget0)
                mask->m_WorldCamera = step.m_WorldCamera;
            mask->OnBeginDragCall = step.OnBeginDragCall;
            mask->OnDraggingCall = step.OnDraggingCall;
            mask->OnEndDragCall = step.OnEndDragCall;
            mask->m_Shape = static_cast<GuideMaskShape>(cfg.t_shape);
        }
        m_ClickCount = 0;
        RenderAPI::SetActive(m_View.m_btnJump, false);
    }
    // Comes after the writes to the mask above, so that it works on the new centre, size and shape
    // together.
    if (mask)
        mask->Apply();
}

bool guide_wnd::IsClickTarget(SceneObject* target, GuideMaskEventType evtType) const {
    if (evtType != GuideMaskEventType::PointerClick || !m_Step || !target)
        return false;
    // The step's own test, if it has one, decides alone; Target0 is then not compared.
    if (m_Step->IsClickTargetCall)
        return m_Step->IsClickTargetCall(target);
    const SceneObject* expected = m_Step->m_Target0;
    if (!expected && m_Step->m_UITarget0 && m_View.m_fake_target)
        expected = &m_View.m_fake_target->GetObject();
    // `target` is not null here, so a missing expected object matches nothing.
    return expected == target;
}

void guide_wnd::OnClickTarget(bool clickTarget, GuideMaskEventType evt) {
    if (evt != GuideMaskEventType::PointerClick || !m_Step)
        return;
    if (!clickTarget) {
        // Misses count in a row, since a hit sets the count back to 0.
        if (++m_ClickCount >= kMissesBeforeSkip)
            RenderAPI::SetActive(m_View.m_btnJump, true);
        return;
    }
    m_ClickCount = 0;
    // With another finishing style the hit leaves the step on show, and it has to be ended from
    // elsewhere.
    if (m_Step->m_StepCfg->t_finish_step_style != 0)
        return;
    // StepEnd goes first: NextStep may bring a new step to this window, which StepEnd would then
    // clear and hide. OnJump keeps the same order.
    StepEnd();
    GuideManager::GetInstance().NextStep();
}

void guide_wnd::OnJump() {
    StepEnd();
    GuideManager::GetInstance().JumpStep();
}

// The way back from ConvertUIPos: a point of WindowContent to the screen.
std::optional<Vec2> guide_wnd::ToScreen(Vec2 content) const {
    const RectTransform* rect = m_WindowContent;
    const Camera* camera = UIManager::m_UICamera;
    if (!rect || !camera)
        return std::nullopt;
    return Tool::WorldToScreenPoint(rect->ToWorld(Vec3(content.x, content.y, 0)), *camera);
}

// Screen points of the step on show: the hole's centre for a click, the start and then the end for
// a drag. Empty while the window is hidden or without a step, and a point that cannot be converted
// is left out, so a drag does not guarantee two.
std::vector<Vec2> guide_wnd::PointedAt() const {
    std::vector<Vec2> points;
    const GuideMask* mask = m_Mask;
    if (!m_Step || !m_WinObj || !m_WinObj->IsActive() || !mask)
        return points;
    for (const Vec2& at : m_Step->m_Click ? std::vector{mask->m_Center} : std::vector{m_DragFrom, m_DragTo}) {
        if (const std::optional<Vec2> screen = ToScreen(at))
            points.push_back(*screen);
    }
    return points;
}

bool guide_wnd::IsSkipShown() const {
    const ZUIButton* skip = m_View.m_btnJump;
    // Asks for the state in the scene and not the button's own flag, which HideMask leaves as it
    // was when it hides the whole window.
    return skip && skip->GetObject().IsActiveInScene();
}

} // namespace spire
