/*
 * Turns a touch into a tower move. The press picks the tower on the nearest position and marks the
 * towers it could merge with, holding drags its model and notes the position it is near, and the
 * release gives both positions to MoveTower, which sells, merges, swaps or places.
 * m_LastClickTower, m_LastClickPlacementArea and m_LastNearPlacementArea carry the drag between
 * these steps until Forget clears them. OnLoadMap has to run once the map's scene is there,
 * because the camera and the positions for dragging are looked up in it.
 */
#include "battle/mover/TowerMover.h"

#include "battle/award/BattleSounds.h"
#include "battle/driver/BattleManager.h"
#include "battle/mover/TowerDestroyCtrl.h"
#include "battle/placement/PlacementManager.h"
#include "battle/towers/Tower.h"
#include "battle/towers/TowerEffects.h"
#include "config/TextId.h"
#include "engine/io/Preferences.h"
#include "engine/platform/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "framework/util/Tool.h"
#include "ui/facade/IHost.h"
#include "ui/facade/RenderAPI.h"

#include <cmath>

namespace spire {
namespace {

using Type = PlacementArea::PlacementType;

constexpr float kReturnSeconds = 0.1f;
constexpr std::string_view kCameraPath = "all_config/camera_root/Camera";
// Set at every sale; while it is missing the battle shows how to sell.
constexpr std::string_view kSoldOnceKey = "back_area";

// Height is left out, so a hit on raised ground counts as near as one below it: (0, 5, 0) and (3,
// 0, 4) are 5 apart.
float FlatDistance(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// None without a camera or without a hit; the callers then leave the drag as it is.
std::optional<Vec3> HitPoint(Vec2 screen, LayerMask mask) {
    const Camera* camera = TowerMover::GetCamera();
    if (!camera)
        return std::nullopt;
    const std::vector<RaycastHit> hits = Tool::ScreenHitWorldObjs(screen, *camera, mask);
    return hits.empty() ? std::nullopt : std::optional(hits.front().point);
}

PlacementManager::Areas Positions() {
    const PlacementManager* placement = PlacementManager::Current();
    return placement ? placement->GetAllAreas() : PlacementManager::Areas();
}

void Refresh(PlacementArea* area) {
    if (PlacementManager* placement = PlacementManager::Current())
        placement->UpdateAreaState(area);
}

// A tower that is merging by itself is no one else's to move, merge or sell.
bool IsBusy(const Tower* tower) {
    // Null counts as not busy, so MoveTower can ask about an empty target without a test of its
    // own.
    return tower && tower->GetState() == TowerState::AutoTower;
}

} // namespace

void ShowMergeAt(Vec3 position) {
    // An effect that arrives after its battle is gone is not shown in the next.
    const IBattle* battle = BattleManager::GetBattle();
    ShowEffect(TowerMover::kMergeEffect, battle ? battle->GetGuard() : Guard(),
               [position](SceneObject& effect) { effect.GetTransform().SetPosition(position); });
    AudioManager::GetInstance().Play3D(BattleSounds::kMerge, position);
}

TowerMover::~TowerMover() {
    // Takes the focus handler off, which would otherwise be called on a dead object. Destroy can
    // run twice, as m_Subscribed guards the removal.
    Destroy();
}

TowerMover* TowerMover::Current() {
    IBattle* battle = BattleManager::GetBattle();
    return battle ? battle->GetTowerMover() : nullptr;
}

void TowerMover::Init() {
    // A second Init must not add the handler again, or one loss of focus would be handled twice.
    if (!m_Subscribed)
        Input::OnFocusChanged().Add(this, &TowerMover::OnFocusChanged);
    m_Subscribed = true;
}

void TowerMover::Destroy() {
    if (m_Subscribed)
        Input::OnFocusChanged().Remove(this, &TowerMover::OnFocusChanged);
    m_Subscribed = false;
    RemoveCandidates();
    // Ends what was bound to m_Alive so far: candidate effects and sale coins still on their way
    // do nothing when they arrive.
    m_Alive.Renew();
}

void TowerMover::OnLoadMap() {
    m_PlacementAreas.clear();
    for (PlacementArea* area : Scene::FindComponents<PlacementArea>())
        m_PlacementAreas.emplace_back(area);
    SceneObject* camera = Scene::Find(kCameraPath);
    // Without a camera HitPoint finds nothing, so touches pick and drag no tower.
    m_Camera = camera ? camera->GetComponent<Camera>() : nullptr;
}

Tower* TowerMover::GetHeldTower() const {
    // The pointer does not keep the tower alive and is null once the tower is gone, so ask again
    // after a call that may destroy towers instead of storing it.
    return m_LastClickTower.lock().get();
}

void TowerMover::Update() {
    const std::optional<Touch>& touch = Input::GetTouch();
    if (!touch)
        return;
    if (touch->phase == TouchPhase::Began) {
        m_Touching = true;
        // Decided at the press and kept for the whole touch: a drag that began on the UI stays
        // ignored even when it leaves the UI.
        m_bStartClickOnUI = Tool::IsHitUI();
        if (!m_bStartClickOnUI)
            OnMouseLeftDownEx(touch->position);
    } else if (touch->phase == TouchPhase::Moved && !m_bStartClickOnUI) {
        OnMouseLeftHoldMoveEx(touch->position);
    }
    // Handled for touches that began on the UI as well; with no tower held it only removes the
    // candidate marks.
    if (touch->phase == TouchPhase::Ended) {
        m_Touching = false;
        OnMouseLeftUp(touch->position);
    }
}

void TowerMover::OnMouseLeftDownEx(Vec2 mousePos) {
    const std::optional<Vec3> hit = HitPoint(mousePos, kPickMask);
    if (!hit)
        return;
    PlacementArea* nearest = nullptr;
    float best = 1000;
    for (PlacementArea* area : Positions()) {
        // A later position at an equal distance wins.
        if (const float distance = FlatDistance(area->Position(), *hit); distance <= best) {
            best = distance;
            nearest = area;
        }
    }
    // The nearest position counts only within kReach; a press farther away picks nothing.
    m_LastClickPlacementArea = best <= kReach ? nearest : nullptr;
    PlacementArea* start = m_LastClickPlacementArea;
    if (!start)
        return;
    // While a guide names a start position, no other one can be picked; kNoTower means that no
    // guide is set.
    if (m_GuideStartAreaId != PlacementArea::kNoTower && m_GuideStartAreaId != start->ID)
        return;
    if (!start->HoldsTower())
        return;
    Tower* tower = Tower::GetTower(start->m_TowerId);
    if (!tower || IsBusy(tower))
        return;
    // Set before ShowCandidates, which reads the held tower from here.
    m_LastClickTower = tower->weak_from_this();
    tower->SetHandMove();
    ShowCandidates();
}

void TowerMover::ShowCandidates() {
    RemoveCandidates();
    const Tower* held = GetHeldTower();
    if (!held)
        return;
    for (const Tower::Ptr& other : Tower::GetTowers()) {
        if (other.get() == held || other->IsSpecialTower() || IsBusy(other.get()) || !other->GetArea())
            continue;
        // A special tower asks by level alone which towers it can raise; an ordinary one needs a
        // partner with the same bean id and level, so a level 3 tower marks only its level 3
        // twins. Special towers are skipped above, since nothing merges onto them.
        const bool fits = held->IsSpecialTower() ? held->IsSpecialAddLevel(other->GetLevel())
                                                 : other->GetActorBeanId() == held->GetActorBeanId() &&
                                                       other->GetLevel() == held->GetLevel();
        if (!fits)
            continue;
        const Vec3 at = other->GetArea()->Position();
        // The position is copied, because the effect may arrive after the tower has moved or gone.
        // The effect is stored so that RemoveCandidates can destroy it.
        ShowEffect(kCandidateEffect, m_Alive, [this, at](SceneObject& effect) {
            effect.GetTransform().SetPosition(at);
            m_ChooseEffs.emplace_back(&effect);
        });
    }
}

void TowerMover::RemoveCandidates() {
    for (SceneObject* effect : m_ChooseEffs)
        Scene::Destroy(effect);
    m_ChooseEffs.clear();
}

void TowerMover::OnMouseLeftHoldMoveEx(Vec2 mousePos) {
    Tower* held = GetHeldTower();
    if (!held)
        return;
    const std::optional<Vec3> hit = HitPoint(mousePos, kDragMask);
    if (!hit)
        return;
    // Only the shown position follows the finger; the tower belongs to its old position until
    // MoveTower changes that.
    held->SetRenderPosition(*hit);
    PlacementArea* nearest = nullptr;
    float best = 10000000;
    for (PlacementArea* area : m_PlacementAreas) {
        if (!area)
            continue;
        // Strictly less, so at equal distances the first position wins here, unlike at the press.
        if (const float distance = FlatDistance(area->Position(), *hit); distance < best) {
            best = distance;
            nearest = area;
        }
    }
    PlacementManager* placement = PlacementManager::Current();
    if (nearest && best <= kReach) {
        m_LastNearPlacementArea = nearest;
        // The range is drawn around the position the tower would take, not around the finger, and
        // only for an unlocked fighting position.
        if (nearest->m_PlacementType == Type::FightArea && nearest->m_Active)
            Tower::ShowAttackRange(nearest->Position(), Tower::GetAttackRange(held->GetActorBeanId(), held->GetStar()));
        if (nearest->m_PlacementType == Type::BackArea) {
            if (placement)
                placement->PlayBackAnimation("open");
            // Leaves early, or the call at the end would close the back area again.
            return;
        }
    } else {
        // Out of reach of every position there is no drop target, so a release now sends the tower
        // back.
        m_LastNearPlacementArea = nullptr;
        Tower::HideAttackRange();
    }
    if (placement)
        placement->PlayBackAnimation("close");
}

void TowerMover::OnMouseLeftUp(Vec2 mousePos) {
    OnMouseLeftUpEx(mousePos);
}

// The release point is not used: the target is the position noted by the last hold step. A press
// and release without a move has none, and the tower returns to its start.
void TowerMover::OnMouseLeftUpEx(Vec2) {
    Tower* held = GetHeldTower();
    PlacementArea* start = m_LastClickPlacementArea;
    if (held && start) {
        PlacementArea* near = m_LastNearPlacementArea;
        if (near && near->ID != start->ID &&
            (m_GuideEndAreaId == PlacementArea::kNoTower || m_GuideEndAreaId == near->ID)) {
            // Only Back keeps the tower in play for the return below. After any other result it
            // may be sold or merged away, so the drag is just forgotten.
            if (MoveTower(start->ID, near->ID) != MoveTowerResult::Back) {
                Forget();
                RemoveCandidates();
                return;
            }
        }
        // Refused, or dropped where it was: it goes back.
        if (Tower* tower = GetHeldTower())
            tower->SetRenderPosition(start->Position(), kReturnSeconds);
        // Comes after the return has started, as it clears the tower that GetHeldTower gives.
        Forget();
    }
    RemoveCandidates();
}

void TowerMover::Forget() {
    Tower::HideAttackRange();
    m_LastClickPlacementArea = nullptr;
    m_LastNearPlacementArea = nullptr;
    m_LastClickTower.reset();
    if (PlacementManager* placement = PlacementManager::Current())
        placement->PlayBackAnimation("close");
}

void TowerMover::OnFocusChanged(bool focus) {
    // The real release may never arrive once focus is lost, so the drag ends here as if the finger
    // were lifted. A release that does come later finds no tower held.
    if (!focus)
        OnMouseLeftUp(Input::PointerPosition());
}

// Works on position ids alone and needs no touch. Back means refused with nothing changed, NoTower
// that the start is empty, and Ok that the move is done; each refusal is therefore decided before
// the first change.
MoveTowerResult TowerMover::MoveTower(int from, int to) {
    PlacementManager* placement = PlacementManager::Current();
    PlacementArea* target = placement ? placement->GetPlacementArea(to) : nullptr;
    PlacementArea* start = placement ? placement->GetPlacementArea(from) : nullptr;
    // Without a placement manager both pointers are null and thus equal, so placement can be used
    // freely below.
    if (target == start || !target || !start)
        return MoveTowerResult::Back;
    const auto tip = [](int textId) {
        RenderAPI::GRenderEvent().OnShowTip(RenderAPI::GetTextByLanId(textId));
        return MoveTowerResult::Back;
    };
    if (target->m_PlacementType == Type::FightArea && !target->m_Active)
        return tip(TextId::kFightPositionLocked);

    Tower* t = Tower::GetTower(start->m_TowerId);
    // The sale is settled before the target is searched for a tower. It needs no refresh at the
    // end, since Sell updates the start position itself.
    if (target == placement->GetBackArea()) {
        if (!t)
            return MoveTowerResult::NoTower;
        if (IsBusy(t))
            return MoveTowerResult::Back;
        Sell(*start, *t);
        return MoveTowerResult::Ok;
    }
    if (!t)
        return MoveTowerResult::NoTower;
    Tower* u = target->HoldsTower() ? Tower::GetTower(target->m_TowerId) : nullptr;
    if (IsBusy(t) || IsBusy(u))
        return MoveTowerResult::Back;
    if (u) {
        // Nothing merges onto a special tower or swaps with it, not even another special one.
        if (u->IsSpecialTower())
            return MoveTowerResult::Back;
        if (t->IsSpecialTower()) {
            if (!t->IsSpecialAddLevel(u->GetLevel()))
                return MoveTowerResult::Back;
            Merge(*start, *t, *u);
        } else if (t->GetType() == u->GetType() && t->GetLevel() == u->GetLevel()) {
            Merge(*start, *t, *u);
        } else {
            // A swap.
            t->SetArea(target, true);
            t->OnChangeTowerInfo();
            // A tower's area and a position's m_TowerId must name each other. With tower 7 on
            // position 1 and tower 9 on position 2, position 2 ends with 7 and position 1 with 9.
            target->m_TowerId = t->GetId();
            u->SetArea(start, true);
            u->OnChangeTowerInfo();
            start->m_TowerId = u->GetId();
        }
    } else {
        // A special tower is only used up on another tower or sold; it cannot stand on an empty
        // position.
        if (t->IsSpecialTower())
            return MoveTowerResult::Back;
        if (!target->m_Active)
            return tip(TextId::kIdlePositionLocked);
        start->m_TowerId = PlacementArea::kNoTower;
        t->SetArea(target, true);
        t->OnChangeTowerInfo();
        target->m_TowerId = t->GetId();
    }
    // Refreshed last, when both ids are final.
    placement->UpdateAreaState(start);
    placement->UpdateAreaState(target);
    return MoveTowerResult::Ok;
}

// The staying tower keeps its position, whose id needs no change, and gains one level: two of
// level 3 leave one of level 4. `moving` must not be used after DestroyTower.
void TowerMover::Merge(PlacementArea& from, Tower& moving, Tower& staying) {
    from.m_TowerId = PlacementArea::kNoTower;
    Tower::DestroyTower(&moving);
    staying.SetLevel(staying.GetLevel() + 1);
    ShowMergeAt(staying.GetPosition());
    RenderAPI::GRenderEvent().OnLevelUpTower();
}

void TowerMover::Sell(PlacementArea& from, Tower& tower) {
    PlacementManager* placement = PlacementManager::Current();
    SceneObject* copy = nullptr;
    // The copy is made before the tower is destroyed, since its model is the source. It flies in
    // the tower's place and TowerDestroyCtrl removes it at the end.
    if (const SceneObject* model = tower.GetShowObj()) {
        copy = &Scene::Instantiate(*model, &IHost::Get().HostObject());
        copy->GetTransform().SetPosition(model->GetTransform().Position());
        copy->GetTransform().SetRotation(model->GetTransform().Rotation());
        for (ParticleSystem* particles : copy->GetComponentsInChildren<ParticleSystem>(true))
            particles->SetEnabled(false);
    }
    const Vec3 last = tower.GetPosition();
    Tower::DestroyTower(&tower);
    from.m_TowerId = PlacementArea::kNoTower;
    // The marks of the emptied position show it free again.
    Refresh(&from);
    // Half the current cost, whichever tower is sold, rounded down: a cost of 25 gives back 12.
    const int refund = Tower::GetCost() / 2;
    if (placement)
        placement->PlayBackAnimation("close");
    if (copy) {
        auto& flight = copy->AddComponent<TowerDestroyCtrl>();
        if (PlacementArea* back = placement ? placement->GetBackArea() : nullptr)
            flight.m_TargetPos = back->Position();
    }
    // The coins land later: in this battle's purse, or nowhere once the battle is gone.
    const BattleType kind = BattleManager::GetBattleType();
    RenderAPI::GRenderEvent().OnGainCoin(last, Guarded(m_Alive, [kind, refund] {
                                             IBattle* battle = BattleManager::GetBattle();
                                             // The kind is remembered from the sale, so coins that
                                             // land while a battle of another kind runs are not
                                             // paid into its purse.
                                             if (!battle || BattleManager::GetBattleType() != kind)
                                                 return;
                                             Save_BattleData& data = battle->GetBattleData();
                                             (kind == BattleType::Elite ? data.m_EliteMoney : data.m_Money) += refund;
                                             // Sent after the purse is raised, so that whoever
                                             // reads the money on these events finds the new
                                             // amount.
                                             RenderAPI::GRenderEvent().OnGainCoinTip(refund);
                                             RenderAPI::GRenderEvent().OnMoneyChanged();
                                         }));
    Preferences::SetInt(kSoldOnceKey, 1);
}

} // namespace spire
