/*
 * Fires one tower's bullets at flying monsters, one at a time, and collects the different amounts
 * of damage they do. The fixture puts together a battle from a bullet manager, a spawn manager, a
 * short path and one unlocked area. The test gives the player a tower with 20 stars, places it
 * there, and passes its id to each bullet so that its bonuses count.
 */
#include "battle/bullets/BulletManager.h"

#include "battle/combat/DamageCal.h"
#include "battle/monsters/Monster.h"
#include "battle/monsters/MonsterSpawManager.h"
#include "battle/placement/BattleMapTest.h"
#include "config/rows/t_bullet.h"

#include <set>

namespace spire {
namespace {

// Bullets of a tower standing on the map, with its star, its critical hits and the bonus against flyers.
class BulletTowerTest : public BattleMapTest {
protected:
    BulletTowerTest() {
        IBattle& battle = Begin();
        // This battle gets its managers by hand, before the monsters are initialised and the path
        // is loaded.
        battle.m_BulletManager = std::make_shared<BulletManager>();
        battle.m_MonsterSpawMananger = std::make_shared<MonsterSpawManager>();
        Build(R"(<node name="all_config"><node name="paths"><node name="path_0"><node name="line_0">
                   <node name="point_0" pos="0 0 0"/><node name="point_1" pos="0 0 9"/>
                 </node></node></node></node>)");
        Monster::Init();
        Monster::OnLoadMap();
        m_Save->m_AreaUnlock.m_AreaUnlockId[17] = true;
        Map(0, {17});
    }
    ~BulletTowerTest() override { Monster::Clear(); }
};

TEST_F(BulletTowerTest, ACriticalHitOfAStarTwentyTowerAddsItsBonusAndDamageToFlyersIsRounded) {
    // The star is put into the save before the tower is placed, so the tower already has it when
    // it is created.
    auto owned = std::make_shared<Save_TowerLevelInfo>();
    owned->m_CfgId = 1001;
    owned->m_Star = 20;
    m_Save->m_CardData.m_TowerLevelInfo[1001] = owned;
    Tower* tower = Place(17, 1001, 1, 0);
    ASSERT_NE(tower, nullptr);
    const t_towerBean& row = *tower->GetTowerBean();
    BulletManager& bullets = *BattleManager::GetBattle()->GetBulletManager();
    std::set<double> hurts;
    // Whether a hit is critical is left to chance; with this many shots both kinds are expected to
    // turn up.
    for (int shot = 0; shot < 300; ++shot) {
        SpawData spawn;
        spawn.m_HP = 1000;
        const std::shared_ptr<Monster> flyer = Monster::Create(3, spawn);
        const std::shared_ptr<Bullet> bullet = bullets.CreateBullet(
            t_bullet::Require(row.t_bullet), flyer->GetHitPoint(), kForward, 10, flyer.get(), tower->GetId());
        bullet->SetTowerCfg(&row);
        bullets.AddBullet(bullet);
        // The bullet starts at the hit point, so a single update is enough for it to strike.
        bullet->Emit();
        bullets.Update();
        hurts.insert(1000 - flyer->GetHp());
    }
    // 10 plain; 10 x (1 + critical damage + the star-20 bonus) = 17.5 on a critical hit, to 18.
    const double critical = 10 * (1 + row.t_bj_atk / 10000.0 + row.t_unlock_attr20 / 10000.0);
    EXPECT_EQ(critical, 17.5);
    // The set keeps each amount once, so it also rules out a third one, such as an unrounded 17.5.
    EXPECT_EQ(hurts, (std::set<double>{10, 18}));
}

} // namespace
} // namespace spire
