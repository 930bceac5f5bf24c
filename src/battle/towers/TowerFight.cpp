// How a tower fights: choosing a target, turning its head, waiting out its interval and firing its muzzles.
#include "battle/bullets/BulletManager.h"
#include "battle/combat/Effects.h"
#include "battle/driver/BattleManager.h"
#include "battle/monsters/Monster.h"
#include "battle/stats/PiecesBuffManager.h"
#include "battle/towers/Tower.h"
#include "battle/towers/TowerEffects.h"
#include "battle/towers/TowerRender.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "framework/timers/CounterManager.h"

namespace spire {
namespace {

using Type = PlacementArea::PlacementType;
using enum PiecesEffType;

// A homing tower leaves targets steeper than this above or below its muzzle.
constexpr float kMaxHomingAngle = 30;
// The kept attack sound stops after this long without a target; the head turns back after the second.
constexpr float kSoundIdleSeconds = 0.5f;
constexpr float kHeadBackIdleSeconds = 2;
constexpr int kExtraVolleyDelayMs = 100;
constexpr const char* kInspireEffect = "buff_4";
constexpr const char* kRouseEffect = "buff_5";
constexpr const char* kDoubleSpeedEffect = "buff_6";

// Drops the height, so that ranges and headings are measured on the ground plane.
Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}

float FlatDistance(Vec3 a, Vec3 b) {
    return Distance(Flat(a), Flat(b));
}

// Whether a target is too far above or below the muzzle for a homing shot.
bool IsSteep(Vec3 head, Vec3 target) {
    // The point at the target's x and z but at muzzle height; the angle between the lines to it
    // and to the target is the pitch of the shot. A target 3 up and 4 away gives about 37 degrees,
    // which is steep; 2 up and 4 away gives about 27, which is not.
    const Vec3 level{target.x, head.y, target.z};
    // Straight above or below there is no angle to take: that is as steep as it gets.
    if (Length(level - head) < 1e-4f)
        return target.y != head.y;
    return AngleBetween(target - head, level - head) > kMaxHomingAngle;
}

bool DoubleSpeed() {
    IBattle* battle = BattleManager::GetBattle();
    return battle && battle->GetBattleData().m_DoubleSpeedLeftTime > 0;
}

} // namespace

void Tower::StaticUpdateRender() {
    ForEach(&Tower::Update);
}

// Fighting needs both the fight area and the Fight state, but the flashes are collected for every
// tower, so one that has just stopped fighting still gets its flashes back.
void Tower::Update() {
    if (m_Area && m_Area->m_PlacementType == Type::FightArea && m_TowerState == TowerState::Fight)
        OnFight();
    // Goes from the back, because erasing shifts the later entries down and a forward walk would
    // skip one. A flash that has gone inactive moves to the cache, where Emit takes it up again;
    // an entry whose object is gone is just dropped.
    for (size_t i = m_AttackFireEff.size(); i-- > 0;) {
        SceneObject* effect = m_AttackFireEff[i];
        if (!effect) {
            m_AttackFireEff.erase(m_AttackFireEff.begin() + static_cast<ptrdiff_t>(i));
        } else if (!effect->IsActive()) {
            m_AttackFireEffCache.push_back(effect);
            m_AttackFireEff.erase(m_AttackFireEff.begin() + static_cast<ptrdiff_t>(i));
        }
    }
}

void Tower::OnFight() {
    const Vec3 position = Position();
    // The same for every monster within one step.
    const float range = GetAttackRange(GetActorBeanId(), GetStar());
    // Height does not count towards the range, and a monster exactly at the range is out of reach.
    const auto inReach = [&](const Monster& monster) {
        return !IsOverHead(monster) && FlatDistance(position, monster.GetHitPoint()) < range;
    };
    // The last target is kept while it has health and stays in reach, even if another monster is
    // nearer. It is held weakly, so one that no longer exists simply fails the lock.
    if (const std::shared_ptr<Monster> last = m_LastAttackMonster.lock(); last && last->GetHp() > 0 && inReach(*last)) {
        m_LastIdleTime = 0;
        OnAttack(last.get());
        return;
    }
    // The first monster in list order that is in reach is taken, not the nearest.
    for (const std::shared_ptr<Monster>& monster : Monster::GetMonsters()) {
        if (inReach(*monster)) {
            m_LastIdleTime = 0;
            // Below zero, this makes the next HeadBack record its starting angles afresh.
            m_HeadBackTime = -1;
            OnAttack(monster.get());
            return;
        }
    }
    // Reached only when nothing was in reach, so the idle time is one unbroken stretch without a
    // target.
    m_LastIdleTime += Time::Delta();
    if (m_LastIdleTime >= kSoundIdleSeconds && GetActorBeanId() == kLoopingSoundTowerId)
        StopAttackSound();
    if (m_Model && m_LastIdleTime >= kHeadBackIdleSeconds)
        HeadBack();
}

// Only bullet type 0 can reject a target for its height; any other type, or a tower without a
// config row, accepts it.
bool Tower::IsOverHead(const Monster& m) const {
    if (!m_TowerBean || m_TowerBean->t_bullet_type != 0)
        return false;
    return IsSteep(GetHeadPosition(), m.GetHitPoint());
}

// Takes x and z from the head but the height from the first muzzle, so that pitch is judged from
// where the shots leave. Without a muzzle the head's own height serves, and without a head the
// tower's position.
Vec3 Tower::GetHeadPosition() const {
    const TowerRender* render = m_Render;
    if (!render || !render->m_Header)
        return Position();
    const Vec3 head = render->m_Header->GetTransform().Position();
    const SceneObject* muzzle = render->m_FirePoint.empty() ? nullptr : render->m_FirePoint.front().m_Fire.Get();
    return {head.x, muzzle ? muzzle->GetTransform().Position().y : head.y, head.z};
}

// Runs on every update with a target, but fires only once the interval has passed; in between it
// just keeps the head on the target.
void Tower::OnAttack(Monster* attackMonster) {
    if (!attackMonster)
        return;
    float interval = GetAttackInterval(GetActorBeanId(), GetStar());
    const float now = static_cast<float>(Time::Real());
    // The boost window runs on real time, while the gap between shots below runs on battle time.
    // With an interval of 1 and a boost of 0.2 the gap is 0.8, and double speed halves that to
    // 0.4.
    if (m_GWStarTime <= now && now <= m_GWEndTime)
        interval *= 1 - m_GWValue;
    m_LastAttackMonster = attackMonster->weak_from_this();
    const float gap = DoubleSpeed() ? interval * 0.5f : interval;
    if (BattleManager::m_battleTime - m_LastAttackTime >= gap) {
        m_LastAttackTime = BattleManager::m_battleTime;
        Attack(attackMonster->GetHitPoint(), attackMonster);
        return;
    }
    AimAt(attackMonster->GetHitPoint(), true);
}

// Bullet type decides how the head follows: types 2 and 3 pass a zero direction, type 1 turns
// level, and type 0 also pitches. While waiting, type 0 ignores a steep point; when firing,
// testOverHead is false and it turns regardless. A zero offset is skipped, as it has no direction
// to normalize.
void Tower::AimAt(Vec3 hitPoint, bool testOverHead) {
    switch (m_TowerBean ? m_TowerBean->t_bullet_type : -1) {
    case 2:
    case 3:
        SetHead(Vec3(0));
        break;
    case 1: {
        const Vec3 away = Flat(hitPoint - GetHeadPosition());
        if (away != Vec3(0))
            SetHead(Normalized(away));
        break;
    }
    case 0: {
        const Vec3 head = GetHeadPosition();
        if ((!testOverHead || !IsSteep(head, hitPoint)) && hitPoint != head)
            SetHead(Normalized(hitPoint - head));
        break;
    }
    default:
        break;
    }
}

void Tower::Attack(Vec3 pos, Monster* defender) {
    const t_bullet* bean = m_TowerBean ? t_bullet::GetConfig(m_TowerBean->t_bullet) : nullptr;
    // Comes before any Emit, which reads the muzzle positions and m_Forward.
    AimAt(pos, false);
    if (m_Model && bean) {
        const auto* shells = dynamic_cast<const PiecesPD*>(PiecesBuffManager::GetTowerPiecesBuff(3, pd炮弹多颗));
        // For type 3 a lucky draw gives three volleys in all: one here, one from the common Emit
        // below, and one after 100 ms. The draw is made only if the type and the buff fit.
        if (GetType() == 3 && shells && Random::Game().Value() <= shells->m_Add) {
            Emit(*bean, defender, pos);
            // The monster may be gone when the timer fires, so it is held weakly. The late volley
            // then has no defender but still goes to the recorded pos.
            std::weak_ptr<Monster> target = defender ? defender->weak_from_this() : std::weak_ptr<Monster>();
            CounterManager::GetInstance().AddCounter(this, kExtraVolleyDelayMs, 1, [this, bean, target, pos] {
                // The model can be removed during the delay, so it is tested again. The locked
                // pointer lives until Emit returns.
                if (m_Model)
                    Emit(*bean, target.lock().get(), pos);
            });
        }
        Emit(*bean, defender, pos);
    }
    // The animation and the buffs' attack hooks run even if the model or the bullet row was
    // lacking and nothing was fired.
    PlayAnimation("attack", 1);
    if (m_TowerBean) {
        AudioManager& audio = AudioManager::GetInstance();
        // The looping tower keeps one sound going across attacks and starts it only when none is
        // held; StopAttackSound clears the handle, so the next attack can start it again.
        if (GetActorBeanId() != kLoopingSoundTowerId)
            audio.Play3D(m_TowerBean->t_sound, Position());
        else if (!m_LastPlaySoundTime)
            m_LastPlaySoundTime = audio.Play3D(m_TowerBean->t_sound, Position());
    }
    OnAfterAttack();
}

// Gives each muzzle its flash and its bullet. Without a bullet manager the flashes still show.
void Tower::Emit(const t_bullet& bean, Monster* defender, Vec3 pos) {
    IBattle* battle = BattleManager::GetBattle();
    BulletManager* bullets = battle ? battle->GetBulletManager() : nullptr;
    const TowerRender* render = m_Render;
    if (!render)
        return;
    // Worked out once, so all bullets of a volley carry the same attack.
    const double attack = GetTowerAtk(GetActorBeanId(), GetStar(), this);
    for (const TowerRender::FireCtrl& fire : render->m_FirePoint) {
        const SceneObject* muzzle = fire.m_Fire;
        const Vec3 launch = muzzle ? muzzle->GetTransform().Position() : Position();
        SceneObject* flash = nullptr;
        // A finished flash is reused before a new one is copied. The cache belongs to the whole
        // tower, not to one muzzle.
        if (!m_AttackFireEffCache.empty()) {
            flash = m_AttackFireEffCache.front();
            m_AttackFireEffCache.erase(m_AttackFireEffCache.begin());
        } else if (!fire.m_FireEffs.empty() && fire.m_FireEffs.front()) {
            const SceneObject& original = *fire.m_FireEffs.front();
            flash = &Scene::Instantiate(original, original.Parent());
            const Transform& from = original.GetTransform();
            // The copy gets the original's local placement under the same parent, so it sits
            // exactly where the original does.
            flash->GetTransform().SetLocalPosition(from.LocalPosition());
            flash->GetTransform().SetLocalRotation(from.LocalRotation());
            flash->GetTransform().SetLocalScale(from.LocalScale());
        }
        // Can be null when the muzzle has no flash or a cached one has lost its object.
        if (flash) {
            flash->SetActive(true);
            if (FireEff* eff = flash->GetComponent<FireEff>())
                eff->StartEff();
            // Listed here so that Update can notice when it goes inactive and return it to the
            // cache.
            m_AttackFireEff.emplace_back(flash);
        }
        if (!bullets)
            continue;
        std::shared_ptr<Bullet> bullet = bullets->CreateBullet(bean, launch, m_Forward, attack, defender, m_Id);
        if (!bullet)
            continue;
        if (m_BuffDatas)
            bullet->SetBuffData(m_BuffDatas);
        // The bullet gets its buffs, config and target point before it is added and launched.
        bullet->SetTowerCfg(m_TowerBean);
        bullet->SetTargetPos(pos);
        bullets->AddBullet(bullet);
        bullet->Emit();
    }
}

// The two buffs are looked up separately, so one attack can count for both.
void Tower::OnAfterAttack() {
    if (auto* inspire = dynamic_cast<PiecesZF*>(PiecesBuffManager::GetTowerPiecesBuff(GetType(), gw鼓舞)))
        inspire->OnAttack(*this);
    if (auto* rouse = dynamic_cast<PiecesZF*>(PiecesBuffManager::GetTowerPiecesBuff(GetType(), zf振奋)))
        rouse->OnAttack(*this);
}

// Called on every idle update past the limit; once the handle is cleared, further calls do
// nothing.
void Tower::StopAttackSound() {
    if (m_LastPlaySoundTime)
        AudioManager::GetInstance().StopAudio(m_LastPlaySoundTime);
    m_LastPlaySoundTime = nullptr;
}

void Tower::HeadBack() {
    const TowerRender* render = m_Render;
    SceneObject* model = m_Model;
    SceneObject* head = render ? render->m_Header.Get() : nullptr;
    if (!model || !m_Area)
        return;
    // Zero or below marks a new turn. The starting directions are taken once, as later calls blend
    // from them rather than from the already turned model.
    if (m_HeadBackTime <= 0) {
        m_HeadBackTime = 0;
        m_HeadStartAngle = head ? head->GetTransform().Forward() : m_Forward;
        m_BodyStartAngle = model->GetTransform().Forward();
    }
    m_HeadBackTime += Time::Delta();
    const Vec3 rest = m_Area->Forward();
    // Blending two opposite directions passes through zero halfway; such a step is skipped and the
    // object keeps its facing.
    const auto turn = [](SceneObject* object, Vec3 forward) {
        if (object && forward != Vec3(0))
            object->GetTransform().SetForward(Normalized(forward));
    };
    if (m_HeadBackTime <= 1) {
        // The first second levels the pitch, the next two turn to the position's facing.
        m_BodyStartAngle2 =
            Lerp(m_BodyStartAngle, Vec3(m_BodyStartAngle.x, rest.y, m_BodyStartAngle.z), m_HeadBackTime);
        m_HeadStartAngle2 =
            Lerp(m_HeadStartAngle, Vec3(m_HeadStartAngle.x, rest.y, m_HeadStartAngle.z), m_HeadBackTime);
        turn(model, m_BodyStartAngle2);
        turn(head, m_HeadStartAngle2);
        return;
    }
    // Runs from 0 to 1 over two seconds: 0.5 when m_HeadBackTime is 2, and held at 1 from 3
    // onwards.
    const float t = Clamp01((m_HeadBackTime - 1) * 0.5f);
    turn(model, Lerp(m_BodyStartAngle2, rest, t));
    // The head is set after the model, since turning the model would carry along a head that hangs
    // below it.
    turn(head, Lerp(m_HeadStartAngle2, rest, t));
    m_Forward = head ? head->GetTransform().Forward() : rest;
}

void Tower::ShowGWEff(int delay) {
    ShowWindowEff(kInspireEffect, &Tower::m_GWEff, &Tower::m_GWEndTime, delay);
}

void Tower::ShowZFEff(int delay) {
    ShowWindowEff(kRouseEffect, &Tower::m_ZFEff, &Tower::m_ZFEndTime, delay);
}

// Shared by both buffs, which differ in the prefab and in the members that hold the effect and its
// end time. An effect already showing is only moved to the tower, not doubled.
void Tower::ShowWindowEff(const char* prefab, Handle<SceneObject> Tower::*eff, float Tower::*endTime, int delay) {
    if (SceneObject* shown = this->*eff) {
        shown->GetTransform().SetPosition(Position());
        return;
    }
    const std::string name = prefab;
    CounterManager::GetInstance().AddCounter(this, std::max(delay, 1), 1, [this, name, eff, endTime] {
        ShowEffect(name, this, [this, eff, endTime](SceneObject& effect) {
            // Checked on arrival, because the window may have ended or the model gone meanwhile.
            // Two calls before the first effect arrives also both get here, and the second effect
            // is destroyed.
            if (Time::Real() > this->*endTime || !m_Model || this->*eff) {
                Scene::Destroy(&effect);
                return;
            }
            this->*eff = &effect;
            effect.SetParent(m_Model);
            effect.GetTransform().SetPosition(Position());
        });
    });
}

void Tower::OnDoubleSpeed() {
    for (const Ptr& tower : m_AllTowers) {
        if (tower->m_TowerState != TowerState::Fight || !tower->m_Model)
            continue;
        // The raw pointer is enough, as ShowEffect calls this only while the tower lives; its
        // model may still have gone, hence the second test.
        ShowEffect(kDoubleSpeedEffect, tower.get(), [tower = tower.get()](SceneObject& effect) {
            if (!tower->m_Model) {
                Scene::Destroy(&effect);
                return;
            }
            effect.SetParent(tower->m_Model);
            effect.GetTransform().SetPosition(tower->Position());
        });
    }
}

} // namespace spire
