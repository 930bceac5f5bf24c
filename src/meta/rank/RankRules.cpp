/*
 * Takes the player's ranking value from the running battle's save or from the towers' growth, and
 * judges names and rename times by plain comparison.
 */
#include "meta/rank/RankRules.h"

#include "battle/driver/BattleManager.h"
#include "growth/TowerGrowUpManager.h"

#include <cmath>

namespace spire {

int64_t RankRules::OwnValue(RankType type) {
    IBattle* battle = BattleManager::GetBattle();
    if (!battle)
        return 0;
    const Save_BattleData& data = battle->GetBattleData();
    switch (type) {
    case RankType::COMMON_STAGE:
        // The save holds the stage after the last one passed, so 8 is reported as 7.
        return data.m_MaxStage - 1;
    case RankType::ELITE_STAGE:
        return data.m_EliteStage - 1;
    case RankType::POWER:
        return static_cast<int64_t>(std::trunc(TowerGrowUpManager::GetInstance().GetAllTowerFight()));
    }
    return 0;
}

bool RankRules::IsNameLengthAllowed(std::string_view name) {
    return name.size() >= kMinNameBytes && name.size() <= kMaxNameBytes;
}

bool RankRules::CanRename(int64_t lastChangeStamp, int64_t now) {
    // Strict: 604799 seconds after the stamp is still refused, 604800 is allowed.
    return now - lastChangeStamp > kRenameWaitSeconds;
}

} // namespace spire
