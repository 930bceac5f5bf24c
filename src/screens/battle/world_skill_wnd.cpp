/*
 * Fills a list of world skills from the battle save and stores the player's pick, and, in a second
 * window, loads and plays a skill effect. For the list, OnOpen binds one cell for each record and
 * UpdateList fills the cells by index; Choose writes the new id and fills them again. For the
 * effect, OnOpen starts an asynchronous load, OnEffect builds the object and starts its animation,
 * and the animation's end closes the window. OnClose there releases whatever the opening had got
 * hold of.
 */
#include "screens/battle/world_skill_wnd.h"

#include "assets/bundles/ABLoader.h"
#include "battle/driver/BattleManager.h"
#include "battle/skill/WorldSkill.h"
#include "config/TextId.h"
#include "config/rows/t_skillBean.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/events/EventHF.h"
#include "framework/util/Tool.h"
#include "ui/behaviours/StartAnimation.h"
#include "ui/facade/RenderAPI.h"
#include "ui/windows/UIManager.h"
#include "ui/windows/UITools.h"

namespace spire {
namespace {

const RegisterWindow<world_skill_wnd, v_world_skill_wnd, v_world_skill_wnd::v_skill> s_ChoiceWindow;
const RegisterWindow<battle_skill_eff_wnd, v_battle_skill_eff_wnd> s_EffectWindow;

// Integer division drops the fraction, so 1250 gives "12%".
std::string Percent(int tenThousandths) {
    return std::to_string(tenThousandths / 100) + "%";
}

} // namespace

void world_skill_wnd::OnInitComponent() {
    m_View.InitComponent(m_WinObj);
    RenderAPI::AddButtonClick(m_View.m_btnClose, [this] { OnCloseWindow(); });
}

void world_skill_wnd::OnOpen() {
    IBattle* battle = BattleManager::GetBattle();
    if (!battle) {
        Close();
        return;
    }
    const Save_BattleData& data = battle->GetBattleData();
    RenderAPI::UIArrayCopy(m_View.m_Content, static_cast<int>(data.m_WorldSkillData.size()));
    // The cells are bound anew at each opening, in the order of the records, because UpdateList
    // pairs record and cell by index alone.
    m_SkillCells.clear();
    if (UIArray* content = m_View.m_Content)
        for (const Handle<Component>& item : content->m_Items)
            m_SkillCells.push_back(BindView<v_world_skill_wnd::v_skill>(item));
    UpdateList(data.m_WorldSkillData, data.m_WorldSkillActiveId);
    BattleManager::Pause();
}

// Runs at opening and after each choice. It stops at the shorter of the two lists, and a record
// that is null or has no config row leaves its cell as it was.
void world_skill_wnd::UpdateList(const SaveList<Save_WorldSkillData>& datas, int active) {
    for (size_t i = 0; i < datas.size() && i < m_SkillCells.size(); ++i) {
        const auto& record = datas[i];
        const v_world_skill_wnd::v_skill& cell = m_SkillCells[i];
        const t_skillBeanHF* row = record ? t_skillBeanHF::GetConfig(record->m_CfgId) : nullptr;
        if (!row)
            continue;
        RenderAPI::SetText(cell.m_skill_level, UITools::LevelText(record->m_Level));
        RenderAPI::SetTextLan(cell.m_skill_name, row->t_skill_name);
        RenderAPI::SetTextLan(cell.m_skill_desc, row->t_desc);
        SetImage(cell.m_skill_icon, row->t_skill_icon, Tool::GetAssetName(row->t_skill_icon));
        // The damage grows by t_add_hurt a level: with a base of 10000, a step of 500 and level 2,
        // this shows 110%, and the next level's text below shows 115%.
        RenderAPI::SetText(cell.m_skill_eff1, Percent(row->t_hurt_hp + record->m_Level * row->t_add_hurt));
        if (record->m_Level < row->t_max_level) {
            RenderAPI::SetText(cell.m_skill_eff2, Percent(row->t_hurt_hp + (record->m_Level + 1) * row->t_add_hurt));
            // The share of the uses counted towards the row's t_use_count: 3 of 12 fills a
            // quarter. A count of zero or less would make the division meaningless, so the bar is
            // then shown full.
            if (ZUIProgress* bar = cell.m_zuiimage_3)
                bar->m_Percent = row->t_use_count > 0
                                     ? static_cast<float>(record->m_UseCount) / static_cast<float>(row->t_use_count)
                                     : 1;
            RenderAPI::SetText(cell.m_skill_count, Format("{0}/{1}", record->m_UseCount, row->t_use_count));
        } else {
            RenderAPI::SetTextLan(cell.m_skill_eff2, TextId::kSkillAtTop);
            if (ZUIImage* full = cell.m_skill_count_img)
                full->SetFillAmount(1);
            if (ZUIProgress* bar = cell.m_zuiimage_3)
                bar->m_Percent = 1;
            RenderAPI::SetText(cell.m_skill_count, Format("{0}/{0}", row->t_use_count));
        }
        RenderAPI::SetActive(cell.m_btnChoose, record->m_CfgId != active);
        // The click handler outlives this loop, so it keeps a copy of the id and not a reference
        // to the record.
        const int id = record->m_CfgId;
        RenderAPI::AddButtonClick(cell.m_btnChoose, [this, id] { Choose(id); });
    }
}

// The save and the running skill both take the new id before the list is refilled and the event
// goes out, so the refill hides the button of the chosen skill and listeners find the choice
// already made.
void world_skill_wnd::Choose(int skillId) {
    IBattle* battle = BattleManager::GetBattle();
    if (!battle)
        return;
    Save_BattleData& data = battle->GetBattleData();
    data.m_WorldSkillActiveId = skillId;
    if (WorldSkill* skill = battle->GetWorldSkill())
        skill->SetCurrentSkill(skillId);
    UpdateList(data.m_WorldSkillData, data.m_WorldSkillActiveId);
    EventHF::GetInstance().OnChangeWorldSkill();
}

void world_skill_wnd::OnClose() {
    BattleManager::Play();
}

void battle_skill_eff_wnd::OnInitComponent() {
    m_View.InitComponent(m_WinObj);
    SetWindowCacheTime(0);
}

void battle_skill_eff_wnd::OnOpen() {
    const std::string path = Param<std::string>(0);
    if (!ABLoader::m_ResMgr || path.empty()) {
        Close();
        return;
    }
    // The request is kept in m_AbId, which OnEffect checks before it uses the result and OnClose
    // needs to unload the prefab.
    m_AbId = ABLoader::GetInstance().LoadPrefabAsync<Template>(
        path, Tool::GetAssetName(path), Guarded(Opening(), [this](const ResData& data) { OnEffect(data); }));
}

void battle_skill_eff_wnd::OnEffect(const ResData& data) {
    const auto source = data.As<Template>();
    UITransform* slot = m_View.m_ui_skill_slot;
    if (!m_AbId || !source || !slot) {
        // The skill hits all the same; only its picture is missing.
        Close();
        return;
    }
    SceneObject& effect = Scene::Instantiate(*source, &slot->GetObject());
    // Clears the offset and scale that the prefab was saved with, so the effect sits exactly at
    // its slot.
    effect.GetTransform().SetLocalPosition(Vec3(0));
    effect.GetTransform().SetLocalScale(Vec3(1));
    m_Eff = &effect;
    StartAnimation* animation = effect.GetComponentInChildren<StartAnimation>();
    // With no animation nothing would ever report the end, so the window closes at once; m_Eff is
    // already set, so OnClose still destroys the object.
    if (!animation) {
        Close();
        return;
    }
    // Set before Play, so that even an animation that ends at once finds its handler. The
    // animation is held by a handle and tested, since it may be gone by then.
    animation->OnFinish = Guarded(Opening(), [this, played = Handle<StartAnimation>(animation)] {
        if (StartAnimation* done = played)
            done->GetObject().SetActive(false);
        Close();
    });
    animation->Play();
}

void battle_skill_eff_wnd::OnClose() {
    // The object goes before the prefab that it was made from is unloaded. Both fields are then
    // cleared, so that the next opening starts with neither.
    if (SceneObject* effect = m_Eff)
        Scene::Destroy(effect);
    m_Eff = nullptr;
    if (m_AbId && ABLoader::m_ResMgr)
        ABLoader::GetInstance().UnloadPrefab(m_AbId);
    m_AbId = nullptr;
}

} // namespace spire
