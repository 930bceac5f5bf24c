// The tutorial: which group of steps the player has reached, the steps that windows queue, and the one on screen.
#pragma once

#include "config/rows/t_guideBean.h"
#include "engine/core/Event.h"
#include "engine/core/Statics.h"
#include "engine/scene/Camera.h"

#include <deque>
#include <memory>

namespace spire {

class guide_wnd;

// One queued step. The window that queues it fills in its targets and callbacks.
class GuideStep {
public:
    using DragCall = std::function<void(Vec2 screenPos)>;

    explicit GuideStep(const t_guideBeanHF& cfg) : m_StepCfg(&cfg) {}

    int Id() const { return m_StepCfg->t_id; }

    const t_guideBeanHF* m_StepCfg;
    // A control (true) or an object of the map seen through `m_WorldCamera`.
    bool m_UITarget0 = true;
    // What to click, or where a drag begins. A target that has gone counts as none.
    Handle<SceneObject> m_Target0;
    bool m_UITarget1 = true;
    // Where a drag ends.
    Handle<SceneObject> m_Target1;
    Handle<Camera> m_WorldCamera;
    // False: a drag from the first target to the second.
    bool m_Click = true;
    // Laid out again every 150 ms while it is shown, for a target that moves.
    bool m_Update = false;
    // When set, decides which clicked objects count as the target.
    std::function<bool(SceneObject* clicked)> IsClickTargetCall;
    // Once, just before the step is shown.
    Action OnBeforeGuideCall;
    // Before every layout, for a step whose targets are found anew (with `m_Update`, as the board changes).
    Action OnLayoutCall;
    // The drag of a drag step whose first target is on the map.
    DragCall OnBeginDragCall, OnDraggingCall, OnEndDragCall;
    // When the step ends by the player's doing, not when it is skipped.
    Action StepFinishCall;
};

using GuideStepPtr = std::shared_ptr<GuideStep>;

class GuideManager : public Singleton<GuideManager> {
public:
    static constexpr int kNoStep = INT32_MIN;
    // Where the groups of the tutorial end: every group from here on is past it.
    static constexpr int kEndGroup = 15;

    static GuideManager& GetInstance() { return Singleton<GuideManager>::GetInstance(); }

    // Turns the tutorial on, opens its window once and resumes at the saved group, or at `serverGroup` if further.
    void Init(std::string playerId, int serverGroup);

    bool IsGroup(int group) const { return m_EnableGuide && group == m_CurGroup; }
    bool IsGuideIdInGroup(int id) const { return id / 100 == m_CurGroup; }
    int GetCurGroup() const { return m_CurGroup; }
    // The step on screen; `kNoStep` without one.
    int GetCurrentId() const { return m_CurStep ? m_CurStep->Id() : kNoStep; }
    const GuideStepPtr& GetCurrentStep() const { return m_CurStep; }
    size_t QueuedSteps() const { return m_GuideSteps.size(); }

    // Queues a step of the current group that has a row and is not waiting yet; `addCall` fills it in and usually
    // starts the steps. False, and nothing queued, otherwise.
    bool AddStep(int guideId, const std::function<void(GuideStep&)>& addCall = nullptr, bool update = false);
    // Shows the first queued step when none is on screen.
    void StartSteps();
    // Ends the step on screen when it has this id.
    void StepEnd(int guideId);
    // Lays the step on screen out again.
    void UpdateStep(const GuideStep& step);
    // The step on screen has ended by the player's doing: its row says what follows.
    void NextStep();
    // The player skipped the step on screen: its group is over, with whatever of it was still waiting.
    void JumpStep();
    void SaveGroup(int group);
    // Leaves a group that has not begun for `next`, saved; nothing while a step is shown.
    void PassGroup(int next);

    void SetEnable(bool enable);
    bool IsEnable() const { return m_EnableGuide; }

    // Whether a window stands over the battle and holds it, as a popup or a banner does.
    static bool IsBattleCovered();
    // Runs `call` once no window stands over the battle: at once when none does, else after the last one closes.
    void WhenUncovered(Action call);

    // For the debug commands: the tutorial runs from `group`, whatever was saved.
    void Test(int group);
    // Logs where the hole over a control would be.
    void PrintGuide(const SceneObject& rect) const;

    // The group that was current when a step ended, and the step's id: raised when a step ends and nothing follows
    // it in the queue, and when a step ends its group.
    Event<void(int group, int id)> OnGuideStepFinishCall;

private:
    void OpenWindow();
    void ShowCurrent();
    // Drops what the window and the battle kept for the step on screen, and resumes the battle when nothing else
    // holds it.
    void AbandonCurrent();
    void CheckUncovered();

    std::string m_PlayerId;
    int m_CurGroup = 0;
    std::deque<GuideStepPtr> m_GuideSteps;
    GuideStepPtr m_CurStep;
    std::shared_ptr<guide_wnd> m_GuideWnd;
    bool m_EnableGuide = false;
    // What waits for the windows over the battle to close, and the timer that looks for it.
    std::vector<Action> m_WhenUncovered;
    int64_t m_UncoverTimer = 0;
};

} // namespace spire
