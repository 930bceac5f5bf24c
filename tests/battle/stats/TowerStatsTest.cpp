/*
 * Checks how chips, tech pieces, research and stars feed into a tower's attack, interval, range
 * and price. Equipment is written into the save, Rebuild turns it into the static buff tables, and
 * the Tower getters combine those with the kind of battle that Begin sets up. A change to the
 * equipped pieces therefore shows only after Rebuild. Buffs whose value depends on the field, such
 * as the machine gun bonus, are worked out when asked for, so they also need a map and placed
 * towers.
 */
#include "battle/stats/KeJiBuffManager.h"
#include "battle/stats/PiecesBuffManager.h"

#include "battle/placement/BattleMapTest.h"
#include "engine/core/Time.h"

namespace spire {
namespace {

// Pieces by item id: chips 600 (attack, 0.1), 601 (attack, 0.3), 602 (machine guns, 0.05), 603 (rouse, 0.2); tech
// pieces 700 (supply cut, 0.1), 701 (supply cut, 0.3), 702 (attack, 0.1), 703 (attack, 0.4), 704 (price cut, 0.2).
class TowerStatsTest : public BattleMapTest {
protected:
    TowerStatsTest() {
        // Item 600 at level 1 is row 60001, and its 1000 is read in ten-thousandths, giving 0.1.
        // The third field selects the effect, so chips and tech pieces with 0 there both raise
        // attack.
        Patch("t_piecesBean", "60001,1,0,-1,0,1000,,,0,0\n60101,1,0,-1,0,3000,,,0,0\n60201,1,8,-1,0,500,,,0,0\n"
                              "60301,1,5,-1,0,2000,,,0,0\n70001,1,21,-1,0,1000,,,0,0\n70101,1,21,-1,0,3000,,,0,0\n"
                              "70201,1,0,-1,0,1000,,,0,0\n70301,1,0,-1,0,4000,,,0,0\n70401,1,24,-1,0,2000,,,0,0\n");
        // Build level 1 costs 125 and level 2 costs 5; the small price makes rounding visible.
        Patch("t_towercostBean", "1,125,0\n2,5,0\n");
        LaunchWithTables().OrThrow();
    }

    // For chips the group is the tower type, 0 being the gunners. Slot order matters, because
    // pieces of the same effect compete.
    void Equip(Save_Pieces& pieces, int group, int slot, int itemId) {
        auto piece = std::make_shared<Save_ItemInfo>();
        piece->m_CfgId = itemId;
        piece->m_Level = 1;
        piece->m_Count = 1;
        pieces.m_Pieces[group][slot] = piece;
    }

    // InitBattle comes first so that both managers build from this test's save.
    void Rebuild() {
        SaveManager::GetInstance().InitBattle(m_Save);
        PiecesBuffManager::UpdatePiecesBuff();
        KeJiBuffManager::UpdateKeJiBuff();
    }
};

TEST_F(TowerStatsTest, AnEliteBattleFightsWithTheBareTowerAndItsStar) {
    Equip(m_Save->m_PiecesData, 0, 0, 600);
    Equip(m_Save->m_Save_KeJiPieces, 1, 0, 704);
    m_Save->m_MasterTower.m_AddAtk[0] = 5000;
    m_Save->m_MasterTower.m_AddRange[0] = 5000;
    m_Save->m_TowerResearch.m_TowerBuildLevel = 2;
    Rebuild();
    const t_towerBean& gunner = *t_towerBean::GetConfig(1001);
    // Star 6 means five steps above the first, hence the power of 5.
    const double bare = RoundHalfEven(gunner.t_base_atk * std::pow(1 + gunner.t_add_atk_star / 10000.0, 5));

    Begin(BattleType::Elite);
    EXPECT_EQ(Tower::GetTowerAtk(1001, 6, nullptr), bare);
    EXPECT_FLOAT_EQ(Tower::GetAttackInterval(1001, 12), 10.f / static_cast<float>(gunner.t_atk_speed));
    EXPECT_FLOAT_EQ(Tower::GetAttackRange(1001, 20), static_cast<float>(gunner.t_shoot_range) * 0.001f);
    // Build level 2 would cost 5 and the tech would cut it further, but an elite battle ignores
    // both and charges the first level's 125.
    EXPECT_EQ(Tower::GetCost(), 125);
    EXPECT_EQ(KeJiBuffManager::GetBuyTowerSub(), 0);
    EXPECT_EQ(PiecesBuffManager::GetTowerPiecesBuff(0, PiecesEffType::g攻击力增加), nullptr);

    // Only the kind of battle changes here. The buffs built by Rebuild are still in place, so the
    // elite battle hid them rather than cleared them.
    Begin(BattleType::Normal);
    EXPECT_GT(Tower::GetTowerAtk(1001, 6, nullptr), bare * 1.5);
    EXPECT_GT(Tower::GetAttackRange(1001, 1), static_cast<float>(gunner.t_shoot_range) * 0.001f);
}

TEST_F(TowerStatsTest, APriceIsCutByTheTechAndRoundedToTheEvenNeighbour) {
    Equip(m_Save->m_Save_KeJiPieces, 1, 0, 704);
    Rebuild();
    Begin();
    EXPECT_EQ(Tower::GetCost(), 100);
    m_Save->m_TowerResearch.m_TowerBuildLevel = 2;
    // Written straight into the manager, as another Rebuild would compute it anew from the pieces.
    // Half of 5 is 2.5, which rounds to the even 2 and not to 3.
    KeJiBuffManager::m_BuyTowerSub = 0.5f;
    EXPECT_EQ(Tower::GetCost(), 2);
}

TEST_F(TowerStatsTest, TheFirstChipOrTechObjectOfAKindCountsAndALaterTechValueReplacesAnEarlierOne) {
    Equip(m_Save->m_PiecesData, 0, 0, 600);
    Equip(m_Save->m_PiecesData, 0, 1, 601);
    // Machine guns act on gunners alone.
    Equip(m_Save->m_PiecesData, 1, 0, 602);
    Equip(m_Save->m_Save_KeJiPieces, 1, 0, 700);
    Equip(m_Save->m_Save_KeJiPieces, 1, 1, 701);
    Equip(m_Save->m_Save_KeJiPieces, 2, 0, 702);
    Equip(m_Save->m_Save_KeJiPieces, 2, 1, 703);
    Rebuild();
    Begin();
    // Chip 600 sits in the earlier slot, so its 0.1 stands and the 0.3 of 601 is neither added nor
    // preferred.
    EXPECT_FLOAT_EQ(PiecesBuffManager::GetTowerPiecesBuff(0, PiecesEffType::g攻击力增加)->Add(), 0.1f);
    EXPECT_EQ(PiecesBuffManager::GetTowerPiecesBuff(1, PiecesEffType::jq机枪伤害), nullptr);
    // The type still has its entry in the table; it merely holds no machine gun buff.
    EXPECT_TRUE(PiecesBuffManager::m_PiecesBuffs.contains(1));
    // The supply cut is a plain number that the later piece 701 overwrites, while the attack tech
    // below is an object, where the first one, 702, stays.
    EXPECT_FLOAT_EQ(KeJiBuffManager::GetSupplyUseSub(), 0.3f);
    EXPECT_FLOAT_EQ(KeJiBuffManager::GetKeJiBuff(PiecesEffType::g攻击力增加)->Add(), 0.1f);
}

TEST_F(TowerStatsTest, TheMachineGunBonusCountsTheOtherGunnersOnFightPositions) {
    Equip(m_Save->m_PiecesData, 0, 0, 602);
    Rebuild();
    // Unlocked before the map is read, because that is when fight positions are opened.
    for (const int id : {17, 18, 19})
        m_Save->m_AreaUnlock.m_AreaUnlockId[id] = true;
    Begin();
    Map(1, {17, 18, 19});
    const PiecesBuff* guns = PiecesBuffManager::GetTowerPiecesBuff(0, PiecesEffType::jq机枪伤害);
    ASSERT_NE(guns, nullptr);
    // The bonus is 0.05 for each gunner but one. With none placed that is -1 times 0.05, and with
    // three it is 2 times 0.05, or 0.1. The same pointer serves both checks, since the value is
    // computed on each call.
    EXPECT_FLOAT_EQ(guns->Add(), -0.05f);
    for (const int id : {17, 18, 19})
        Place(id, 1001, 1, id);
    EXPECT_FLOAT_EQ(guns->Add(), 0.1f);
}

TEST_F(TowerStatsTest, EveryThirtiethAttackOfATypeOpensARouseWindowOnTheTowersWithinReach) {
    Equip(m_Save->m_PiecesData, 0, 0, 603);
    Rebuild();
    Begin();
    Map(3, {});
    Tower* owner = Place(0, 1001, 1, 0);
    Tower* near = Place(1, 1001, 1, 1);
    // Far beyond the gunner's reach.
    Tower* far = Place(2, 1001, 1, 2);
    // The other two stand 3 units apart, within reach of each other.
    far->SetPosition({100, 0, 0});
    auto& rouse = dynamic_cast<PiecesZF&>(*PiecesBuffManager::GetTowerPiecesBuff(0, PiecesEffType::zf振奋));
    const double plain = Tower::GetTowerAtk(1001, 1, owner);
    for (int attack = 0; attack < 29; ++attack)
        rouse.OnAttack(*owner);
    EXPECT_LT(owner->m_ZFEndTime, Time::Real());
    // The thirtieth attack comes from another tower than the first 29, which shows that the count
    // belongs to the type and not to a single tower.
    rouse.OnAttack(*near);
    EXPECT_FLOAT_EQ(owner->m_ZFEndTime, static_cast<float>(Time::Real()) + 5);
    EXPECT_FLOAT_EQ(near->m_ZFValue, 0.2f);
    EXPECT_EQ(far->m_ZFValue, 0);
    EXPECT_GT(Tower::GetTowerAtk(1001, 1, owner), plain);

    for (int attack = 0; attack < 10; ++attack)
        rouse.OnAttack(*owner);
    // Attacks made while the window is open are not counted.
    EXPECT_EQ(rouse.m_AttackCount, 0);
    Wait(5.1);
    // Had the ten attacks above counted, these 29 would have passed thirty and opened a new
    // window.
    for (int attack = 0; attack < 29; ++attack)
        rouse.OnAttack(*owner);
    EXPECT_LT(owner->m_ZFEndTime, Time::Real());
}

TEST_F(TowerStatsTest, TheStarTestCountsTheOwnedTowersOfOneType) {
    const auto own = [this](int cfgId, int star) {
        auto owned = std::make_shared<Save_TowerLevelInfo>();
        owned->m_CfgId = cfgId;
        owned->m_Star = star;
        m_Save->m_CardData.m_TowerLevelInfo[cfgId] = owned;
    };
    own(1001, 5);
    own(2001, 6);
    Begin();
    // Towers 1001 and 2001 both have five stars but are of different types, so they do not add up
    // to two.
    EXPECT_FALSE(Tower::IsTowerStar(2, 5, -1));
    own(1002, 7);
    EXPECT_TRUE(Tower::IsTowerStar(2, 5, -1));
    // With -1 any single type may supply the two towers, and now 1001 and 1002 do. Type 1 has only
    // 2001, and of type 0 only 1002 reaches six stars.
    EXPECT_FALSE(Tower::IsTowerStar(2, 5, 1));
    EXPECT_FALSE(Tower::IsTowerStar(2, 6, 0));
}

} // namespace
} // namespace spire
