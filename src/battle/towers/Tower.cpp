/*
 * Keeps the registry of the battle's towers and takes each tower from restoring or buying, through
 * moving and levelling, to its release. Creation gives a tower its id and configuration, requests
 * its model, registers it, and then sets its position and level. The model may arrive after all
 * that, so position, facing, animation and visibility are stored on the tower and applied again
 * once the model is there. In a normal battle a change of level is written to the tower's save
 * record, which is found by tower id. Registry walks that may change the list run over a copy.
 */
#include "battle/towers/Tower.h"

#include "assets/bundles/ABLoader.h"
#include "battle/combat/Buff.h"
#include "battle/driver/BattleManager.h"
#include "battle/elite/EliteBattle.h"
#include "battle/placement/PlacementManager.h"
#include "battle/towers/TowerEffects.h"
#include "battle/towers/TowerRender.h"
#include "config/GlobalSetting.h"
#include "config/TextId.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "framework/save/SaveManager.h"
#include "framework/util/Tool.h"
#include "ui/facade/IHost.h"
#include "ui/facade/RenderAPI.h"
#include "ui/windows/UIManager.h"

#include <climits>
#include <cmath>

namespace spire {
namespace {

using Type = PlacementArea::PlacementType;

constexpr float kAreaTweenSeconds = 0.1f;
// The special tower's chance is in ten-thousandths.
constexpr int kChanceScale = 10000;
// The label of the special tower, whatever its level.
constexpr std::string_view kSpecialLabel = "??";
constexpr const char* kRangeRingBundle = "effects/attack_range.jpg";
constexpr const char* kRangeRingAsset = "attack_range";
constexpr const char* kBornEffect = "born_1";

// Requires an existing battle as well as the type. The save writes that check this therefore go to
// the battle's own data and not to the fallback in `BattleSave`.
bool IsNormal() {
    return BattleManager::GetBattleType() == BattleType::Normal && BattleManager::GetBattle();
}

bool IsElite() {
    return BattleManager::GetBattleType() == BattleType::Elite;
}

// While a battle exists, its own `save_all` is used; without one, the data of `SaveManager`. The
// result can be null, so callers test it.
save_all* BattleSave() {
    IBattle* battle = BattleManager::GetBattle();
    return battle ? &battle->GetInputMessages() : SaveManager::GetInstance().GetSaveData().get();
}

int BuildLevel() {
    const save_all* save = BattleSave();
    return save ? save->m_TowerResearch.m_TowerBuildLevel : 1;
}

// The parent object under which the tower models and the range ring are instantiated.
SceneObject* HostObject() {
    return &IHost::Get().HostObject();
}

// The special tower's label hides its level; other towers show the plain number, so level 7 gives
// "7".
std::string LabelOf(int cfgId, int level) {
    return cfgId == Tower::kSpecialTowerId ? std::string(kSpecialLabel) : std::to_string(level);
}

// Where a new tower's appearance is shown.
void ShowBorn(Vec3 position) {
    // Without a battle the effect gets an empty guard. The position is captured by value, so the
    // callback does not depend on this call's arguments.
    const IBattle* battle = BattleManager::GetBattle();
    ShowEffect(kBornEffect, battle ? battle->GetGuard() : Guard(),
               [position](SceneObject& effect) { effect.GetTransform().SetPosition(position); });
}

// The save record of a tower, or the end of the list.
SaveList<Save_TowerSceneInfo>::iterator RecordOf(SaveList<Save_TowerSceneInfo>& records, int towerId) {
    return std::ranges::find_if(records, [&](const auto& record) { return record->m_TowerId == towerId; });
}

} // namespace

// The cached settings are read again in the next run.
const ResetAfterRun Tower::s_Reset([] {
    m_AllTowers.clear();
    m_Temp.clear();
    m_AllId = 0;
    m_FightJiQiangCount = 0;
    m_AttackRange = nullptr;
    m_AttackRangeResId = nullptr;
    m_ShowAttackRange = false;
    // 0 stands for "not read yet": `CreateRandom` fetches the chance from the table again when it
    // finds 0 here.
    m_SpeicalTowreRad = 0;
    m_BuildTowerMaxLevel = -1;
});

Tower::Tower() = default;

Tower::~Tower() = default;

// The registry.

void Tower::Init() {
    m_AllId = 0;
    m_AllTowers.clear();
    m_FightJiQiangCount = 0;
}

Tower::Ptr Tower::Make() {
    return std::make_shared<Tower>();
}

// The registry takes ownership. The returned pointer is only borrowed and is good for as long as
// something still holds the tower.
Tower* Tower::Register(Ptr tower) {
    m_AllTowers.push_back(std::move(tower));
    return m_AllTowers.back().get();
}

Tower* Tower::CreateTower(const Save_TowerSceneInfo& info) {
    // Both extremes are refused as ids. INT_MAX would also overflow in the `m_TowerId + 1` below.
    if (info.m_TowerId == INT_MAX || info.m_TowerId == INT_MIN) {
        Log::Error("创建塔出现bug，id：{0}", info.m_TowerId);
        return nullptr;
    }
    PlacementManager* placement = PlacementManager::Current();
    PlacementArea* area = placement ? placement->GetPlacementArea(info.m_AreaId) : nullptr;
    if (!area)
        return nullptr;
    // A record of a tower that the table no longer has is dropped like one without a position.
    const t_towerBean* bean = t_towerBean::GetConfig(info.m_CfgId);
    if (!bean) {
        Log::Error("a saved tower of configuration {0} has no row in t_towerBean.csv and is left out", info.m_CfgId);
        return nullptr;
    }
    Ptr tower = Make();
    // The id comes first, because the position, the label events and the save record all refer to
    // the tower by it.
    tower->m_Id = info.m_TowerId;
    // Keeps the next free id above every restored one. After records with ids 7 and 3 the counter
    // is 8, so the next purchase cannot share an id with a restored tower.
    m_AllId = std::max(m_AllId, info.m_TowerId + 1);
    tower->SetTowerBean(bean);
    tower->LoadRender(bean->t_res);
    tower->SetPosition(area->Position());
    area->m_TowerId = tower->m_Id;
    Tower* placed = Register(std::move(tower));
    // In the registry before `SetArea`, so that the machine-gun count sees it.
    placed->SetArea(area, false);
    // Only a fight position makes the restored tower a fighting one, and only then is the state of
    // the position refreshed.
    if (area->m_PlacementType == Type::FightArea) {
        placed->m_TowerState = TowerState::Fight;
        placement->UpdateAreaState(area);
    } else {
        placed->m_TowerState = TowerState::Idle;
    }
    placed->SetHead(area->Forward());
    placed->PlayAnimation("stand", 0.3f);
    placed->SetVisiable(true);
    // Comes after `SetArea`, since setting the level also writes the save record, which takes its
    // area id from `m_Area`; without an area it would store 0.
    placed->SetLevel(info.m_Level);
    return placed;
}

// Works in three stages: find a position, draw a configuration, build. Every failure returns
// before the id counter, the registry or the position has changed, so a null result leaves nothing
// to undo.
Tower* Tower::CreateRandom() {
    PlacementManager* placement = PlacementManager::Current();
    PlacementArea* free = nullptr;
    if (const PlacementManager::Areas* idle = placement ? placement->GetPlacementAreas(Type::IdleArea) : nullptr) {
        // Takes the first match in list order: a position that is active and holds no tower. The
        // search precedes the draw, so a full board uses up no random numbers.
        for (PlacementArea* area : *idle) {
            if (area && !area->HoldsTower() && area->m_Active) {
                free = area;
                break;
            }
        }
    }
    if (!free) {
        Log::Info("没有空闲Idle塔座");
        RenderAPI::GRenderEvent().OnShowTip(RenderAPI::GetTextByLanId(TextId::kNoFreeIdlePosition));
        return nullptr;
    }

    // 0 means that nothing was drawn, and ends in the error below.
    int cfgId = 0;
    const Save_TowerSceneInfo* eliteRecord = nullptr;
    // An elite battle supplies the tower itself, with level and star. Other battles draw evenly
    // from the active towers in the save, keeping the special tower apart because it has its own
    // chance.
    if (IsElite()) {
        auto* elite = dynamic_cast<EliteBattle*>(BattleManager::GetBattle());
        eliteRecord = elite ? elite->GetRandomTowerBean() : nullptr;
        if (eliteRecord)
            cfgId = eliteRecord->m_CfgId;
    } else if (const save_all* save = BattleSave()) {
        std::vector<const Save_TowerLevelInfo*> owned;
        const Save_TowerLevelInfo* special = nullptr;
        for (const auto& [id, info] : save->m_CardData.m_TowerLevelInfo) {
            if (info->m_Active != 1)
                continue;
            if (info->m_CfgId == kSpecialTowerId)
                special = info.get();
            else
                owned.push_back(info.get());
        }
        const Save_TowerLevelInfo* taken =
            owned.empty() ? nullptr : owned[Random::Game().Range(0, static_cast<int>(owned.size()))];
        // The special tower replaces the ordinary draw when its own roll succeeds. Its chance is
        // read from the table once and kept for later purchases.
        if (special) {
            if (m_SpeicalTowreRad == 0) {
                if (const t_globalBean* row = Global::kSpecialTowerChance.FindRow())
                    m_SpeicalTowreRad = row->t_int;
            }
            // With nothing else to draw, the special tower is all there is.
            if (!taken || Random::Game().Range(0, kChanceScale) <= m_SpeicalTowreRad)
                taken = special;
        }
        if (taken)
            cfgId = taken->m_CfgId;
    }
    const t_towerBean* bean = cfgId ? t_towerBean::GetConfig(cfgId) : nullptr;
    if (!bean) {
        // Nothing is built, so the caller takes no gold.
        Log::Error("a purchase found no tower to build (configuration {0})", cfgId);
        return nullptr;
    }

    Ptr tower = Make();
    tower->m_Id = m_AllId++;
    tower->SetTowerBean(bean);
    tower->LoadRender(bean->t_res);
    tower->SetPosition(free->Position());
    ShowBorn(free->Position());
    free->m_TowerId = tower->m_Id;
    Tower* placed = Register(std::move(tower));
    placed->SetArea(free, false);
    placed->PlayAnimation("stand", 0.3f);
    placed->SetVisiable(true);
    placed->SetHead(free->Forward());
    placed->SetLevel(BuildLevel());
    // The level and star of the elite record override the build level set just before.
    if (eliteRecord) {
        placed->SetLevel(eliteRecord->m_Level);
        placed->m_EliteStar = eliteRecord->m_EliteStar;
    }
    placed->OnChangeTowerInfo();
    return placed;
}

Tower* Tower::GetTower(int id) {
    for (const Ptr& tower : m_AllTowers) {
        if (tower->m_Id == id)
            return tower.get();
    }
    return nullptr;
}

void Tower::DestroyTower(Tower* tower) {
    if (!tower)
        return;
    // Kept alive until the end of the call, as the caller may hold no other reference.
    const Ptr keep = tower->shared_from_this();
    // Only a gunner (type 0) on a fight position counts towards the machine-gun total, so only its
    // removal calls for a recount. The recount has to follow the erase, or the removed tower would
    // still be counted.
    const bool gunnerOnFight =
        tower->GetType() == 0 && tower->m_Area && tower->m_Area->m_PlacementType == Type::FightArea;
    tower->Destroy(true);
    std::erase(m_AllTowers, keep);
    if (gunnerOnFight)
        CheckFightJiQiang();
}

void Tower::JustClearTowers() {
    // The list is moved out first, so listeners to the destroy event already see an empty
    // registry. The explicit clear is needed because a moved-from vector has no guaranteed
    // content.
    const std::vector<Ptr> towers = std::move(m_AllTowers);
    m_AllTowers.clear();
    for (const Ptr& tower : towers)
        tower->Destroy(false);
    m_FightJiQiangCount = 0;
}

void Tower::ClearTowers() {
    JustClearTowers();
    Scene::Destroy(m_AttackRange.Get());
    m_AttackRange = nullptr;
    // The request is released only while the loader's resource manager exists. It is set to null
    // in either case, which also makes a ring template that arrives late be ignored in
    // `OnLoadMap`'s callback.
    if (m_AttackRangeResId && ABLoader::m_ResMgr)
        ABLoader::GetInstance().UnloadPrefab(m_AttackRangeResId);
    m_AttackRangeResId = nullptr;
}

void Tower::RestartTowers() {
    for (const Ptr& tower : std::vector<Ptr>(m_AllTowers))
        tower->Restart();
}

void Tower::RefreshTowers() {
    save_all* save = BattleSave();
    if (!IsNormal() || !save)
        return;
    const int buildLevel = save->m_TowerResearch.m_TowerBuildLevel;
    for (const Ptr& tower : std::vector<Ptr>(m_AllTowers)) {
        // Raises a level but never lowers it: at build level 5, a tower of level 3 becomes 5 and
        // one of level 8 stays 8.
        tower->SetLevel(std::max(tower->m_Level, buildLevel));
        for (const auto& [id, owned] : save->m_CardData.m_TowerLevelInfo) {
            const t_towerBean* bean = t_towerBean::GetConfig(owned->m_CfgId);
            // Looks for an active configuration of the same type that differs from the tower's
            // own, which means the tower has to be replaced by that one.
            if (!bean || bean->t_type != tower->GetType() || owned->m_Active != 1 ||
                owned->m_CfgId == tower->GetActorBeanId())
                continue;
            auto& records = save->m_CardData.m_TowerSceneInfo;
            const auto record =
                std::ranges::find_if(records, [&](const auto& r) { return r->m_TowerId == tower->m_Id; });
            if (record == records.end())
                continue;
            // A copy, because `Destroy(true)` erases the record and resets the tower's id. The
            // copy keeps the old id and area, so the replacement takes over both.
            Save_TowerSceneInfo info = **record;
            tower->Destroy(true);
            std::erase(m_AllTowers, tower);
            info.m_CfgId = owned->m_CfgId;
            info.m_Level = std::max(info.m_Level, buildLevel);
            // Its record is written anew, at the end of the list.
            CreateTower(info);
            // The tower in hand has left the registry, so the search must stop here; going on
            // would work with a tower that has been destroyed.
            break;
        }
    }
    CheckFightJiQiang();
}

// Counts afresh instead of adding and subtracting, so it gives the right total after any mix of
// moves, sales and replacements. A tower without a position is not counted.
void Tower::CheckFightJiQiang() {
    m_FightJiQiangCount = static_cast<int>(std::ranges::count_if(m_AllTowers, [](const Ptr& tower) {
        return tower->m_Area && tower->m_Area->m_PlacementType == Type::FightArea && tower->GetType() == 0;
    }));
}

void Tower::StaticUpdateRenderAny() {
    ForEach(&Tower::UpdateAny);
}

// The copy shares ownership, so a tower removed by an earlier step remains a valid object and
// still gets its own step. A step must not call `ForEach` itself, as the inner call would change
// `m_Temp` under the running loop.
void Tower::ForEach(void (Tower::*step)()) {
    // Over a copy, since a step may merge, sell or replace towers.
    m_Temp = m_AllTowers;
    for (const Ptr& tower : m_Temp)
        (tower.get()->*step)();
    m_Temp.clear();
}

// The range ring.

void Tower::OnLoadMap() {
    m_ShowAttackRange = false;
    if (m_AttackRangeResId)
        Log::Error("重复进入该逻辑");
    if (!ABLoader::m_ResMgr)
        return;
    m_AttackRangeResId =
        ABLoader::GetInstance().LoadPrefabAsync<Template>(kRangeRingBundle, kRangeRingAsset, [](const ResData& data) {
            const auto ring = data.As<Template>();
            // Does nothing if the template is missing, the request was dropped by `ClearTowers` in
            // the meantime, or a ring already exists.
            if (!ring || !m_AttackRangeResId || m_AttackRange)
                return;
            m_AttackRange = &Scene::Instantiate(*ring, HostObject());
            // Applies a `ShowAttackRange` that was called while the ring was still loading.
            ApplyAttackRange();
        });
}

// The values are stored before they are applied, so a call made before the ring exists is not
// lost.
void Tower::ShowAttackRange(Vec3 pos, float range) {
    m_ShowAttackRangePos = pos;
    m_AttackRangeValue = range;
    m_ShowAttackRange = true;
    ApplyAttackRange();
}

void Tower::HideAttackRange() {
    m_ShowAttackRange = false;
    ApplyAttackRange();
}

void Tower::ApplyAttackRange() {
    SceneObject* ring = m_AttackRange;
    if (!ring)
        return;
    ring->SetActive(m_ShowAttackRange);
    if (!m_ShowAttackRange)
        return;
    // The template is a ring of diameter 1.
    ring->GetTransform().SetPosition(m_ShowAttackRangePos);
    // The range is a radius and the scale a diameter: a range of 3 gives a scale of 6.
    ring->GetTransform().SetLocalScale(Vec3(m_AttackRangeValue * 2));
}

// One tower.

void Tower::Destroy(bool removeLocalData) {
    // Raised first, while `m_Id` still names the tower; the record lookup below needs the id as
    // well.
    RenderAPI::GRenderEvent().OnTowerDestroy(m_Id);
    // A label whose template is still on its way has not heard that.
    if (const WindowPtr hud = m_Hud.lock())
        UIManager::CloseWindow(hud);
    m_Hud.reset();
    if (removeLocalData && IsNormal()) {
        if (save_all* save = BattleSave()) {
            auto& records = save->m_CardData.m_TowerSceneInfo;
            if (const auto record = RecordOf(records, m_Id); record != records.end())
                records.erase(record);
        }
    }
    StopAttackSound();
    Scene::Destroy(m_Model.Get());
    Scene::Destroy(m_GWEff.Get());
    Scene::Destroy(m_ZFEff.Get());
    m_Model = nullptr;
    m_Render = nullptr;
    m_Id = PlacementArea::kNoTower;
    // A move that was still under way will not report its end.
    m_FinishMoveCall = nullptr;
    // The request is null if the loader was not there when the model was asked for, or if the
    // tower was already destroyed. There is then nothing to unload.
    if (!m_ResId) {
        Log::Error("防御塔释放错误");
        return;
    }
    if (ABLoader::m_ResMgr)
        ABLoader::GetInstance().UnloadPrefab(m_ResId);
    m_ResId = nullptr;
}

void Tower::SetTowerBean(const t_towerBean* bean) {
    m_TowerBean = bean;
    // The buffs are parsed once per tower; when they are already there, a later call changes only
    // the row.
    if (m_BuffDatas || !bean || bean->t_buff.empty())
        return;
    auto buffs = std::make_shared<std::vector<BuffData>>();
    // Records are separated by '|' and their fields by '+', in the order type, value, time,
    // interval. "1+200+3|2+50+5+1" gives two buffs, the first with interval 0 because its fourth
    // field is absent. A field that is not a number reads as 0, and a record with fewer than three
    // fields is logged and skipped while the others are kept.
    for (const std::string_view record : Split(bean->t_buff, '|')) {
        const std::vector<std::string_view> fields = Split(record, '+');
        const auto field = [&](size_t i) { return i < fields.size() ? ParseNumber<int>(fields[i]).value_or(0) : 0; };
        if (fields.size() < 3) {
            Log::Error("t_towerBean.csv: tower {0}: the buff \"{1}\" needs a type, a value and a time", bean->t_id,
                       record);
            continue;
        }
        BuffData buff;
        buff.type = static_cast<BuffType>(field(0));
        buff.value = field(1);
        buff.keep_time = field(2);
        buff.interval = field(3);
        buffs->push_back(buff);
    }
    m_BuffDatas = std::move(buffs);
}

int Tower::GetActorBeanId() const {
    return m_TowerBean ? m_TowerBean->t_id : 0;
}

// -1 without a row, because 0 is a real type, the one counted as machine gun.
int Tower::GetType() const {
    return m_TowerBean ? m_TowerBean->t_type : -1;
}

bool Tower::IsSpecialTower() const {
    return GetActorBeanId() == kSpecialTowerId;
}

bool Tower::IsSpecialAddLevel(int level) const {
    constexpr int kLevelsAboveBuild = 6;
    // At build level 4, level 9 still passes (9 - 4 = 5) and level 10 does not (6).
    return level - BuildLevel() < kLevelsAboveBuild;
}

void Tower::SetLevel(int level) {
    m_Level = level;
    // Without a model there is no label yet; `OnRenderLoaded` opens it with the level stored here.
    // For the special tower -1 is sent in place of the number.
    if (m_Model)
        RenderAPI::GRenderEvent().OnHudLevel(m_Id, IsSpecialTower() ? -1 : level);
    OnChangeTowerInfo();
}

void Tower::OnChangeTowerInfo() {
    if (!IsNormal())
        return;
    save_all* save = BattleSave();
    if (!save)
        return;
    auto& records = save->m_CardData.m_TowerSceneInfo;
    auto record = RecordOf(records, m_Id);
    // A tower seen for the first time gets a new record at the end; otherwise its existing record
    // is overwritten, so repeated calls add no duplicates.
    if (record == records.end()) {
        records.push_back(std::make_shared<Save_TowerSceneInfo>());
        record = records.end() - 1;
    }
    (*record)->m_AreaId = m_Area ? m_Area->ID : 0;
    (*record)->m_CfgId = GetActorBeanId();
    (*record)->m_Level = m_Level;
    (*record)->m_TowerId = m_Id;
}

void Tower::Restart() {
    // Far in the past, so that no recent shot is remembered from before the restart.
    m_LastAttackTime = -10000;
    m_LastAttackMonster.reset();
    if (m_Area) {
        m_Area->m_TowerId = m_Id;
        if (PlacementManager* placement = PlacementManager::Current())
            placement->UpdateAreaState(m_Area);
    }
}

// Changes only the tower's side. The `m_TowerId` of the old and new positions is the caller's to
// write, as `CreateTower` and `CreateRandom` do before calling.
void Tower::SetArea(PlacementArea* area, bool move) {
    m_Area = area;
    if (!area)
        return;
    if (move)
        SetRenderPosition(area->Position(), kAreaTweenSeconds);
    else
        SetPosition(area->Position());
    // Needed on leaving a fight position as well as on entering one, so it does not look at the
    // kind of position.
    if (GetType() == 0)
        CheckFightJiQiang();
    if (area->m_PlacementType == Type::IdleArea) {
        // Inspire and rouse end when a tower leaves the fight.
        m_GWEndTime = m_ZFEndTime = static_cast<float>(Time::Real());
        Scene::Destroy(m_GWEff.Get());
        Scene::Destroy(m_ZFEff.Get());
        m_GWEff = m_ZFEff = nullptr;
    }
}

void Tower::SetPosition(Vec3 pos) {
    SetRenderPosition(pos);
}

void Tower::SetRenderPosition(Vec3 pos) {
    // Stored even without a model, which is placed here when it arrives.
    m_Position = pos;
    if (SceneObject* model = m_Model) {
        model->GetTransform().SetPosition(pos);
        RaiseHudPosition();
    }
}

void Tower::SetRenderPosition(Vec3 pos, float time) {
    // An automatic merge runs its own tween in the same fields, which this one would overwrite.
    if (m_TowerState == TowerState::AutoTower)
        return;
    // Starts from where the model stands now, so a new target in the middle of a move causes no
    // jump.
    m_StartPos = Position();
    m_TargetPos = pos;
    m_TweenTime = time;
    m_TweenUse = 0;
    m_bStartTween = true;
}

// The model's transform is preferred, because during a tween `m_Position` keeps the old place
// until the end.
Vec3 Tower::Position() const {
    const SceneObject* model = m_Model;
    return model ? model->GetTransform().Position() : m_Position;
}

void Tower::RaiseHudPosition() const {
    const TowerRender* render = m_Render;
    const SceneObject* slot = render ? render->m_NameSlot.Get() : nullptr;
    // The label hangs at the model's name slot, or at the tower's own position when there is none.
    const Vec3 at = slot ? slot->GetTransform().Position() : Position();
    RenderAPI::GRenderEvent().OnHudPositon(m_Id, at.x, at.y, at.z);
}

void Tower::StepTween() {
    if (!m_bStartTween)
        return;
    m_TweenUse += Time::Delta();
    // With a time of 0.1 s and frames of 0.04 s, t runs 0.4, 0.8 and then 1, as 1.2 is clamped. A
    // time of 0 gives 1 at once and avoids the division, and the move ends in the same step.
    const float t = m_TweenTime > 0 ? Clamp01(m_TweenUse / m_TweenTime) : 1;
    if (SceneObject* model = m_Model) {
        model->GetTransform().SetPosition(Lerp(m_StartPos, m_TargetPos, t));
        RaiseHudPosition();
    }
    if (m_TweenUse < m_TweenTime)
        return;
    // Where it stands now, also for a model that arrives later.
    m_Position = m_TargetPos;
    if (m_TowerState == TowerState::AutoTower && !m_FinishMoveCall)
        Log::Error("自动移动，但是回调空");
    // The end of a tween also ends a hand move or a merge move: the state now follows the kind of
    // position, before the callback runs.
    m_TowerState = m_Area && m_Area->m_PlacementType == Type::FightArea ? TowerState::Fight : TowerState::Idle;
    if (SceneObject* model = m_Model; model && m_Area) {
        model->GetTransform().SetRotation(m_Area->Rotation());
        SetHead(m_Area->Forward());
    }
    m_bStartTween = false;
    // The callback is taken out and the tween flag cleared beforehand, so it runs once and may
    // itself start another move whose settings survive.
    if (Action call = std::exchange(m_FinishMoveCall, nullptr))
        call();
}

void Tower::UpdateAny() {
    // The callback at the end of a tween may remove this tower from the registry; this reference
    // keeps the object alive for the lines that follow.
    const Ptr keep = shared_from_this();
    // A paused battle keeps no gun rattling.
    if (m_LastPlaySoundTime && BattleManager::GetPlayState() == PlayState::Pause)
        StopAttackSound();
    StepTween();
    // Effect windows are measured in real time, so they also run out while the battle is paused.
    const float now = static_cast<float>(Time::Real());
    if (m_GWEff && now >= m_GWEndTime) {
        Scene::Destroy(m_GWEff.Get());
        m_GWEff = nullptr;
    }
    if (m_ZFEff && now >= m_ZFEndTime) {
        Scene::Destroy(m_ZFEff.Get());
        m_ZFEff = nullptr;
    }
}

void Tower::SetHead(Vec3 forward) {
    // A zero vector has no direction, so the default facing along z is used.
    if (forward == Vec3(0))
        forward = Vec3(0, 0, 1);
    m_Forward = forward;
    if (const TowerRender* render = m_Render; render && render->m_Header)
        render->m_Header->GetTransform().SetForward(forward);
}

void Tower::SetHandMove() {
    if (m_TowerState == TowerState::AutoTower)
        return;
    m_TowerState = TowerState::Move;
    // Only the tower with the one long attack sound has it stopped when picked up.
    if (GetActorBeanId() == kLoopingSoundTowerId)
        StopAttackSound();
}

void Tower::SetAutoTower(bool mover, Vec3 pos, float time, Action finishCall) {
    m_TowerState = TowerState::AutoTower;
    // A tower that does not move in the merge is only locked into the state, without tween or
    // callback; `AutoTowerFinish` can release it.
    if (!mover)
        return;
    m_FinishMoveCall = std::move(finishCall);
    // The tween is set up by hand, since `SetRenderPosition` with a time returns at once in the
    // state just set.
    m_StartPos = Position();
    m_TargetPos = pos;
    m_TweenTime = time;
    m_TweenUse = 0;
    m_bStartTween = true;
}

void Tower::AutoTowerFinish() {
    m_TowerState = TowerState::Idle;
}

void Tower::PlayAnimation(const std::string& ani, float) {
    // Remembered so that `OnRenderLoaded` can start it on a model that arrives later.
    m_Animation = ani;
    if (!m_Model)
        return;
    for (Animator* animator : Animators()) {
        if (animator)
            animator->Play(ani);
    }
}

const std::vector<Handle<Animator>>& Tower::Animators() {
    // Gathered on first use and only once there is a model. The flag, rather than an empty list,
    // marks the work as done, so a model without animators is not searched again on every call.
    if (!m_AnimatorsGathered && m_Model) {
        m_AnimatorsGathered = true;
        for (Animator* animator : m_Model->GetComponentsInChildren<Animator>(true))
            m_Animators.emplace_back(animator);
    }
    return m_Animators;
}

void Tower::SetVisiable(bool visiable) {
    m_Active = visiable;
    if (SceneObject* model = m_Model)
        model->SetActive(visiable);
}

// The model.

void Tower::LoadRender(const std::string& res) {
    if (!ABLoader::m_ResMgr) {
        Log::Error("the tower {0} cannot load its model before the bundle loader is there", res);
        return;
    }
    m_ResId = ABLoader::GetInstance().LoadPrefabAsync<Template>(
        res, Tool::GetAssetName(res), Guarded(this, [this](const ResData& data) { OnRenderLoaded(data); }));
}

void Tower::OnRenderLoaded(const ResData& data) {
    const auto model = data.As<Template>();
    // A null request means that the tower was destroyed while loading, so no model is made for it.
    // An existing model is not replaced.
    if (!m_ResId || !model || m_Model)
        return;
    SceneObject& object = Scene::Instantiate(*model, HostObject());
    m_Model = &object;
    // The table gives the scale in thousandths: 1200 becomes 1.2, and a tower without a row gets
    // 1.
    const float scale = (m_TowerBean ? m_TowerBean->t_scale : 1000) / 1000.f;
    object.GetTransform().SetLocalScale(Vec3(scale));
    m_Render = object.GetComponentInChildren<TowerRender>(true);
    if (!m_Render)
        Log::Error("防御塔没有挂TowerRender");
    // From here on, what was set while there was no model is applied to it.
    SetPosition(m_Position);
    PlayAnimation(m_Animation, 0.3f);
    SetVisiable(m_Active);
    if (m_Area) {
        object.GetTransform().SetRotation(m_Area->Rotation());
        SetHead(m_Area->Forward());
    } else {
        SetHead(m_Forward);
    }
    object.SetName(Format("Tower{0}_Area{1}", m_Id, m_Area ? m_Area->ID : 0));
    // The firing effects in the template are switched off, so a new tower does not appear to be
    // shooting.
    if (const TowerRender* render = m_Render) {
        for (const TowerRender::FireCtrl& fire : render->m_FirePoint) {
            for (SceneObject* effect : fire.m_FireEffs) {
                if (effect)
                    effect->SetActive(false);
            }
        }
    }
    const TowerRender* render = m_Render;
    const SceneObject* slot = render ? render->m_NameSlot.Get() : nullptr;
    const Vec3 at = slot ? slot->GetTransform().Position() : Position();
    // Opened last, when the label's place on the model is known. The label starts with the current
    // level, and `m_Hud` lets `Destroy` close it.
    m_Hud = IHost::Get().OpenWindow("tower_hud_wnd", nullptr, {m_Id, at, LabelOf(GetActorBeanId(), m_Level)});
}

} // namespace spire
