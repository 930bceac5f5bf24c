/*
 * Moves bullets between the idle pools and the list in flight. CreateBullet takes or makes one and
 * AddBullet puts it in flight; neither calls Emit, which is left to the caller. Update steps the
 * flying bullets, shows the effects of those that hit and returns the ended ones to the pool of
 * their configuration id.
 */
#include "battle/bullets/BulletManager.h"

#include "battle/combat/Effects.h"
#include "battle/monsters/Monster.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace spire {

BulletManager::~BulletManager() {
    Destroy();
}

std::shared_ptr<Bullet> BulletManager::CreateBullet(const t_bullet& cfg, Vec3 renderPos, Vec3 forward, double fight,
                                                    Monster* monster, int attacker) {
    std::vector<std::shared_ptr<Bullet>>& pool = m_CacheBullets[cfg.t_id];
    std::shared_ptr<Bullet> bullet;
    if (!pool.empty()) {
        bullet = std::move(pool.front());
        pool.erase(pool.begin());
        bullet->ReuseRes();
    } else {
        bullet = std::make_shared<Bullet>(cfg);
    }
    // The tower row, buffs and ground target are not set here: a pooled bullet keeps those of its
    // last shot until their setters run.
    bullet->SetFight(fight);
    bullet->SetDefender(monster ? monster->shared_from_this() : nullptr);
    bullet->SetPosition(renderPos);
    bullet->SetForward(forward);
    bullet->SetId(m_IdAll++);
    bullet->SetAttaker(attacker);
    return bullet;
}

void BulletManager::AddBullet(std::shared_ptr<Bullet> bullet) {
    if (bullet)
        m_UpdateBullets.push_back(std::move(bullet));
}

void BulletManager::Update() {
    // Ended bullets leave m_UpdateBullets during the walk, so it goes over a copy; a bullet added
    // meanwhile takes its first step next frame.
    m_TempBullets = m_UpdateBullets;
    for (auto bullet = m_TempBullets.rbegin(); bullet != m_TempBullets.rend(); ++bullet) {
        if ((*bullet)->Update())
            continue;
        if ((*bullet)->IsHit() && !(*bullet)->GetCfg().t_hit_eff.empty())
            Boom(**bullet);
        (*bullet)->CacheRes();
        m_CacheBullets[(*bullet)->GetCfg().t_id].push_back(*bullet);
        std::erase(m_UpdateBullets, *bullet);
    }
    m_TempBullets.clear();

    m_Booms.Recycle();
}

void BulletManager::Boom(const Bullet& bullet) {
    m_Booms.Show(bullet.GetCfg().t_hit_eff, bullet.GetHitPoint());
}

void BulletManager::Clear() {
    m_IdAll = 0;
    // Bullets cut short here deal no damage and show no hit effect.
    for (const std::shared_ptr<Bullet>& bullet : m_UpdateBullets) {
        bullet->CacheRes();
        m_CacheBullets[bullet->GetCfg().t_id].push_back(bullet);
    }
    m_UpdateBullets.clear();
    m_Booms.HideAll();
}

void BulletManager::Destroy() {
    const auto release = [](Bullet& bullet) {
        if (!bullet.HasRequest())
            Log::Error("子弹释放错误");
        bullet.Destroy();
    };
    for (auto& [id, pool] : m_CacheBullets) {
        for (const std::shared_ptr<Bullet>& bullet : pool)
            release(*bullet);
    }
    m_CacheBullets.clear();
    for (const std::shared_ptr<Bullet>& bullet : m_UpdateBullets)
        release(*bullet);
    m_UpdateBullets.clear();
}

} // namespace spire
