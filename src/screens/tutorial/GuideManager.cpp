/*
 * Tracks the tutorial's current group and hands queued steps one at a time to the guide window.
 * AddStep accepts ids whose hundreds equal the group, and StartSteps moves the front of the queue
 * into `m_CurStep`. StepEnd closes that step and calls NextStep, where the row's state decides
 * what is saved and whether the group changes; JumpStep drops the rest of the group instead.
 * `m_CurStep` must be empty before another step can start, so it is cleared before the queue goes
 * on or listeners are told.
 */
#include "screens/tutorial/GuideManager.h"

#include "battle/driver/BattleManager.h"
#include "battle/mover/TowerMover.h"
#include "battle/placement/PlacementArea.h"
#include "engine/core/Log.h"
#include "framework/save/SaveManager.h"
#include "framework/timers/CounterManager.h"
#include "player/analytics/AttributionMgr.h"
#include "screens/tutorial/guide_wnd.h"
#include "ui/windows/UIManager.h"

#include <algorithm>

namespace spire {
namespace {

// Null when there is no save data, so callers must test it.
save_all* Save() {
    return SaveManager::GetInstance().GetSaveData().get();
}

// How often a step that waits for the windows over the battle looks whether they have closed.
constexpr int kUncoverCheckMs = 100;

} // namespace

bool GuideManager::IsBattleCovered() {
    // A window of these layers holds the battle while it is open.
    for (const WindowLayer layer : {WindowLayer::Popup, WindowLayer::Loading}) {
        for (const WindowPtr& window : UIManager::GetWindows(layer)) {
            if (window->IsLogicOpen())
                return true;
        }
    }
    return false;
}

// The call may run before this returns. Otherwise it joins the list, and one repeating timer
// serves all who wait; an id of 0 means that no timer runs.
void GuideManager::WhenUncovered(Action call) {
    if (!IsBattleCovered()) {
        call();
        return;
    }
    m_WhenUncovered.push_back(std::move(call));
    if (m_UncoverTimer == 0)
        m_UncoverTimer = CounterManager::GetInstance().AddCounter(kUncoverCheckMs, -1, [this] { CheckUncovered(); });
}

void GuideManager::CheckUncovered() {
    if (IsBattleCovered())
        return;
    // Timer id and list are both emptied before the calls run. A call that waits again then fills
    // a fresh list and starts a new timer, instead of growing the vector being walked.
    CounterManager::GetInstance().RemoveCounter(std::exchange(m_UncoverTimer, 0));
    // A call may cover the battle again and wait anew.
    for (const Action& call : std::exchange(m_WhenUncovered, {}))
        call();
}

void GuideManager::Init(std::string playerId, int serverGroup) {
    m_EnableGuide = true;
    OpenWindow();
    m_PlayerId = std::move(playerId);
    const save_all* save = Save();
    // The further of the two wins: a saved 3 and a server 5 resume at 5. Without a save the saved
    // side counts as 0.
    m_CurGroup = std::max(save ? save->m_BaseData.m_GuideGroup : 0, serverGroup);
}

void GuideManager::OpenWindow() {
    if (!m_GuideWnd || !m_GuideWnd->IsLogicOpen())
        m_GuideWnd = UIManager::OpenWindowEX<guide_wnd>();
}

bool GuideManager::AddStep(int guideId, const std::function<void(GuideStep&)>& addCall, bool update) {
    if (!m_EnableGuide || !IsGuideIdInGroup(guideId))
        return false;
    // Searches only the waiting steps; the one on screen has already left the queue.
    if (std::ranges::any_of(m_GuideSteps, [guideId](const GuideStepPtr& step) { return step->Id() == guideId; }))
        return false;
    const t_guideBeanHF* cfg = t_guideBeanHF::GetConfig(guideId);
    if (!cfg) {
        Log::Error("引导配置没有找到：{0}", guideId);
        return false;
    }
    auto step = std::make_shared<GuideStep>(*cfg);
    step->m_Update = update;
    // Queued before `addCall` runs, because that call may itself start the steps, and StartSteps
    // takes only what is in the queue.
    m_GuideSteps.push_back(step);
    if (addCall)
        addCall(*step);
    return true;
}

void GuideManager::StartSteps() {
    if (m_CurStep || m_GuideSteps.empty())
        return;
    m_CurStep = m_GuideSteps.front();
    m_GuideSteps.pop_front();
    ShowCurrent();
}

void GuideManager::ShowCurrent() {
    OpenWindow();
    if (m_GuideWnd)
        m_GuideWnd->ShowGuide(m_CurStep);
}

// An id that is not on screen is ignored, so a late or repeated call cannot end the step that came
// after.
void GuideManager::StepEnd(int guideId) {
    if (GetCurrentId() != guideId)
        return;
    // The window drops the old step first, since NextStep may show the following one in the same
    // window.
    if (m_GuideWnd)
        m_GuideWnd->StepEnd();
    NextStep();
}

void GuideManager::UpdateStep(const GuideStep& step) {
    if (m_GuideWnd)
        m_GuideWnd->UpdateGuide(step, false);
}

void GuideManager::NextStep() {
    // This copy keeps the step and its callbacks alive after `m_CurStep` is cleared below.
    const GuideStepPtr step = m_CurStep;
    if (!step)
        return;
    // Taken before any callback or the switch can change the group, so listeners hear of the group
    // in which the step ended.
    const int group = m_CurGroup;
    const int id = step->Id();
    if (step->StepFinishCall)
        step->StepFinishCall();
    AttributionMgr::guideClick(id);
    const t_guideBeanHF& cfg = *step->m_StepCfg;
    // States 0 and 1 go on within the group, 2 and 3 end it; the odd ones also save the next
    // group. State 1 therefore saves ahead while `m_CurGroup` stays, so steps of this group can
    // still be queued.
    switch (cfg.t_step_state) {
    case 1:
        SaveGroup(cfg.t_next_group_id);
        [[fallthrough]];
    case 0:
        // Cleared first, as StartSteps does nothing while a step is current.
        m_CurStep = nullptr;
        if (m_GuideSteps.empty())
            OnGuideStepFinishCall(group, id);
        else
            StartSteps();
        break;
    case 3:
        SaveGroup(cfg.t_next_group_id);
        [[fallthrough]];
    case 2:
        m_CurStep = nullptr;
        m_CurGroup = cfg.t_next_group_id;
        OnGuideStepFinishCall(group, id);
        break;
    default:
        // The step stays on, and the feature code that owns it goes on from here.
        break;
    }
}

void GuideManager::JumpStep() {
    const GuideStepPtr step = m_CurStep;
    if (!step)
        return;
    if (m_GuideWnd)
        m_GuideWnd->StepEnd();
    const int skipped = step->Id() / 100;
    // Step and queue are emptied before AbandonCurrent, whose check may run at once and resumes
    // the battle only when both are empty. Skipping 103, for example, also drops a queued 104.
    // Neither StepFinishCall nor the finish event is raised.
    m_CurStep = nullptr;
    // The rest of the group would otherwise come up later, over whatever screen is open then.
    std::erase_if(m_GuideSteps, [skipped](const GuideStepPtr& queued) { return queued->Id() / 100 == skipped; });
    AbandonCurrent();
    SaveGroup(step->m_StepCfg->t_next_group_id);
    m_CurGroup = step->m_StepCfg->t_next_group_id;
}

void GuideManager::AbandonCurrent() {
    if (TowerMover* mover = TowerMover::Current()) {
        mover->m_GuideStartAreaId = PlacementArea::kNoTower;
        mover->m_GuideEndAreaId = PlacementArea::kNoTower;
    }
    // The windows over the battle may not resume it as they close (the menu does not): the battle goes on once
    // they have, unless a step has held it since.
    WhenUncovered([this] {
        // Tested when the call runs, not when it was requested: by then the battle may be gone,
        // running again, or held by a new step.
        if (BattleManager::GetBattle() && BattleManager::GetPlayState() == PlayState::Pause && !m_CurStep &&
            m_GuideSteps.empty())
            BattleManager::Play();
    });
}

void GuideManager::PassGroup(int next) {
    if (m_CurStep)
        return;
    const int passed = m_CurGroup;
    // The match is by hundreds: passing group 12 drops any queued step from 1200 to 1299.
    std::erase_if(m_GuideSteps, [passed](const GuideStepPtr& queued) { return queued->Id() / 100 == passed; });
    SaveGroup(next);
    m_CurGroup = next;
}

void GuideManager::SaveGroup(int group) {
    if (save_all* save = Save())
        save->m_BaseData.m_GuideGroup = group;
    SaveManager::GetInstance().SaveDataManual();
}

void GuideManager::SetEnable(bool enable) {
    m_EnableGuide = enable;
    if (enable)
        return;
    // Switched off in the middle of a step, the game must not wait for it.
    m_GuideSteps.clear();
    if (m_CurStep) {
        m_CurStep = nullptr;
        if (m_GuideWnd)
            m_GuideWnd->StepEnd();
        AbandonCurrent();
    }
}

void GuideManager::Test(int group) {
    m_EnableGuide = true;
    OpenWindow();
    m_CurGroup = group;
    m_PlayerId = "0";
}

void GuideManager::PrintGuide(const SceneObject& rect) const {
    if (!m_GuideWnd || !m_GuideWnd->IsShown()) {
        Log::Error("guide_wnd 没有打开");
        return;
    }
    // A target without a position is logged at (0, 0), and one without a RectTransform with size
    // 0. The radius is half the longer side: 200 by 80 gives 100.
    const std::optional<Vec2> center = m_GuideWnd->ConvertUIPos(rect);
    const auto* transform = dynamic_cast<const RectTransform*>(&rect.GetTransform());
    const Vec2 size = transform ? transform->Size() : Vec2(0);
    const Vec2 at = center.value_or(Vec2(0));
    Log::Info("guide target info: center({0}, {1}) width({2}) height({3}) radius({4})", at.x, at.y, size.x, size.y,
              std::max(size.x, size.y) / 2);
}

} // namespace spire
