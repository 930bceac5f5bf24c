/*
 * Enters an elite battle through the manager with a save that already holds other values, and
 * checks what the entry resets and what it leaves alone. A second test walks the elite stage table
 * for missing scenes and tower sets.
 */
#include "battle/elite/EliteBattle.h"

#include "battle/combat/DamageCal.h"
#include "battle/driver/BattleManager.h"
#include "config/rows/t_elitelevelBean.h"
#include "support/TablesTest.h"

namespace spire {
namespace {

using EliteBattleTest = TablesTest;

TEST_F(EliteBattleTest, EachEntryStartsWithTheStagesPurseAndNeverRestarts) {
    auto save = std::make_shared<save_all>();
    save->m_BattleData.m_EliteStage = 2;
    save->m_BattleData.m_EliteMoney = 999;
    save->m_BattleData.m_Stage = 7;
    // The flag is static and stays set from a won battle; Init has to clear it.
    DamageCal::m_IsBattleFinish = true;
    BattleManager::Init(save, BattleType::Elite);
    IBattle& battle = *BattleManager::GetBattle();
    // The 999 left in the save gives way to the purse of stage 2.
    EXPECT_EQ(save->m_BattleData.m_EliteMoney, 25);
    EXPECT_EQ(battle.GetCurStage(), 2);
    EXPECT_EQ(battle.GetMaxStage(), 2);
    // A normal battle after a won elite one can be won again.
    EXPECT_FALSE(DamageCal::m_IsBattleFinish);

    // Neither call may touch the elite stage, 2, or the normal one, 7.
    battle.BattleRestart(true);
    battle.FightBossAgain(false);
    EXPECT_EQ(save->m_BattleData.m_EliteStage, 2);
    EXPECT_EQ(save->m_BattleData.m_Stage, 7);
    BattleManager::Destroy();
}

TEST_F(EliteBattleTest, EveryEliteStageHasASceneAndAFixedSetOfTowers) {
    for (const int stage : t_elitelevelBeanHF::GetKeys()) {
        EXPECT_FALSE(EliteBattle::SceneOf(stage).empty()) << stage;
        EXPECT_FALSE(t_elitelevelBeanHF::Require(stage).t_use_towers.empty()) << stage;
    }
    EXPECT_EQ(t_elitelevelBeanHF::Count(), 15);
}

} // namespace
} // namespace spire
