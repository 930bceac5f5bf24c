#include "battle/bullets/BulletManager.h"

#include "battle/CombatTest.h"
#include "config/rows/t_bullet.h"
#include "config/rows/t_towerBean.h"

namespace spire {
namespace {

class BulletTest : public CombatTest {
protected:
    // A shot of that tower's bullet from `from` at the monster, with the tower's flight.
    std::shared_ptr<Bullet> Fire(int towerId, Vec3 from, Monster& target, double fight = 10) {
        const t_towerBean& tower = t_towerBean::Require(towerId);
        std::shared_ptr<Bullet> bullet =
            Bullets().CreateBullet(t_bullet::Require(tower.t_bullet), from, kForward, fight, &target, 0);
        bullet->SetTowerCfg(&tower);
        Bullets().AddBullet(bullet);
        bullet->SetTargetPos(target.GetHitPoint());
        bullet->Emit();
        return bullet;
    }
};

TEST_F(BulletTest, EveryFlightHitsItsTargetAtAnyFrameRate) {
    // Homing, arcing, falling from above and at the muzzle.
    for (const int tower : {1001, 2002, 2003, 3003}) {
        for (const double fps : {20.0, 55.0, 144.0}) {
            StartBattle(BattleType::Normal);
            const std::shared_ptr<Monster> monster = Place(kWalker, 6, 100);
            // Standing still, so that only the bullet moves.
            monster->AddBuff({BuffType::Freeze, 60000, 10000, 0}, nullptr);
            Fire(tower, tower == 3003 ? monster->GetHitPoint() : Vec3(4, 0.5f, 2), *monster);
            Step(static_cast<int>(2.5 * fps), 1 / fps);
            EXPECT_EQ(monster->GetHp(), 90) << tower << " at " << fps;
            EXPECT_TRUE(Bullets().GetFlyingBullets().empty()) << tower << " at " << fps;
        }
    }
}

TEST_F(BulletTest, AnAreaHitHurtsWhatIsStrictlyWithinItsRadius) {
    // Tower 3003 hits at the muzzle, over 1.6 units.
    const std::shared_ptr<Monster> target = Place(kWalker, 0, 100);
    const std::shared_ptr<Monster> near = Place(kWalker, 1.5f, 100);
    const std::shared_ptr<Monster> edge = Place(kWalker, t_bullet::Require(3003).t_aoe_range * 0.001f, 100);
    const std::shared_ptr<Monster> far = Place(kWalker, 3, 100);
    for (const auto& monster : {target, near, edge, far})
        monster->AddBuff({BuffType::Freeze, 60000, 10000, 0}, nullptr);
    Fire(3003, target->GetHitPoint(), *target, 25);
    Step();
    EXPECT_EQ(target->GetHp(), 75);
    EXPECT_EQ(near->GetHp(), 75);
    EXPECT_EQ(edge->GetHp(), 100);
    EXPECT_EQ(far->GetHp(), 100);
}

TEST_F(BulletTest, ABulletWhoseTargetDiedFliesOnToWhereItWasAndBulletsAreReused) {
    const std::shared_ptr<Monster> monster = Place(kWalker, 6, 100);
    monster->AddBuff({BuffType::Freeze, 60000, 10000, 0}, nullptr);
    const std::shared_ptr<Monster> behind = Place(kWalker, 6, 100);
    behind->AddBuff({BuffType::Freeze, 60000, 10000, 0}, nullptr);
    const std::shared_ptr<Bullet> first = Fire(4001, {0, 0, 0}, *monster);
    DamageCal::Cal(100, monster.get(), 0, false);
    Wait(3);
    // The launcher's shell hurts the area where its target stood.
    EXPECT_EQ(behind->GetHp(), 90);
    const std::shared_ptr<Bullet> second = Fire(4001, {0, 0, 0}, *behind);
    EXPECT_EQ(second, first);
    // A burner's bullet leaves its burn on what it hits.
    const std::shared_ptr<Bullet> burning = Fire(2001, {0, 0, 3}, *behind);
    auto burns = std::make_shared<const std::vector<BuffData>>(std::vector{BuffData{BuffType::Hurt, 3000, 1000, 500}});
    burning->SetBuffData(burns);
    Wait(1);
    EXPECT_TRUE(behind->GetBuffs().contains(BuffType::Hurt));
}

} // namespace
} // namespace spire
