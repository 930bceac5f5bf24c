// The bullet pools of one battle: bullets in flight, idle ones by configuration, and the hit effects.
#pragma once

#include "battle/bullets/Bullet.h"
#include "battle/combat/Effects.h"

#include <map>

namespace spire {

class BulletManager {
public:
    BulletManager() = default;
    ~BulletManager();
    BulletManager(const BulletManager&) = delete;
    BulletManager& operator=(const BulletManager&) = delete;

    // A bullet from the pool of its configuration, or a new one, aimed and owned by the tower with that id; not yet
    // in flight.
    std::shared_ptr<Bullet> CreateBullet(const t_bullet& cfg, Vec3 renderPos, Vec3 forward, double fight,
                                         Monster* monster, int attacker);
    std::shared_ptr<Bullet> CreateBullet(const t_bullet& cfg, Vec3 renderPos, Vec3 forward, double fight,
                                         const std::shared_ptr<Monster>& monster, int attacker) {
        return CreateBullet(cfg, renderPos, forward, fight, monster.get(), attacker);
    }
    void AddBullet(std::shared_ptr<Bullet> bullet);
    // Each play-time frame of a started stage, after the monsters.
    void Update();
    // A hit effect where the bullet hit.
    void Boom(const Bullet& bullet);
    // At a result and before a fight-boss restart: every bullet and effect back to its pool.
    void Clear();
    // At release.
    void Destroy();

    const std::vector<std::shared_ptr<Bullet>>& GetFlyingBullets() const { return m_UpdateBullets; }

private:
    std::map<int, std::vector<std::shared_ptr<Bullet>>> m_CacheBullets;
    std::vector<std::shared_ptr<Bullet>> m_UpdateBullets;
    // The hit effects; they stay in the scene, hidden, when the pools are destroyed.
    BoomPool m_Booms;
    int m_IdAll = 0;
    std::vector<std::shared_ptr<Bullet>> m_TempBullets;
};

} // namespace spire
