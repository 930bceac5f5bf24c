/*
 * Runs one elite stage on top of IBattle. OnCreate fixes the stage number from the save, loads its
 * scene, builds the managers and fills the purse; when the scene is there, OnLoadMap readies the
 * placement and ReadMap calls back into LoadTowerScene for the fixed towers. BattleResult clears
 * the field and, on a win, moves the save on, while m_Stage keeps naming the stage that was
 * fought. From then on GetCurStage and the save differ by one.
 */
#include "battle/elite/EliteBattle.h"

#include "battle/award/BattleAward.h"
#include "battle/combat/DamageCal.h"
#include "battle/driver/BattleManager.h"
#include "battle/placement/PlacementManager.h"
#include "battle/skill/WorldSkill.h"
#include "battle/towers/Tower.h"
#include "config/rows/t_elitelevelBean.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "framework/save/SaveManager.h"
#include "framework/util/Tool.h"
#include "ui/facade/RenderAPI.h"

namespace spire {
namespace {

// Constructed during static initialisation, so BattleManager can create this kind without naming
// the class.
const struct Registration {
    Registration() {
        BattleManager::RegisterKind(BattleType::Elite, [] { return std::unique_ptr<IBattle>(new EliteBattle); });
    }
} s_Registration;

// The fixed set of an elite stage: "tower + level + star + build position" records.
std::optional<Save_TowerSceneInfo> ParseTower(std::string_view text) {
    // "12+3+1+4" gives configuration 12, level 3, star 1 and build position 4. Another number of
    // fields, or a field that is not a number, refuses the whole record.
    const std::vector<std::string_view> fields = Split(text, '+');
    if (fields.size() != 4)
        return std::nullopt;
    std::array<int, 4> values{};
    for (size_t i = 0; i < fields.size(); ++i) {
        const std::optional<int> value = ParseNumber<int>(Trim(fields[i]));
        if (!value)
            return std::nullopt;
        values[i] = *value;
    }
    Save_TowerSceneInfo info;
    info.m_CfgId = values[0];
    info.m_Level = values[1];
    info.m_EliteStar = values[2];
    info.m_AreaId = values[3];
    return info;
}

} // namespace

std::string EliteBattle::SceneOf(int stage) {
    const t_elitelevelBeanHF* row = t_elitelevelBeanHF::GetConfig(stage);
    return row ? SceneBundle(row->t_abname) : "";
}

void EliteBattle::OnCreate(std::shared_ptr<save_all> info) {
    IBattle::OnCreate(std::move(info));
    m_Stage = GetBattleData().m_EliteStage;
    const int stage = GetCurStage();
    const t_elitelevelBeanHF* row = t_elitelevelBeanHF::GetConfig(stage);
    LoadScene(stage);
    CreateManagers(row ? row->t_spaw_monster : "");
    // Every elite battle starts with the stage's purse, whatever the last one left.
    GetBattleData().m_EliteMoney = row ? row->t_money : 0;
    DamageCal::BeginStage();
}

void EliteBattle::LoadScene(int stage) {
    const std::string scene = SceneOf(stage);
    if (scene.empty()) {
        Log::Error("地图未找到 {0}: no scene for the elite stage in t_elitelevelBean.csv", stage);
        return;
    }
    LoadStageScene(scene);
}

void EliteBattle::OnLoadMap() {
    // Placement handles the map first, because ReadMap goes on to build the towers that stand on
    // its positions.
    if (m_PlacementManager)
        m_PlacementManager->OnLoadMap();
    ReadMap();
}

void EliteBattle::LoadTowerScene() {
    m_TowerBeans.clear();
    m_TowerBeanKeys.clear();
    const t_elitelevelBeanHF* row = t_elitelevelBeanHF::GetConfig(GetCurStage());
    if (!row || row->t_use_towers.empty())
        return;
    int index = 0;
    for (const std::string_view text : Split(row->t_use_towers, '|')) {
        std::optional<Save_TowerSceneInfo> info = ParseTower(text);
        if (!info) {
            Log::Error("t_elitelevelBean.csv: stage {0}: \"{1}\" is not tower + level + star + build position",
                       row->t_id, text);
            continue;
        }
        // The id is used up even if CreateTower fails, so ids count the records that parse: 0, 1,
        // 2.
        info->m_TowerId = index++;
        Tower* tower = Tower::CreateTower(*info);
        if (!tower)
            continue;
        tower->SetEliteStar(info->m_EliteStar);
        // Repeated configurations each build a tower but enter the draw once:
        // "5+1+1+0|5+2+1+3|7+1+1+4" places three towers and leaves the keys 5 and 7, so 7 is drawn
        // half the time.
        if (!m_TowerBeans.contains(info->m_CfgId)) {
            m_TowerBeans.emplace(info->m_CfgId, *info);
            m_TowerBeanKeys.push_back(info->m_CfgId);
        }
    }
}

const Save_TowerSceneInfo* EliteBattle::GetRandomTowerBean() {
    if (m_TowerBeanKeys.empty())
        return nullptr;
    const int key = m_TowerBeanKeys[Random::Game().Range(0, static_cast<int>(m_TowerBeanKeys.size()))];
    // The pointer leads into m_TowerBeans and holds until LoadTowerScene clears the map.
    return &m_TowerBeans.at(key);
}

void EliteBattle::UpdateRender() {
    UpdatePlay();
}

void EliteBattle::UpdateAny() {
    UpdateAnyState();
}

void EliteBattle::OnStageWon(Save_BattleData& data, int64_t now) {
    // Tested before the step up: winning stage 5 stamps the chest and moves on to 6, winning 4
    // moves on to 5 without a stamp.
    if (data.m_EliteStage % kMapStageCount == 0)
        data.m_LastEliteAward = now;
    data.m_EliteStage += 1;
}

void EliteBattle::BattleResult(bool success) {
    if (m_BattleAward) {
        m_BattleAward->Destroy();
        m_BattleAward = nullptr;
    }
    ClearCombat();
    m_ResultStage = m_Stage;
    // The save stands on m_Stage only until the win is booked, so a second successful result
    // neither draws a box nor moves the stage again.
    if (success && GetBattleData().m_EliteStage == m_Stage) {
        // The box and the stage it moves on to are one write, or a process killed between two would fight it again.
        const SaveManager::Together together;
        // The box is drawn before OnStageWon, while the save still names the won stage.
        DrawAward();
        OnStageWon(GetBattleData(), Tool::GetTimeStamp());
        RenderAPI::GRenderEvent().OnMaxEliteStageChange(GetBattleData().m_EliteStage);
        SaveManager::GetInstance().SaveDataManual();
    }
    Send("BattleResultElite", success ? "true" : "false");
    m_BattleStart = false;
    if (m_WorldSkill)
        m_WorldSkill->Destroy();
    RenderAPI::GRenderEvent().OnEliteBattleEnd(GetCurStage(), success);
}

void EliteBattle::OnRelease() {
    ReleaseManagers();
}

} // namespace spire
