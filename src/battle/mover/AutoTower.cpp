/*
 * Pairs idle towers of equal type and level and merges each pair after one has moved onto the
 * other. Step, run from Update, counts the booster down, settles pairs that were broken off, and
 * searches only when m_UpdateTowers is empty and kSearchGap has passed. Start sets both towers to
 * merging and lists the pair; Finish, reached from the end of the move or from FinishLeftPairs,
 * takes it off the list and raises the staying tower.
 */
#include "battle/mover/AutoTower.h"

#include "battle/driver/BattleManager.h"
#include "battle/mover/TowerMover.h"
#include "battle/placement/PlacementArea.h"
#include "battle/towers/Tower.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "ui/facade/RenderAPI.h"

#include <climits>
#include <cmath>
#include <exception>

namespace spire {
namespace {

// The types that merge by themselves.
constexpr int kAutoTypes = 4;

bool Merging(const std::weak_ptr<Tower>& tower) {
    const auto held = tower.lock();
    return held && held->GetState() == TowerState::AutoTower;
}

} // namespace

void AutoTower::Init() {
    m_UpdateTowers.clear();
    m_LastPutTime = 0;
    m_LastUpdateAutoTime = Time::Real();
}

void AutoTower::Update() {
    // A step that throws is logged and the next frame tries again, so the exception does not reach
    // the battle loop.
    try {
        Step();
    } catch (const std::exception& failure) {
        Log::Error("自动合成出现bug：{0}", failure.what());
    }
}

void AutoTower::Step() {
    Tower::SubAutoTowerTimeLeft(static_cast<int>(std::trunc(Time::Delta() * 1000)));
    if (Tower::GetAutoTowerTimeLeft() <= 0 && BattleManager::GetBattleType() != BattleType::Elite)
        return;
    const double now = Time::Real();
    // Start and Finish refresh this time, so it runs out after 2 s in which no pair began or
    // ended.
    if (now - m_LastUpdateAutoTime >= kWatchdog) {
        m_LastPutTime = 0;
        m_LastUpdateAutoTime = now;
        FinishLeftPairs();
        // Pairs still moving complete through their own finish call.
        m_UpdateTowers.clear();
    }
    m_LastPutTime += Time::Delta();
    FinishLeftPairs();
    if (m_LastPutTime < kSearchGap || !m_UpdateTowers.empty())
        return;
    m_LastPutTime = 0;
    Search();
}

void AutoTower::FinishLeftPairs() {
    for (size_t i = m_UpdateTowers.size(); i-- > 0;) {
        // A copy, since Finish erases the pair from the list; going from the back keeps the
        // indices still to visit valid.
        const std::shared_ptr<TowerPair> pair = m_UpdateTowers[i];
        if (!Merging(pair->m_FromTower) || !Merging(pair->m_ToTower))
            Finish(pair, false);
    }
}

void AutoTower::Search() {
    const std::vector<Tower::Ptr> towers = Tower::GetTowers();
    for (int type = 0; type < kAutoTypes; ++type) {
        int top = INT_MIN;
        for (const Tower::Ptr& tower : towers) {
            if (tower->GetType() == type)
                top = std::max(top, tower->GetLevel());
        }
        // Climbs through the levels until one has two idle towers: with levels 1, 2, 2, 3 the
        // single 1 raises floor to 1, and then the two 2s are paired. A search starts at most one
        // pair per type.
        int floor = 0;
        while (true) {
            Tower* p = nullptr;
            for (const Tower::Ptr& tower : towers) {
                if (tower->GetType() == type && tower->GetState() == TowerState::Idle && tower->GetLevel() > floor &&
                    (!p || tower->GetLevel() < p->GetLevel()))
                    p = tower.get();
            }
            if (!p)
                break;
            Tower* q = nullptr;
            for (const Tower::Ptr& tower : towers) {
                if (tower.get() != p && tower->GetType() == type && tower->GetState() == TowerState::Idle &&
                    tower->GetLevel() == p->GetLevel()) {
                    q = tower.get();
                    break;
                }
            }
            if (q) {
                Start(*p, *q);
                break;
            }
            if (p->GetLevel() >= top)
                break;
            floor = p->GetLevel();
        }
    }
}

void AutoTower::Start(Tower& p, Tower& q) {
    // The newer tower moves onto the older one.
    Tower& mover = p.GetId() > q.GetId() ? p : q;
    Tower& staying = &mover == &p ? q : p;
    // Both towers must be in the AutoTower state by the next step, or FinishLeftPairs completes
    // the pair at once.
    auto pair = std::make_shared<TowerPair>(TowerPair{mover.weak_from_this(), staying.weak_from_this()});
    const Vec3 target = staying.GetArea() ? staying.GetArea()->Position() : staying.GetPosition();
    // The call holds the pair, which completes even after the watchdog has emptied the list.
    mover.SetAutoTower(true, target, kMoveTime, [this, pair] { Finish(pair, true); });
    m_UpdateTowers.push_back(std::move(pair));
    m_LastUpdateAutoTime = Time::Real();
    staying.SetAutoTower(false, {}, 0, nullptr);
}

void AutoTower::Finish(const std::shared_ptr<TowerPair>& pair, bool show) {
    // A pair is finished once: a second finish, by the watchdog or the tween, finds it done.
    const std::shared_ptr<Tower> from = std::exchange(pair->m_FromTower, {}).lock();
    const std::shared_ptr<Tower> to = std::exchange(pair->m_ToTower, {}).lock();
    std::erase(m_UpdateTowers, pair);
    m_LastUpdateAutoTime = Time::Real();
    // With one tower gone there is nothing to merge, and the other keeps its level.
    if (!from || !to)
        return;
    // The position is reached through the moving tower, so it is freed before that tower is
    // destroyed.
    if (PlacementArea* area = from->GetArea())
        area->m_TowerId = PlacementArea::kNoTower;
    Tower::DestroyTower(from.get());
    to->SetLevel(to->GetLevel() + 1);
    to->AutoTowerFinish();
    if (show)
        ShowMergeAt(to->GetPosition());
}

} // namespace spire
