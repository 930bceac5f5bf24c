/*
 * Fills the monster table with nineteen rows, starts a battle on a blank save, and checks how the
 * collection is paged and marked. The tests write their sightings straight into that save, and the
 * static calls take no save of their own, so the battle has to be in place before them. Looking at
 * a monster ends its new mark but leaves it unlocked.
 */
#include "meta/collect/CollectManager.h"

#include "battle/driver/BattleManager.h"
#include "support/TablesTest.h"

namespace spire {
namespace {

class CollectManagerTest : public TablesTest {
protected:
    CollectManagerTest() {
        // Nineteen monsters, listed against their places in the collection.
        std::string rows;
        // Id 1 gets place 19 and id 19 gets place 1, so an order by id would not pass for one by
        // place.
        for (int id = 1; id <= 19; ++id)
            rows += Format("{0},{1},3001001,,,,,0,,0,0,1000,1,1,10000,\n", id, 20 - id);
        Patch("t_monsterBean", rows);
        LaunchWithTables().OrThrow();
        BattleManager::m_Battle = std::make_unique<IBattle>();
        BattleManager::m_Battle->OnCreate(m_Save);
    }
    ~CollectManagerTest() override { BattleManager::m_Battle = nullptr; }

    const std::shared_ptr<save_all> m_Save = std::make_shared<save_all>();
};

TEST_F(CollectManagerTest, MonstersComeInPagesOfNineByTheirPlace) {
    const auto pages = CollectManager::Pages();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0].size(), 9u);
    EXPECT_EQ(pages[2], std::vector{1});
    EXPECT_EQ(pages[0].front(), 19);
}

TEST_F(CollectManagerTest, AMetMonsterIsNewUntilItIsLookedAt) {
    Save_Statistics& seen = m_Save->m_StatisticsData;
    seen.m_MonsterAppear[4] = 7;
    seen.m_NewMonsterAppear[4] = 1;
    seen.m_MonsterAppear[5] = 1;
    // Monsters are counted, not sightings: 4 with its 7 and 5 with its 1 make 2.
    EXPECT_EQ(CollectManager::GetUnlockCount(), 2);
    EXPECT_TRUE(CollectManager::IsUnlock(4));
    EXPECT_FALSE(CollectManager::IsUnlock(6));
    EXPECT_TRUE(CollectManager::IsNew(4));
    CollectManager::ViewMonster(4);
    CollectManager::ViewMonster(6);
    EXPECT_FALSE(CollectManager::IsNew(4));
    EXPECT_TRUE(CollectManager::IsUnlock(4));
}

} // namespace
} // namespace spire
