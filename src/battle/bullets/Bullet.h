// One shot of a tower: it flies by its tower's flight kind and hurts one monster, or all near the hit point.
#pragma once

#include "assets/bundles/ABRequest.h"
#include "battle/combat/Buff.h"
#include "config/rows/t_bullet.h"
#include "config/rows/t_towerBean.h"
#include "engine/core/Guard.h"
#include "engine/scene/SceneObject.h"

#include <memory>

namespace spire {

class Monster;
class ParticleSystem;
class Tower;

// How a tower's bullets fly: the tower table's `t_bullet_type`.
enum class FlightKind : int32_t { Homing = 0, Arc = 1, Drop = 2, Instant = 3 };

// Pooled by its configuration: hidden when idle, never destroyed during a battle.
class Bullet {
public:
    // A new bullet of that configuration, its model loading.
    explicit Bullet(const t_bullet& cfg);
    ~Bullet();
    Bullet(const Bullet&) = delete;
    Bullet& operator=(const Bullet&) = delete;

    void SetCfg(const t_bullet& cfg) { m_BulletCfg = &cfg; }
    void SetTowerCfg(const t_towerBean* cfg) { m_AttackerCfg = cfg; }
    // Shared with the tower that fires, not copied.
    void SetBuffData(std::shared_ptr<const std::vector<BuffData>> buffs) { m_BuffDatas = std::move(buffs); }
    void SetFight(double fight) { m_Fight = fight; }
    void SetDefender(std::shared_ptr<Monster> defender) { m_Defender = std::move(defender); }
    // Also finds the tower, which stays the bullet's for the whole flight, sold or merged meanwhile.
    void SetAttaker(int attack);
    void SetAttaker(std::shared_ptr<Tower> tower);
    // The ground target of a drop.
    void SetTargetPos(Vec3 pos) { m_SocketTargetPos = pos; }
    void SetPosition(Vec3 pos);
    void SetForward(Vec3 forward);
    void SetId(int id) { m_Id = id; }
    const t_bullet& GetCfg() const { return *m_BulletCfg; }
    int GetAttacker() const { return m_Attacker; }
    Vec3 GetPosition() const { return m_RenderPosiiton; }

    // Starts the flight.
    void Emit();
    // One flight step; false once the bullet has ended, by a hit or at its time limit.
    bool Update();
    // Whether this shot hit and leaves a hit effect at `m_HitPoint`.
    bool IsHit() const { return m_IsHit; }
    Vec3 GetHitPoint() const { return m_HitPoint; }

    // A hit at a point: the target alone, or every monster strictly within the area's radius.
    void HurtMonsters(Vec3 hitPoint);
    void HurtMonster(Monster& monster);

    void LoadRes(const std::string& res);
    // Shown again to fly, or hidden in the pool.
    void ReuseRes();
    void CacheRes();
    // Destroys the model and gives back its request.
    void Destroy();
    bool IsCached() const { return m_Cached; }
    bool HasRequest() const { return m_ResId != nullptr; }

    static Vec3 Bezier2(Vec3 p0, Vec3 p1, Vec3 p2, float t);

private:
    void OnLoadRes(const ResData& data);
    FlightKind Kind() const;
    // Moves toward `target` by `step`; true when this step reaches it or passes it.
    bool StepToward(Vec3 target, float step);
    void ShowPlacement();
    void Hit(Vec3 point);

    const t_bullet* m_BulletCfg;
    Handle<SceneObject> m_Render;
    Handle<Transform> m_Transform;
    double m_Fight = 0;
    std::shared_ptr<Monster> m_Defender;
    double m_StartEmitTime = 0;
    Handle<ParticleSystem> m_RootEffect;
    int m_Attacker = 0;
    std::shared_ptr<Tower> m_Tower;
    const t_towerBean* m_AttackerCfg = nullptr;
    std::shared_ptr<const std::vector<BuffData>> m_BuffDatas;
    bool m_IsHit = false;
    Vec3 m_HitPoint;
    Vec3 m_StartPos;
    float m_FlyTime = 0;
    Vec3 m_SocketTargetPos;
    bool m_SocketUp = true;
    float m_SocketUpHeight = 5;
    ABRequestPtr m_ResId;
    bool m_Cached = false;
    Vec3 m_RenderPosiiton;
    Vec3 m_Forward{0, 0, 1};
    int m_Id = 0;
    Lifetime m_Alive;
};

} // namespace spire
