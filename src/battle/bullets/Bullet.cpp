/*
 * Flies one shot to its target and deals its damage. Position and direction live in the bullet and
 * are copied to the model once there is one, so a shot can fly and hit while its model is still
 * loading. Emit fixes the start, then Update moves the bullet by its flight kind until it returns
 * false. A hit goes through Hit, HurtMonsters and HurtMonster to DamageCal, and leaves a hit point
 * from which BulletManager shows the effect.
 */
#include "battle/bullets/Bullet.h"

#include "assets/bundles/ABLoader.h"
#include "battle/combat/DamageCal.h"
#include "battle/driver/BattleManager.h"
#include "battle/monsters/Monster.h"
#include "battle/stats/KeJiBuffManager.h"
#include "battle/stats/PiecesBuffManager.h"
#include "battle/towers/Tower.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/util/Tool.h"

#include <cmath>

namespace spire {
namespace {

// Near enough to count as a hit.
constexpr float kHitDistance = 0.1f;
// Table speeds and radii are in thousandths: a speed of 10000 covers 10 units a second.
constexpr float kThousandths = 0.001f;
// A falling bullet drops three times as fast as it flies.
constexpr float kFallFactor = 3;
constexpr float kArcFacing = 0.8f;
// From this star on a critical hit adds the tower's own bonus.
constexpr int kStarOfCriticalBonus = 20;

} // namespace

Bullet::Bullet(const t_bullet& cfg) : m_BulletCfg(&cfg) {
    LoadRes(cfg.t_effect_abname);
}

Bullet::~Bullet() {
    Destroy();
}

// An id that matches no tower leaves m_Tower null; the shot then deals its plain attack, without
// critical roll or tower bonuses.
void Bullet::SetAttaker(int attack) {
    m_Attacker = attack;
    Tower* tower = Tower::GetTower(attack);
    m_Tower = tower ? tower->shared_from_this() : nullptr;
}

void Bullet::SetAttaker(std::shared_ptr<Tower> tower) {
    m_Tower = std::move(tower);
}

void Bullet::SetPosition(Vec3 pos) {
    m_RenderPosiiton = pos;
    ShowPlacement();
}

void Bullet::SetForward(Vec3 forward) {
    if (Length(forward) > 1e-6f)
        m_Forward = Normalized(forward);
    ShowPlacement();
}

void Bullet::ShowPlacement() {
    if (Transform* transform = m_Transform) {
        transform->SetPosition(m_RenderPosiiton);
        transform->SetForward(m_Forward);
    }
}

FlightKind Bullet::Kind() const {
    return m_AttackerCfg ? static_cast<FlightKind>(m_AttackerCfg->t_bullet_type) : FlightKind::Homing;
}

void Bullet::Emit() {
    m_StartEmitTime = Time::Real();
    m_StartPos = m_RenderPosiiton;
    const Vec3 aim = m_Defender ? m_Defender->GetHitPoint() : m_SocketTargetPos;
    // Seconds for the straight distance: 5 units at a speed of 10000 give 0.5. Only the arc uses
    // it, and 0 makes the arc hit on its first step.
    m_FlyTime = m_BulletCfg->t_move_speed > 0
                    ? Distance(m_RenderPosiiton, aim) * 1000 / static_cast<float>(m_BulletCfg->t_move_speed)
                    : 0;
    // A pooled bullet still carries the state of its last flight, so a drop must climb again and
    // the old hit be forgotten.
    m_SocketUp = true;
    m_IsHit = false;
}

bool Bullet::StepToward(Vec3 target, float step) {
    const Vec3 away = target - m_RenderPosiiton;
    const float distance = Length(away);
    // The step counts as reach, or a fast bullet could jump back and forth over its target: with a
    // step of 0.2, a target 0.15 away is hit although it lies beyond kHitDistance.
    if (distance <= std::max(step, kHitDistance)) {
        m_RenderPosiiton = target;
        ShowPlacement();
        return true;
    }
    m_Forward = away / distance;
    m_RenderPosiiton += m_Forward * step;
    ShowPlacement();
    return false;
}

bool Bullet::Update() {
    const double elapsed = Time::Real() - m_StartEmitTime;
    // Running out of time ends the bullet without a hit, so there is no damage and no effect.
    if (elapsed * 1000 >= m_BulletCfg->t_max_time)
        return false;
    const float dt = Time::Delta();
    const float speed = static_cast<float>(m_BulletCfg->t_move_speed) * kThousandths;
    const Vec3 aim = m_Defender ? m_Defender->GetHitPoint() : m_SocketTargetPos;
    switch (Kind()) {
    case FlightKind::Homing:
        // A step that reaches or passes the target hits, whatever the frame rate.
        if (StepToward(aim, dt * speed)) {
            Hit(aim);
            return false;
        }
        return true;
    case FlightKind::Arc: {
        const float t = m_FlyTime > 0 ? static_cast<float>(elapsed) / m_FlyTime : 1;
        if (t >= 1 || Distance(m_RenderPosiiton, aim) <= kHitDistance) {
            m_RenderPosiiton = aim;
            ShowPlacement();
            {
                Hit(aim);
                return false;
            }
        }
        // The control point stands half the distance above the midpoint, so the curve peaks at a
        // quarter of it: over 4 level units it rises 1. It is rebuilt each frame because the aim
        // follows the monster.
        const Vec3 middle = (m_StartPos + aim) * 0.5f + kUp * (Distance(m_StartPos, aim) * 0.5f);
        const Vec3 next = Bezier2(m_StartPos, middle, aim, t);
        const Vec3 step = next - m_RenderPosiiton;
        if (Length(step) > 1e-6f)
            m_Forward = Normalized(Lerp(m_Forward, Normalized(step), kArcFacing));
        m_RenderPosiiton = next;
        ShowPlacement();
        if (Distance(m_RenderPosiiton, aim) <= kHitDistance) {
            Hit(aim);
            return false;
        }
        return true;
    }
    case FlightKind::Drop:
        // The climb gathers speed with the square of the time. At m_SocketUpHeight the bullet
        // shifts sideways to stand straight over the ground target, and falls from there.
        if (m_SocketUp) {
            m_Forward = kUp;
            m_RenderPosiiton += kUp * dt * speed * static_cast<float>(elapsed * elapsed * 0.5);
            if (m_RenderPosiiton.y >= m_SocketUpHeight) {
                m_RenderPosiiton = {m_SocketTargetPos.x, m_SocketUpHeight, m_SocketTargetPos.z};
                m_Forward = -kUp;
                m_SocketUp = false;
            }
            ShowPlacement();
            return true;
        }
        m_Forward = -kUp;
        m_RenderPosiiton += -kUp * kFallFactor * dt * speed;
        if (m_RenderPosiiton.y <= m_SocketTargetPos.y ||
            Distance(m_RenderPosiiton, m_SocketTargetPos) <= kHitDistance) {
            m_RenderPosiiton = m_SocketTargetPos;
            ShowPlacement();
            {
                Hit(m_SocketTargetPos);
                return false;
            }
        }
        ShowPlacement();
        return true;
    case FlightKind::Instant:
        Hit(m_StartPos);
        return false;
    }
    // A table value outside the four kinds leaves the bullet standing until its time limit.
    return true;
}

void Bullet::Hit(Vec3 point) {
    HurtMonsters(point);
    if (!m_BulletCfg->t_hit_eff.empty()) {
        m_IsHit = true;
        m_HitPoint = point;
    }
}

void Bullet::HurtMonsters(Vec3 hitPoint) {
    bool area = m_BulletCfg->t_aoe == 1;
    // Burners and freezers with the chip that turns their single hits into area hits.
    constexpr int kBurner = 1, kFreezer = 2;
    if (const int type = m_AttackerCfg ? m_AttackerCfg->t_type : -1; !area && (type == kBurner || type == kFreezer))
        area = PiecesBuffManager::GetTowerPiecesBuff(type, PiecesEffType::fw单目标改范围) != nullptr;
    if (!area) {
        if (m_Defender)
            HurtMonster(*m_Defender);
        return;
    }
    // The radius comes from the bullet row even when a chip made this an area hit; a range of 0
    // hits nothing, as the distance must be smaller.
    const float radius = static_cast<float>(m_BulletCfg->t_aoe_range) * kThousandths;
    // A kill takes the monster out of the living list, so the walk goes over a copy, kept for the next hit.
    static std::vector<std::shared_ptr<Monster>> s_Monsters;
    s_Monsters = Monster::GetMonsters();
    for (auto monster = s_Monsters.rbegin(); monster != s_Monsters.rend(); ++monster) {
        if (Distance((*monster)->GetHitPoint(), hitPoint) < radius)
            HurtMonster(**monster);
    }
    s_Monsters.clear();
}

// Bonuses multiply in turn: an attack of 100 with a health bonus of 0.1 and a critical bonus of
// 0.5 deals 100 * 1.1 * 1.5 = 165. Only damage to flying monsters is rounded here.
void Bullet::HurtMonster(Monster& monster) {
    double damage = m_Fight;
    bool critical = false;
    if (const Tower* tower = m_Tower.get()) {
        damage *= 1 + tower->GetHPHurt(monster.GetHp(), monster.GetMaxHp());
        const double chance =
            tower->GetBaoJiLv(monster.GetMonsterType() != MonsterType::Normal) + tower->GetBaoJiJiLvBase();
        // The chance is in ten-thousandths, so 2500 wins about a quarter of the rolls. A chance of
        // zero draws no random number.
        if (chance > 0 && chance > Random::Game().Range(0, 10000)) {
            critical = true;
            double bonus = tower->GetBaoJiHp() + tower->GetBaoJiHpAddBase();
            if (tower->GetStar() >= kStarOfCriticalBonus && m_AttackerCfg)
                bonus += m_AttackerCfg->t_unlock_attr20 / 10000.0;
            if (DamageCal::m_PrintHurtNumber)
                Log::Info("发生暴击, bj:{0}", bonus);
            damage *= 1 + bonus;
        }
        if (monster.IsFlying())
            damage = std::nearbyint(damage * (1 + KeJiBuffManager::GetFlyHurt()));
    }
    const int colour = m_AttackerCfg ? m_AttackerCfg->t_type : 0;
    DamageCal::Cal(damage, &monster, colour, critical);
    // Cal may have killed and removed the monster, so only survivors get the buffs.
    if (monster.GetHp() > 0 && m_BuffDatas) {
        for (const BuffData& buff : *m_BuffDatas)
            monster.AddBuff(buff, m_Tower.get());
    }
}

void Bullet::LoadRes(const std::string& res) {
    if (res.empty() || !ABLoader::m_ResMgr)
        return;
    m_ResId = ABLoader::GetInstance().LoadPrefabAsync<Template>(
        res, Tool::GetAssetName(res), Guarded(m_Alive, [this](const ResData& data) { OnLoadRes(data); }));
}

void Bullet::OnLoadRes(const ResData& data) {
    const auto source = data.As<Template>();
    if (!source)
        return;
    SceneObject& render = Scene::Instantiate(*source, BattleManager::ModelParent());
    m_Render = &render;
    m_Transform = &render.GetTransform();
    m_RootEffect = render.GetComponentInChildren<ParticleSystem>(true);
    ShowPlacement();
    // The shot may have ended while its model was loading; a bullet already in the pool must stay
    // hidden.
    if (m_Cached)
        CacheRes();
    else
        ReuseRes();
}

void Bullet::ReuseRes() {
    m_Cached = false;
    if (SceneObject* render = m_Render) {
        render->SetActive(true);
        if (ParticleSystem* particles = m_RootEffect)
            particles->Play();
        render->SetName("bullet" + std::to_string(m_Id));
    }
}

void Bullet::CacheRes() {
    m_Cached = true;
    if (SceneObject* render = m_Render)
        render->SetActive(false);
}

void Bullet::Destroy() {
    Scene::Destroy(m_Render.Get());
    m_Render = nullptr;
    m_Transform = nullptr;
    if (m_ResId && ABLoader::m_ResMgr)
        ABLoader::GetInstance().UnloadPrefab(m_ResId);
    m_ResId = nullptr;
    // Cuts off a load still under way, so that it cannot put a model on a bullet already given up.
    m_Alive.Renew();
}

Vec3 Bullet::Bezier2(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    const float u = 1 - t;
    return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

} // namespace spire
