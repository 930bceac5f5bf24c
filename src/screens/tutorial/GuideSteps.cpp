#include "screens/tutorial/GuideSteps.h"

#include "battle/driver/BattleManager.h"
#include "battle/mover/TowerMover.h"
#include "battle/placement/PlacementManager.h"
#include "battle/towers/Tower.h"
#include "config/TextId.h"
#include "framework/events/EventHF.h"
#include "framework/events/RenderEvent.h"
#include "framework/save/SaveManager.h"
#include "framework/timers/CounterManager.h"
#include "screens/tutorial/func_open_wnd.h"
#include "ui/facade/RenderAPI.h"

#include <algorithm>
#include <map>
#include <set>

namespace spire {
namespace {

constexpr int kNone = PlacementArea::kNoTower;
// The chips' lesson, which no feature starts: it waits for the player to open a chip slot, and a later feature does
// not wait for it.
constexpr int kChipsGroup = 12;

struct Offers {
    std::map<const void*, std::vector<GuideSteps::FeatureStep>> byOwner;
    // Each feature step is shown once a run; after a restart its group brings it back.
    std::set<int> shown;
    bool listening = false;
    // A look at the offers is due once the windows over the battle close.
    bool waiting = false;
};

Offers& State() {
    static Offers s_Offers;
    static const ResetAfterRun s_Reset([] { s_Offers = {}; });
    return s_Offers;
}

PlacementArea* Area(int id) {
    PlacementManager* placement = PlacementManager::Current();
    return placement ? placement->GetPlacementArea(id) : nullptr;
}

Tower* TowerOn(int areaId) {
    const PlacementArea* area = Area(areaId);
    return area && area->HoldsTower() ? Tower::GetTower(area->m_TowerId) : nullptr;
}

void SetRestriction(int from, int to) {
    if (TowerMover* mover = TowerMover::Current()) {
        mover->m_GuideStartAreaId = from;
        mover->m_GuideEndAreaId = to;
    }
}

void BuyStep(int id, const Component* buyButton, const std::function<bool()>& canBuy) {
    GuideManager::GetInstance().AddStep(id, [buyButton, canBuy](GuideStep& step) {
        SceneObject* button = buyButton ? &buyButton->GetObject() : nullptr;
        step.m_Target0 = button;
        step.IsClickTargetCall = [button = Handle<SceneObject>(button), canBuy](SceneObject* clicked) {
            if (clicked != button.Get())
                return false;
            if (canBuy && canBuy())
                return true;
            RenderAPI::GRenderEvent().OnShowTip(RenderAPI::GetTextByLanId(TextId::kNotEnoughGold));
            return false;
        };
    });
}

// Where the arrow of a drag from any tower starts: the first idle position that holds one.
PlacementArea* AnyIdleTower() {
    PlacementManager* placement = PlacementManager::Current();
    const auto* idle = placement ? placement->GetPlacementAreas(PlacementArea::PlacementType::IdleArea) : nullptr;
    if (!idle)
        return nullptr;
    const auto found =
        std::ranges::find_if(*idle, [](const Handle<PlacementArea>& area) { return area && area->HoldsTower(); });
    return found == idle->end() ? nullptr : found->Get();
}

// A drag from position `from` (any, for `kNone`) to `to`; it ends once `done` holds after a drop.
void DragStep(int id, int from, int to, std::function<bool()> done, bool last) {
    GuideManager::GetInstance().AddStep(id, [id, from, to, done = std::move(done), last](GuideStep& step) {
        step.m_UITarget0 = step.m_UITarget1 = false;
        step.m_Click = false;
        step.m_WorldCamera = TowerMover::GetCamera();
        const auto place = [&step, from, to] {
            PlacementArea* start = from == kNone ? AnyIdleTower() : Area(from);
            start = start ? start : Area(to);
            PlacementArea* end = Area(to);
            step.m_Target0 = start ? &start->GetObject() : nullptr;
            step.m_Target1 = end ? &end->GetObject() : nullptr;
        };
        place();
        step.OnBeforeGuideCall = [from, to] { SetRestriction(from, to); };
        step.OnLayoutCall = place;
        // From any tower: the one to drag may land only after the step is shown, as the tap that ends the buying
        // step reaches the Build button after it, and the arrow must then start from it rather than at its end.
        step.m_Update = from == kNone;
        step.OnBeginDragCall = [](Vec2 at) {
            if (TowerMover* mover = TowerMover::Current())
                mover->OnMouseLeftDownEx(at);
        };
        step.OnDraggingCall = [](Vec2 at) {
            if (TowerMover* mover = TowerMover::Current())
                mover->OnMouseLeftHoldMoveEx(at);
        };
        step.OnEndDragCall = [id, done, last](Vec2 at) {
            if (TowerMover* mover = TowerMover::Current())
                mover->OnMouseLeftUpEx(at);
            if (!done())
                return;
            SetRestriction(kNone, kNone);
            GuideManager::GetInstance().StepEnd(id);
            if (last)
                BattleManager::Play();
        };
    });
}

bool LevelOn(int areaId, int level) {
    const Tower* tower = TowerOn(areaId);
    return tower && tower->GetLevel() == level;
}

void EmptyBoard(save_all& save) {
    save.m_CardData.m_TowerSceneInfo.clear();
    Tower::JustClearTowers();
    if (PlacementManager* placement = PlacementManager::Current()) {
        for (const Handle<PlacementArea>& area : placement->GetAllAreas()) {
            if (area)
                area->m_TowerId = kNone;
        }
    }
}

void SetPurse(save_all& save, int64_t money) {
    save.m_BattleData.m_Money = money;
    RenderAPI::GRenderEvent().OnMoneyChanged();
}

void OnStepFinished(int, int) {
    GuideSteps::Check(0);
}

// The offered buttons are the battle's own: while a window stands over the battle, their step would point at a
// button that cannot be reached, and its text would stand over the wrong screen. It waits for the windows to close.
void CheckOnceUncovered() {
    if (std::exchange(State().waiting, true))
        return;
    GuideManager::GetInstance().WhenUncovered([] {
        State().waiting = false;
        GuideSteps::Check(0);
    });
}

void Show(const GuideSteps::FeatureStep& offer) {
    if (State().shown.contains(offer.step))
        return;
    if (GuideManager::IsBattleCovered()) {
        CheckOnceUncovered();
        return;
    }
    State().shown.insert(offer.step);
    if (offer.prepare)
        offer.prepare();
    const auto queue = [offer] {
        GuideManager& guide = GuideManager::GetInstance();
        if (GuideManager::IsBattleCovered()) {
            State().shown.erase(offer.step);
            CheckOnceUncovered();
            return;
        }
        const bool queued = guide.AddStep(
            offer.step,
            [&offer](GuideStep& step) {
                step.m_Target0 = offer.target;
                if (offer.resume)
                    step.StepFinishCall = [] { BattleManager::Play(); };
            },
            true);
        if (!queued) {
            State().shown.erase(offer.step);
            return;
        }
        if (offer.pause)
            BattleManager::Pause();
        guide.StartSteps();
    };
    if (offer.delayMs > 0)
        CounterManager::GetInstance().AddCounter(offer.delayMs, 1, queue);
    else
        queue();
}

} // namespace

bool GuideSteps::IsOpen(FuncId feature) {
    const save_all* save = BattleManager::GetSave();
    return save && save->IsOpenFunc(feature);
}

void GuideSteps::RunStageTutorial(int stage, const Component* buyButton, const std::function<bool()>& canBuy) {
    GuideManager& guide = GuideManager::GetInstance();
    save_all* save = BattleManager::GetSave();
    if (!save || stage < 1 || stage > 3 || !guide.IsGroup(stage - 1))
        return;
    BattleManager::Pause();
    if (stage == 1) {
        EmptyBoard(*save);
        SetPurse(*save, 18);
        for (const int id : {0, 1, 2})
            BuyStep(id, buyButton, canBuy);
        DragStep(
            3, 0, 1, [] { return LevelOn(1, 2); }, false);
        DragStep(
            4, 1, 18, [] { return TowerOn(18) != nullptr; }, true);
    } else if (stage == 2) {
        EmptyBoard(*save);
        auto& layout = save->m_CardData.m_TowerSceneInfo;
        for (const auto& [area, level, id] : {std::tuple(18, 2, 0), std::tuple(2, 1, 1)}) {
            auto info = std::make_shared<Save_TowerSceneInfo>();
            info->m_AreaId = area;
            info->m_Level = level;
            info->m_CfgId = 1001;
            info->m_TowerId = id;
            layout.push_back(info);
        }
        SetPurse(*save, 15);
        for (auto record = layout.rbegin(); record != layout.rend(); ++record)
            Tower::CreateTower(**record);
        for (const int id : {100, 101, 102})
            BuyStep(id, buyButton, canBuy);
        DragStep(
            103, 0, 1, [] { return LevelOn(1, 2); }, false);
        DragStep(
            104, 1, 18, [] { return LevelOn(18, 3); }, true);
    } else {
        if (TowerMover* mover = TowerMover::Current())
            mover->OnFocusChanged(false);
        if (!AnyIdleTower()) {
            // A player who spent the last stage's gold would face a Build button that the purse cannot pay, with
            // every other control shut: the lesson tops the purse up to one tower.
            if (save->m_BattleData.m_Money < Tower::GetCost())
                SetPurse(*save, Tower::GetCost());
            BuyStep(200, buyButton, canBuy);
        }
        DragStep(
            201, kNone, 17, [] { return TowerOn(17) != nullptr; }, true);
    }
    if (guide.QueuedSteps() == 0) {
        // Without its rows the lesson cannot run, and the battle must not wait for it.
        BattleManager::Play();
        return;
    }
    guide.StartSteps();
}

void GuideSteps::Offer(const void* owner, std::vector<FeatureStep> steps) {
    Offers& state = State();
    if (!std::exchange(state.listening, true)) {
        EventHF::GetInstance().OnFuncOpen.Add(&state, [](int id) { Check(id); });
        EventHF::GetInstance().OnBattleStart.Add(&state, [] { Check(0); });
        GuideManager::GetInstance().OnGuideStepFinishCall.Add(&OnStepFinished);
    }
    state.byOwner[owner] = std::move(steps);
}

void GuideSteps::Withdraw(const void* owner) {
    State().byOwner.erase(owner);
}

void GuideSteps::Check(int featureId) {
    GuideManager& guide = GuideManager::GetInstance();
    if (!guide.IsEnable())
        return;
    const auto opened = [featureId](const FeatureStep& offer) {
        return featureId == 0 ? IsOpen(offer.feature) : featureId == static_cast<int>(offer.feature);
    };
    if (guide.GetCurGroup() == kChipsGroup && guide.GetCurrentId() == GuideManager::kNoStep) {
        for (const auto& [owner, steps] : State().byOwner) {
            if (std::ranges::any_of(steps, [&](const FeatureStep& offer) {
                    return offer.step / 100 > kChipsGroup && opened(offer) && !State().shown.contains(offer.step);
                })) {
                guide.PassGroup(kChipsGroup + 1);
                break;
            }
        }
    }
    // Copied, since showing a step may open or close a window that offers steps.
    std::vector<FeatureStep> ready;
    for (const auto& [owner, steps] : State().byOwner) {
        for (const FeatureStep& offer : steps) {
            if (opened(offer) && guide.IsGuideIdInGroup(offer.step) && offer.target)
                ready.push_back(offer);
        }
    }
    for (const FeatureStep& offer : ready)
        Show(offer);
}

bool GuideSteps::PointAt(int step, const SceneObject* target, bool pause, bool update) {
    GuideManager& guide = GuideManager::GetInstance();
    // A window that draws itself again asks again; each step is shown once a run.
    if (!guide.IsEnable() || !guide.IsGuideIdInGroup(step) || !target || State().shown.contains(step))
        return false;
    const bool queued = guide.AddStep(
        step, [target](GuideStep& queuedStep) { queuedStep.m_Target0 = const_cast<SceneObject*>(target); }, update);
    if (!queued)
        return false;
    State().shown.insert(step);
    if (pause)
        BattleManager::Pause();
    guide.StartSteps();
    return true;
}

void GuideSteps::EndGroupOf(int step) {
    GuideManager& guide = GuideManager::GetInstance();
    if (guide.IsEnable() && guide.IsGuideIdInGroup(step) && guide.GetCurrentId() == GuideManager::kNoStep)
        guide.PassGroup(step / 100 + 1);
}

} // namespace spire
