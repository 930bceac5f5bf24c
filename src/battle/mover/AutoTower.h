// Automatic merging: while the booster runs (always in an elite battle), idle towers of one type and level merge.
#pragma once

#include <memory>
#include <vector>

namespace spire {

class Tower;

struct TowerPair {
    // Moves onto the other and is removed.
    std::weak_ptr<Tower> m_FromTower;
    // Stays and gains a level.
    std::weak_ptr<Tower> m_ToTower;
};

class AutoTower {
public:
    // Seconds between searches, of the mover's tween, and without progress before the list is emptied.
    static constexpr float kSearchGap = 0.5f;
    static constexpr float kMoveTime = 0.3f;
    static constexpr double kWatchdog = 2;

    void Init();
    // Every frame, paused or not.
    void Update();
    void Destroy() {}

    const std::vector<std::shared_ptr<TowerPair>>& GetPairs() const { return m_UpdateTowers; }

private:
    void Step();
    void Search();
    void Start(Tower& p, Tower& q);
    // With `show`, the merge's effect and sound too.
    void Finish(const std::shared_ptr<TowerPair>& pair, bool show);
    void FinishLeftPairs();

    std::vector<std::shared_ptr<TowerPair>> m_UpdateTowers;
    float m_LastPutTime = 0;
    double m_LastUpdateAutoTime = 0;
};

} // namespace spire
