// The bullet pools of one battle: bullets in flight, idle ones by configuration, and the hit effects.
#pragma once

#include "battle/bullets/Bullet.h"

#include <map>

namespace spire {

class Boom;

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
    std::map<std::string, std::vector<std::shared_ptr<spire::Boom>>> m_CacheBooms;
    std::vector<std::shared_ptr<spire::Boom>> m_UpdateBooms;
    int m_IdAll = 0;
    std::vector<std::shared_ptr<Bullet>> m_TempBullets;
    std::vector<std::shared_ptr<spire::Boom>> m_TempBooms;
};

} // namespace spire
