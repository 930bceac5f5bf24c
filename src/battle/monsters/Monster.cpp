/*
 * Keeps the monsters of the running stage: Create puts one on a path, StaticUpdate walks them and
 * runs their buffs each frame, and Remove or Clear takes them out. Position, facing, health and
 * animation live in the monster itself; the model and then its health bar load asynchronously and
 * take that state over, so a monster moves and can die without either. After a removal, the death
 * timers keep the monster until its model is gone. One that finishes its path reports the stage
 * lost. OnLoadMap must run before Create, which needs the paths.
 */
#include "battle/monsters/Monster.h"

#include "assets/bundles/ABLoader.h"
#include "battle/combat/Buff.h"
#include "battle/combat/DamageCal.h"
#include "battle/combat/Effects.h"
#include "battle/driver/BattleManager.h"
#include "battle/monsters/MonsterSpawManager.h"
#include "battle/stats/KeJiBuffManager.h"
#include "battle/stats/PiecesBuffManager.h"
#include "battle/towers/Tower.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Text.h"
#include "framework/timers/CounterManager.h"
#include "framework/util/Tool.h"
#include "ui/effects/Billboard.h"

namespace spire {
namespace {

constexpr std::string_view kCameraPath = "all_config/camera_root/Camera";
constexpr std::string_view kHudBundle = "ui/monster_hud_wnd.jpg";
constexpr std::string_view kHudName = "monster_hud_wnd";
constexpr float kBlend = 0.3f;
// How near a node counts as reached without stepping onto it: the end of the path, and any other node.
constexpr float kReachLast = 0.01f;
constexpr float kReachNode = 0.1f;
constexpr int kNormalDeathMs = 2000;
constexpr int kBossDeathMs = 600;
constexpr float kCameraFarDist = 1000;

const ResetAfterRun s_Reset([] {
    Monster::Init();
    Monster::OnLoadMap();
    // Neither Init nor OnLoadMap touches the speed factor, so it is put back here.
    Monster::m_SpeedFix = 1;
});

} // namespace

Monster::Monster(const t_monsterBean& bean, int id) : m_Id(id), m_MonsterBean(&bean) {}

Monster::~Monster() {
    if (m_ResId || m_HPResId)
        DeleteRes();
}

void Monster::Init() {
    m_SceneCamera = nullptr;
    m_AllId = 0;
    m_AllMonsters.clear();
    m_UpdateMonsters.clear();
    s_LostThisStage = false;
}

void Monster::OnLoadMap() {
    // Cleared first, so a scene without all_config leaves no path of the previous map behind.
    m_WayLines.clear();
    if (SceneObject* config = Scene::Find("all_config"))
        m_WayLines = BezierDrawLine::ReadPaths(*config);
    m_Booms.Clear();
}

const MoveNodes* Monster::FindWaypoints(int wayId) {
    if (wayId < 0 || static_cast<size_t>(wayId) >= m_WayLines.size())
        return nullptr;
    for (const Handle<BezierDrawLine>& line : m_WayLines) {
        if (line && line->m_ID == wayId)
            return &line->GetPoints(false);
    }
    return nullptr;
}

std::shared_ptr<Monster> Monster::Create(int CfgId, const SpawData& spawData) {
    if (!m_SceneCamera) {
        if (SceneObject* camera = Scene::Find(kCameraPath))
            m_SceneCamera = camera->GetComponent<Camera>();
    }
    const t_monsterBean* bean = t_monsterBean::GetConfig(CfgId);
    const MoveNodes* path = FindWaypoints(spawData.m_PathId);
    // Checked before an id is taken. A null result means that no monster joined the list, and
    // callers have to expect it.
    if (!bean || !path || path->empty()) {
        Log::Error("spawn row of monster {0} on path {1}: {2}", CfgId, spawData.m_PathId,
                   bean ? "the map has no such path" : "t_monsterBean.csv has no such monster");
        return nullptr;
    }
    auto monster = std::make_shared<Monster>(*bean, m_AllId++);
    monster->LoadRes();
    // The tech board's reduction, which is 0 outside a normal battle.
    const double cut = monster->GetMonsterType() == MonsterType::Normal ? KeJiBuffManager::GetMonsterHPSub()
                                                                        : KeJiBuffManager::GetBossHPSub();
    // 1000 health with a cut of 0.1 becomes 900 for both the maximum and the current value, so the
    // bar starts full.
    const double hp = spawData.m_HP * (1 - cut);
    monster->m_MaxHp = monster->m_Hp = hp;
    monster->m_Money = spawData.m_Money;
    monster->m_Waypoints = path;
    monster->SetPosition(path->front()->m_Pos);
    monster->PlayAnimation("move", kBlend);
    m_AllMonsters.push_back(monster);
    return monster;
}

void Monster::LoadRes() {
    if (!ABLoader::m_ResMgr || m_MonsterBean->t_res.empty())
        return;
    m_ResId = ABLoader::GetInstance().LoadPrefabAsync<Template>(
        m_MonsterBean->t_res, Tool::GetAssetName(m_MonsterBean->t_res),
        Guarded(m_Alive, [this](const ResData& data) { OnLoadRes(data); }));
}

void Monster::OnLoadRes(const ResData& data) {
    const auto source = data.As<Template>();
    // A null m_ResId means that DeleteRes gave the model up while the load was under way.
    if (!source || !m_ResId)
        return;
    SceneObject& root = Scene::Instantiate(*source, BattleManager::ModelParent());
    m_Root = &root;
    m_HPResId = ABLoader::GetInstance().LoadPrefabAsync<Template>(
        std::string(kHudBundle), std::string(kHudName),
        Guarded(m_Alive, [this](const ResData& hud) { OnLoadHud(hud); }));
    root.ForEach([&](SceneObject& object) {
        if (object.Name() == "hit" && !m_Hit)
            m_Hit = &object.GetTransform();
    });
    m_Animators.clear();
    for (Animator* animator : root.GetComponentsInChildren<Animator>(true))
        m_Animators.emplace_back(animator);
    root.GetTransform().SetLocalScale(Vec3(m_MonsterBean->t_scale * 0.001f));
    // From here the model catches up with what happened while it loaded: place, clip, visibility
    // and facing. The facing is set directly, as the frame step would only ease towards it.
    SetPosition(m_Position);
    if (!m_Animation.empty())
        PlayAnimation(m_Animation, kBlend);
    SetVisiable(m_Active);
    SetForward(m_Forward);
    root.GetTransform().SetForward(m_Forward);
    if (m_Hp <= 0)
        Destroy("die", kNormalDeathMs);
}

void Monster::OnLoadHud(const ResData& data) {
    const auto source = data.As<Template>();
    if (!source || !m_HPResId || !m_Root)
        return;
    SceneObject& holder = Scene::Instantiate(*source, nullptr);
    MonsterHud* hud = holder.GetComponentInChildren<MonsterHud>(true);
    holder.SetActive(true);
    SceneObject* slot = nullptr;
    m_Root->ForEach([&](SceneObject& object) {
        if (object.Name() == "name")
            slot = &object;
    });
    // Without an object called "name" the bar hangs on the model's root. Its local place, rotation
    // and scale are reset after the move, since they count relative to the new parent.
    holder.SetParent(slot ? slot : m_Root.Get());
    holder.GetTransform().SetLocalPosition({});
    holder.GetTransform().SetLocalRotation({});
    holder.GetTransform().SetLocalScale(Vec3(1));
    if (Billboard* billboard = holder.GetComponentInChildren<Billboard>(true)) {
        billboard->SetLookAtCamera(m_SceneCamera);
        billboard->SetFarDist(kCameraFarDist);
    }
    m_Hud = hud;
    if (!hud) {
        Log::Error("{0} has no MonsterHud", kHudName);
        Scene::Destroy(&holder);
        return;
    }
    // The bar can arrive during the death animation, since its handle is dropped only when
    // DeleteRes runs at the end.
    if (m_Hp <= 0)
        SetActiveHud(false);
    UpdateBlood();
}

void Monster::SetActiveHud(bool active) {
    if (m_Hud)
        m_Hud->GetObject().SetActive(active);
}

void Monster::StaticUpdate() {
    // Runs over a copy, because a monster that ends its path calls BattleResult, which can empty
    // m_AllMonsters in the middle of the loop. The copy also keeps the monsters alive until it is
    // cleared.
    m_UpdateMonsters = m_AllMonsters;
    for (const std::shared_ptr<Monster>& monster : m_UpdateMonsters)
        monster->UpdateRender();
    m_UpdateMonsters.clear();

    m_Booms.Recycle();
}

void Monster::UpdateRender() {
    if (m_MoveFinish)
        return;
    const float dt = Time::Delta();
    // True means that the path is finished and the battle may have cleared this monster already,
    // so the rest of the frame is skipped.
    if (m_Waypoints && !m_Waypoints->empty() && Advance(*m_Waypoints, dt * GetMoveSpeed()))
        return;
    if (SceneObject* root = m_Root) {
        Transform& transform = root->GetTransform();
        // Eases the model towards m_Forward: at speed 1 and 0.02 s a frame the factor is 0.2, a
        // fifth of the way. Opposite directions can cancel out to almost zero length, which is no
        // direction to set.
        const Vec3 facing = Lerp(transform.Forward(), m_Forward, GetMoveSpeed() * dt * 10);
        if (Length(facing) > 1e-4f)
            transform.SetForward(facing);
        transform.SetPosition(m_Position);
    }

    m_UpdateBuffs.clear();
    // Copied because the monster can die during a buff's update, and Destroy empties m_Buffs. The
    // break then leaves the remaining buffs alone, as ClearBuffs has unloaded their effects
    // already.
    for (const auto& [type, buff] : m_Buffs)
        m_UpdateBuffs.push_back(buff);
    for (const std::shared_ptr<Buff>& buff : m_UpdateBuffs) {
        buff->Update();
        if (m_Hp <= 0)
            break;
        if (buff->IsOver()) {
            buff->UnloadEff();
            m_Buffs.erase(buff->m_Type);
        } else {
            buff->SetPosition(m_Position);
        }
    }
    m_UpdateBuffs.clear();
}

bool Monster::Advance(const MoveNodes& nodes, float step) {
    // The whole step is walked, through as many nodes as it passes, so that the pace is the same at any frame rate.
    for (;;) {
        const MoveNode& target = *nodes[m_WaypointIndex];
        const float d = Distance(m_Position, target.m_Pos);
        const bool last = m_WaypointIndex + 1 == nodes.size();
        if (d > step && d > (last ? kReachLast : kReachNode)) {
            m_Forward = Normalized(target.m_Pos - m_Position);
            m_Position += m_Forward * step;
            return false;
        }
        // With a step of 0.5 and nodes 0.2 and 0.4 ahead, the first leaves 0.3 and the second 0.1,
        // which is then walked towards the third. A node beyond the step but within the reach
        // distance is passed without moving onto it, and the step stays whole.
        if (d <= step) {
            m_Position = target.m_Pos;
            step -= d;
        }
        if (++m_WaypointIndex == nodes.size()) {
            m_MoveFinish = true;
            PlayAnimation("move", kBlend);
            if (!std::exchange(s_LostThisStage, true)) {
                if (IBattle* battle = BattleManager::GetBattle())
                    battle->BattleResult(false);
            }
            return true;
        }
        const MoveNode& next = *nodes[m_WaypointIndex];
        if (next.m_Start) {
            // A new line begins: the walker is put onto it, facing along it, and walks on next frame.
            if (m_WaypointIndex + 1 < nodes.size())
                SetForward(Normalized(nodes[m_WaypointIndex + 1]->m_Pos - next.m_Pos));
            m_Position = next.m_Pos;
            return false;
        }
    }
}

float Monster::GetMoveSpeed() {
    if (const auto freeze = m_Buffs.find(BuffType::Freeze);
        freeze != m_Buffs.end() && freeze->second->m_KeepTime >= Time::Real() - m_FreezeStartTime)
        return 0;
    // Undoes the 0 that OnAttack set, so asking for the speed is also what sets a thawed monster's
    // animation going again.
    SetAnimationSpeed(1);
    float slow = 0;
    if (const auto buff = m_Buffs.find(BuffType::Slow); buff != m_Buffs.end())
        slow = buff->second->m_Value;
    // 10000 in t_move_speed is one unit a second; a slow of 0.3 makes it 0.7, before m_SpeedFix.
    return m_MonsterBean->t_move_speed * 0.0001f * (1 - slow) * m_SpeedFix;
}

void Monster::SetAnimationSpeed(float speed) {
    for (const Handle<Animator>& animator : m_Animators) {
        if (animator)
            animator->m_Speed = speed;
    }
}

void Monster::SetForward(Vec3 forward) {
    m_Forward = Length(forward) < 1e-6f ? kForward : forward;
}

void Monster::PlayAnimation(const std::string& ani, float dur) {
    m_Animation = ani;
    for (const Handle<Animator>& animator : m_Animators) {
        if (animator)
            animator->CrossFade(ani, dur);
    }
}

SceneObject* Monster::GetShowObj() {
    return m_Root;
}

void Monster::SetPosition(Vec3 pos) {
    m_Position = pos;
    if (SceneObject* root = m_Root)
        root->GetTransform().SetPosition(pos);
}

void Monster::SetVisiable(bool visiable) {
    m_Active = visiable;
    if (SceneObject* root = m_Root)
        root->SetActive(visiable);
}

bool Monster::IsFlying() const {
    constexpr int kFlying = 2;
    return m_MonsterBean->t_move_type == kFlying;
}

Vec3 Monster::GetHitPoint() const {
    if (m_Root && m_Hit)
        return m_Hit->Position();
    return m_Position;
}

void Monster::Remove(Monster& m) {
    // A monster that has left the list is ignored, so a second removal starts no second death.
    const auto found = std::ranges::find(m_AllMonsters, m.GetId(), &Monster::GetId);
    if (found == m_AllMonsters.end())
        return;
    // The extra owner keeps the monster alive through the calls below. The list is searched anew
    // afterwards, so no iterator has to outlast them.
    const std::shared_ptr<Monster> keep = *found;
    keep->OnBoom(keep->m_Position);
    keep->Destroy("die", keep->GetMonsterType() == MonsterType::Normal ? kNormalDeathMs : kBossDeathMs);
    m_AllMonsters.erase(std::ranges::find(m_AllMonsters, keep));
}

void Monster::Destroy(const std::string& ani, int destroyTime) {
    m_Hp = 0;
    if (destroyTime > 0) {
        // The win test runs whether or not the model has come: the last kill must end the stage.
        if (IBattle* battle = BattleManager::GetBattle()) {
            // Half the destroy time: 1000 ms for a normal monster, 300 ms for the others that
            // Remove takes out. The battle's guard drops the test at release, and the captured
            // pointer keeps the monster alive for it.
            CounterManager::GetInstance().AddCounter(battle->GetGuard(), destroyTime / 2, 1,
                                                     [self = shared_from_this()] { DamageCal::OnBattleFinish(*self); });
        }
    }
    if (m_Root) {
        PlayAnimation(ani, kBlend);
        if (m_Hit)
            m_Hit->GetObject().SetActive(true);
        SetActiveHud(false);
        if (destroyTime <= 0)
            DeleteRes();
        else
            CounterManager::GetInstance().AddCounter(m_Alive, destroyTime, 1,
                                                     [self = shared_from_this()] { self->DeleteRes(); });
    } else {
        DeleteRes();
    }
    ClearBuffs();
}

void Monster::ClearBuffs() {
    for (const auto& [type, buff] : m_Buffs)
        buff->UnloadEff();
    m_Buffs.clear();
}

void Monster::DeleteRes() {
    // The instance goes before the prefab it was made from is unloaded. The handles are nulled
    // below so that late load callbacks find them empty and stop.
    Scene::Destroy(m_Root.Get());
    m_Root = nullptr;
    if (ABLoader::m_ResMgr) {
        ABLoader::GetInstance().UnloadPrefab(m_ResId);
        ABLoader::GetInstance().UnloadPrefab(m_HPResId);
    }
    m_ResId = nullptr;
    if (m_Hud)
        Scene::Destroy(&m_Hud->GetObject());
    m_Hud = nullptr;
    m_HPResId = nullptr;
}

void Monster::OnBoom(Vec3 pos) {
    const std::string& effect = m_MonsterBean->t_dead_eff;
    if (effect.empty())
        return;
    // The effect belongs to the shared m_Booms and not to the monster, so it does not end with the
    // model; StaticUpdate recycles it.
    m_Booms.Show(effect, pos);
}

void Monster::UpdateBlood() {
    // 250 of 1000 shows as 0.25. Until the bar has loaded this does nothing, and OnLoadHud calls
    // it to catch up.
    if (m_Root && m_Hud && m_Hud->m_Blood && m_MaxHp > 0)
        m_Hud->m_Blood->SetValue(static_cast<float>(m_Hp / m_MaxHp), false);
}

void Monster::ShowNumber(double hit, Color color) {
    if (m_Root && m_Hud)
        m_Hud->ShowNumber(hit, color);
}

void Monster::Clear() {
    // A destroy time of 0 deletes the models at once and schedules no win test.
    for (const std::shared_ptr<Monster>& monster : std::vector(m_AllMonsters))
        monster->Destroy("move", 0);
    m_AllMonsters.clear();
    s_LostThisStage = false;
}

} // namespace spire

namespace spire {

void Monster::AddBuff(const BuffData& buff_data, const Tower* tower) {
    if (const auto held = m_Buffs.find(buff_data.type); held != m_Buffs.end()) {
        // One buff per type: a repeat only restarts its clock and keeps the strength, duration and
        // attack of the first.
        held->second->m_StartTime = BattleManager::m_battleTime;
    } else {
        auto buff = std::make_shared<Buff>(*this, buff_data.type);
        // A keep_time of 2000 is 2 s, to which the tower's chips add their extra; a value of 3000
        // becomes 0.3 below.
        float keep = static_cast<float>(buff_data.keep_time) * 0.001f;
        if (tower) {
            buff->m_Fight = Tower::GetTowerAtk(tower->GetActorBeanId(), tower->GetStar(), tower);
            for (const PiecesEffType longer : {PiecesEffType::ph伤害延长, PiecesEffType::bs冰冻时间}) {
                if (const PiecesBuff* chip = PiecesBuffManager::GetTowerPiecesBuff(tower->GetType(), longer))
                    keep += chip->Add();
            }
        }
        buff->m_KeepTime = keep;
        buff->m_StartTime = BattleManager::m_battleTime;
        buff->m_Value = static_cast<float>(buff_data.value) * 0.0001f;
        buff->m_Interval = static_cast<float>(buff_data.interval) * 0.001f;
        buff->m_Id = Buff::m_IdAll++;
        buff->m_Position = m_Position;
        buff->LoadEff();
        buff->SetPosition(m_Position);
        m_Buffs[buff_data.type] = std::move(buff);
    }
    // A freeze rolls at once, also when the buff was held already.
    if (buff_data.type == BuffType::Freeze)
        OnAttack();
}

void Monster::OnAttack() {
    const auto freeze = m_Buffs.find(BuffType::Freeze);
    // No roll while a freeze holds, so it cannot be prolonged before it runs out.
    if (freeze == m_Buffs.end() || freeze->second->m_KeepTime >= Time::Real() - m_FreezeStartTime)
        return;
    if (Random::Game().Value() < freeze->second->m_Value) {
        // GetMoveSpeed measures from this start time and holds the monster at speed 0 until
        // m_KeepTime has passed.
        m_FreezeStartTime = Time::Real();
        SetAnimationSpeed(0);
    }
}

} // namespace spire
