/*
 * Shows what one elite stage holds and starts its battle for a ticket. An opening parses the
 * stage's config row into two vectors, and the two lists then ask for their cells by index into
 * them. The fight button spends the ticket first, and the change of map follows from the loading
 * window's callback. That callback may outlive this window, so it holds a weak pointer.
 */
#include "screens/meta/stages/elite_stage_info_wnd.h"

#include "battle/driver/BattleManager.h"
#include "config/TextId.h"
#include "config/rows/t_elitelevelBean.h"
#include "framework/util/Tool.h"
#include "meta/stages/EliteProgress.h"
#include "player/analytics/AttributionMgr.h"
#include "screens/common/loading_wnd.h"
#include "screens/meta/stages/NumberedItem.h"
#include "ui/common/tip_wnd.h"
#include "ui/facade/RenderAPI.h"
#include "ui/windows/UIManager.h"

namespace spire {
namespace {

const RegisterWindow<elite_stage_info_wnd, v_elite_stage_info_wnd, v_elite_stage_info_wnd::v_MonsterPrefab,
                     v_elite_stage_info_wnd::v_TowerPrefab>
    s_Window;

// Positions within a parsed record. The readers ask ParseRecords for one field more than the
// highest position they use, since they index the records without a check of their own.
constexpr size_t kMonsterField = 1;
constexpr size_t kTowerStarField = 2;

} // namespace

std::vector<const t_monsterBeanHF*> elite_stage_info_wnd::ReadMonsterData(const std::string& spawns,
                                                                          const BeanBase& row) {
    std::vector<const t_monsterBeanHF*> monsters;
    // Records keep their order and repeats stay: a monster in two records is listed twice. An id
    // with no config row is dropped, so the result can be shorter than the spawn text.
    for (const std::vector<int>& spawn : row.ParseRecords(spawns, kMonsterField + 1)) {
        if (const t_monsterBeanHF* monster = t_monsterBeanHF::GetConfig(spawn[kMonsterField]))
            monsters.push_back(monster);
    }
    return monsters;
}

std::vector<elite_stage_info_wnd::TowerData> elite_stage_info_wnd::ReadTowerData(const std::string& towers,
                                                                                 const BeanBase& row) {
    std::vector<TowerData> data;
    for (const std::vector<int>& tower : row.ParseRecords(towers, kTowerStarField + 1)) {
        // Field 0 is the tower's id and field 2 its stars; field 1 is not used here. The stored
        // pointer refers to the config row and does not own it.
        if (const t_towerBeanHF* config = t_towerBeanHF::GetConfig(tower[0]))
            data.push_back({config, tower[kTowerStarField]});
    }
    return data;
}

void elite_stage_info_wnd::OnInitComponent() {
    m_View.InitComponent(m_WinObj);
    // Both lists start with no items, because the stage is not known until OnOpen, which sets the
    // real counts.
    if (ListView* list = m_View.m_monster_list)
        list->Init(0, [this](ListView& monsters, int index) { return OnMonsterList(monsters, index); });
    if (ListView* list = m_View.m_tower_list)
        list->Init(0, [this](ListView& towers, int index) { return OnTowerList(towers, index); });
    RenderAPI::AddButtonClick(m_View.m_btnClose, Guarded(this, [this] { Close(); }));
}

void elite_stage_info_wnd::OnOpen() {
    AttributionMgr::open_func("精英关卡信息");
    m_Stage = Param<int>(0);
    // Cleared before the lookup, so a stage with no config row shows empty lists and an empty
    // title, not those of the stage opened before.
    m_MonsterCfgs.clear();
    m_TowerDatas.clear();
    if (const t_elitelevelBeanHF* row = t_elitelevelBeanHF::GetConfig(m_Stage)) {
        m_MonsterCfgs = ReadMonsterData(row->t_spaw_monster, *row);
        m_TowerDatas = ReadTowerData(row->t_use_towers, *row);
        // The title ends with the stage's place within its map, not its overall number: with five
        // stages to a map, stage 7 shows as 2.
        RenderAPI::SetText(m_View.m_zuitext_1, RenderAPI::GetTextByLanId(row->t_name) + " " +
                                                   std::to_string(EliteProgress::GetMapStage(m_Stage)));
    } else {
        RenderAPI::SetText(m_View.m_zuitext_1, "");
    }
    // The counts are set after the vectors are filled, because the list callbacks read them by
    // index.
    if (ListView* list = m_View.m_monster_list)
        list->SetItemCount(static_cast<int>(m_MonsterCfgs.size()));
    if (ListView* list = m_View.m_tower_list)
        list->SetItemCount(static_cast<int>(m_TowerDatas.size()));
    // With no battle there is no ticket count to read, and 0 is shown.
    IBattle* battle = BattleManager::GetBattle();
    RenderAPI::SetText(m_View.m_txtFightNum, std::to_string(battle ? battle->GetBattleData().m_EliteCount : 0));
    // OnFight reads m_Stage when clicked, so the handler doesn't need to carry the stage.
    RenderAPI::AddButtonClick(m_View.m_btnFight, Guarded(this, [this] { OnFight(); }));
}

ListItem* elite_stage_info_wnd::OnMonsterList(ListView& list, int index) {
    // An index outside the vector gives no item. This check also keeps the unchecked access below
    // within bounds.
    if (index < 0 || index >= static_cast<int>(m_MonsterCfgs.size()))
        return nullptr;
    ListItem* item = NewNumberedItem(list, "MonsterPrefab", index);
    if (!item)
        return nullptr;
    const auto cell = BindView<v_elite_stage_info_wnd::v_MonsterPrefab>(item->GetObject());
    // The pointer is never null, since ReadMonsterData stores just the rows it found.
    const t_monsterBeanHF& monster = *m_MonsterCfgs[index];
    RenderAPI::SetText(cell.m_txtName, RenderAPI::GetTextByLanId(monster.t_name));
    SetImage(cell.m_ItemIcon, monster.t_res_icon, Tool::GetAssetName(monster.t_res_icon));
    return item;
}

// Works as OnMonsterList does, over m_TowerDatas, and adds the stars and a background by quality.
ListItem* elite_stage_info_wnd::OnTowerList(ListView& list, int index) {
    if (index < 0 || index >= static_cast<int>(m_TowerDatas.size()))
        return nullptr;
    ListItem* item = NewNumberedItem(list, "TowerPrefab", index);
    if (!item)
        return nullptr;
    const auto cell = BindView<v_elite_stage_info_wnd::v_TowerPrefab>(item->GetObject());
    const TowerData& tower = m_TowerDatas[index];
    RenderAPI::SetText(cell.m_txtName, RenderAPI::GetTextByLanId(tower.m_Cfg->t_name));
    SetImage(cell.m_ItemIcon, tower.m_Cfg->t_icon, Tool::GetAssetName(tower.m_Cfg->t_icon));
    // The quality picks the picture's name within the shared set: quality 3 gives "q3".
    SetImage(cell.m_ItemIconBg, "texture_set/tower_main.jpg", Format("q{0}", tower.m_Cfg->t_quality));
    RenderAPI::SetText(cell.m_txtLevel, std::to_string(tower.m_Star));
    return item;
}

void elite_stage_info_wnd::OnFight() {
    IBattle* battle = BattleManager::GetBattle();
    // The order matters: the battle is checked first because SpendTicket needs its data. A missing
    // battle and a refused ticket end in the same tip, and neither starts loading.
    if (!battle || !EliteProgress::SpendTicket(battle->GetBattleData(), m_Stage)) {
        tip_wnd::Show(TextId::kNoEliteTickets);
        return;
    }
    // The ticket reaches the disk with the final save of the change of map.
    loading_wnd::OpenLoading([window = weak_from_this()] {
        // The map changes before the window is looked up, so the paid battle starts even if this
        // window is gone by then.
        if (BattleManager::s_ChangeMap)
            BattleManager::s_ChangeMap(BattleType::Elite);
        const auto self = window.lock();
        if (!self)
            return;
        // Closing the topmost parent takes down the whole stack of map windows; a window opened
        // without a parent closes itself.
        const WindowPtr root = self->GetRootParentWindow();
        UIManager::CloseWindow(root ? root : self);
    });
}

} // namespace spire
