/*
 * Lists the towers by type for upgrading: a first row for the build level and area, then one row
 * for each tower type with its cards and chip slots. Rows come from TowerGrowUpManager's configs
 * and the save, and each type row shares one TypeTowerInfo with its cards, so a tower unlocked by
 * a click shows up without refilling the row. Clicks open child windows or unlock a tower. A
 * clicked chip slot's highlight is remembered and lit for a second when a child closes.
 */
#include "screens/growth/tower/tower_growup_wnd.h"

#include "battle/driver/BattleManager.h"
#include "battle/towers/Tower.h"
#include "config/GlobalSetting.h"
#include "config/TextId.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "framework/events/EventHF.h"
#include "framework/timers/CounterManager.h"
#include "growth/TowerGrowUpManager.h"
#include "player/BagManager.h"
#include "player/analytics/AttributionMgr.h"
#include "screens/growth/cells/ItemLooks.h"
#include "screens/growth/pieces/PiecesEquipWindow.h"
#include "screens/tutorial/GuideSteps.h"
#include "ui/common/tip_wnd.h"
#include "ui/facade/RenderAPI.h"
#include "ui/windows/UIManager.h"

namespace spire {
namespace {

using Row = v_tower_growup_wnd;
const RegisterWindow<tower_growup_wnd, v_tower_growup_wnd, Row::v_TowerBuild, Row::v_TowerType> s_Window;

constexpr int kPauseEveryMs = 1000;
constexpr int kPauses = 10;
constexpr int kShowAfterMs = 50;
constexpr int kHighlightMs = 1000;
// Slots run from 0 to 3, and the same number indexes Global::kChipSlotStars, which therefore needs
// an entry for each.
constexpr int kChipSlots = 4;
constexpr int kFirstTower = 1001;

// Binds an item's controls once and keeps the view on the item, so refills of a reused item skip
// the binding. Ask for one item with one View type only: another type fails the cast, and the
// emplace then destroys the stored view along with references to it.
template <class View>
const View& ViewOf(ListItem& item) {
    if (const View* view = std::any_cast<View>(&item.m_View))
        return *view;
    return item.m_View.emplace<View>(BindView<View>(item.GetObject()));
}

} // namespace

void tower_growup_wnd::OnInitComponent() {
    m_View.InitComponent(m_WinObj);
    // Starts with no rows; OnOpen sets the count, when the configs are read.
    if (ListView* rows = m_View.m_loop_list)
        rows->Init(0, [this](ListView& list, int index) { return OnTowerTypeList(list, index); });
}

void tower_growup_wnd::OnOpen() {
    AttributionMgr::open_func("防御塔培养");
    // Asks for the pause ten times, a second apart, so that a battle resumed by something else
    // within about ten seconds is paused again.
    m_PauseTimerId =
        CounterManager::GetInstance().AddCounter(Opening(), kPauseEveryMs, kPauses, [] { BattleManager::Pause(); });
    EventHF::GetInstance().OnTowerInfoChange.Add(this, &tower_growup_wnd::OnTowerInfoChange);
    EventHF::GetInstance().OnPiecesChange.Add(this, &tower_growup_wnd::OnPiecesChange);
    // The rows are filled over the next frames; the window shows once they are.
    if (IsLogicOpen() && m_WinObj) {
        m_WinObj->SetActive(false);
        // The id of this timer is not kept, so OnClose cannot remove it by id; the callback checks
        // for itself that the window is still open.
        CounterManager::GetInstance().AddCounter(Opening(), kShowAfterMs, 1, [this] {
            if (IsLogicOpen() && m_WinObj)
                m_WinObj->SetActive(true);
        });
    }
    if (ListView* rows = m_View.m_loop_list) {
        rows->m_UserData = &TowerGrowUpManager::GetInstance().m_TowerCfgs;
        // One more than the number of types, for the build row. Three types give four rows: row 0
        // is the build row, and rows 1 to 3 are types 0 to 2.
        rows->SetItemCount(static_cast<int>(TowerGrowUpManager::GetInstance().m_TowerCfgs.size()) + 1);
    }
}

// Both ids are set to 0 as their timers are removed, so nothing stale is left for the next
// opening.
void tower_growup_wnd::OnClose() {
    CounterManager::GetInstance().RemoveCounter(std::exchange(m_PauseTimerId, 0));
    CounterManager::GetInstance().RemoveCounter(std::exchange(m_TimerId, 0));
    HideHighlight();
    EventHF::GetInstance().OnTowerInfoChange.Remove(this, &tower_growup_wnd::OnTowerInfoChange);
    EventHF::GetInstance().OnPiecesChange.Remove(this, &tower_growup_wnd::OnPiecesChange);
    // Changes made here only raise the flag; the towers are refreshed once, as the window closes.
    if (TowerGrowUpManager::GetInstance().m_NeedUpdateTowers)
        Tower::RefreshTowers();
}

void tower_growup_wnd::OnChildClosed(UIAbstract&) {
    // Placed before the early return, so the guide is pointed again even when no chip slot was
    // clicked.
    GuideSteps::PointAt(1200, m_UnLockPiecesBtn.Get(), false);
    SceneObject* highlight = m_LastClickPieces.Get();
    if (!highlight)
        return;
    highlight->SetActive(true);
    // A second child closing while the highlight is lit replaces the timer, so the second is
    // counted from the last closing.
    CounterManager::GetInstance().RemoveCounter(m_TimerId);
    m_TimerId = CounterManager::GetInstance().AddCounter(Opening(), kHighlightMs, 1, [this] {
        m_TimerId = 0;
        HideHighlight();
    });
}

// The highlight must be put out while it is still known; once forgotten, it would stay lit.
void tower_growup_wnd::HideHighlight() {
    if (SceneObject* highlight = m_LastClickPieces.Get())
        highlight->SetActive(false);
    m_LastClickPieces = nullptr;
}

void tower_growup_wnd::OnTowerInfoChange(int type, int) {
    m_UpdateTowerInfo = true;
    if (ListView* rows = m_View.m_loop_list)
        rows->RefreshItem(type);
    m_UpdateTowerInfo = false;
}

// The arguments are not needed, since OnUpdatePieces reads the chips from the save each time a row
// is filled.
void tower_growup_wnd::OnPiecesChange(int, int) {
    if (ListView* rows = m_View.m_loop_list)
        rows->RefreshAllShownItems();
}

// Turns a row number into a tower type, which is one less. With types 0, 1 and 3 there are four
// rows, and row 3 asks for type 2, so it logs an error and yields no row.
ListItem* tower_growup_wnd::OnTowerTypeList(ListView& list, int index) {
    if (index < 0 || index >= list.ItemCount())
        return nullptr;
    const auto& groups = TowerGrowUpManager::GetInstance().m_TowerCfgs;
    if (index > 0 && groups.count(index - 1) == 0) {
        Log::Error("t_towerBean: no tower of type {0}; the types must count from 0 without a gap", index - 1);
        return nullptr;
    }
    ListItem* row = list.NewItem(index == 0 ? "TowerBuild" : "TowerType");
    if (!row)
        return nullptr;
    if (index == 0)
        FillBuildRow(*row);
    else
        FillTypeRow(*row, index - 1);
    return row;
}

void tower_growup_wnd::FillBuildRow(ListItem& row) {
    row.GetObject().SetName("TowerBuild");
    const auto& view = ViewOf<Row::v_TowerBuild>(row);
    const auto self = weak_from_this();
    // The buttons hold the window weakly: they do not keep it alive, and they do nothing once it
    // is gone or closed. The window name is kept as a bare pointer, so pass string literals only.
    const auto open = [self](const char* window) {
        return [self, window] {
            if (const WindowPtr parent = self.lock(); parent && parent->IsLogicOpen())
                UIManager::OpenWindow(window, parent);
        };
    };
    const v_build_item& level = BindView<v_build_item>(view.m_build_item);
    TowerItemCtrl::SetBuildItemLevel(*this, level, open("tower_build_level_wnd"), 0);
    GuideSteps::PointAt(401, level.m_btnItem, false);
    TowerItemCtrl::SetAreaItem(*this, BindView<v_build_item>(view.m_area_item), open("tower_build_pos_wnd"), 0);
}

void tower_growup_wnd::FillTypeRow(ListItem& row, int type) {
    row.GetObject().SetName("TowerType" + std::to_string(type));
    const auto& view = ViewOf<Row::v_TowerType>(row);
    SetImage(view.m_imgTitle, ItemLooks::kCardAtlas, "title" + std::to_string(type));
    SetImage(view.m_txtTitle, ItemLooks::kCardAtlas, "txttitle" + std::to_string(type));
    // The names of the types must have consecutive text ids: type 2 takes the first id plus 2.
    RenderAPI::SetTextLan(view.m_txtTypeName, TextId::kFirstTowerTypeName + type);

    // Shared by the row, its cards and their click handlers, so it lives as long as any of them
    // needs it. It owns neither configs nor records: its pointers lead into the manager and the
    // save.
    auto info = std::make_shared<TypeTowerInfo>();
    // This throws for an unknown type; OnTowerTypeList has already ruled that out.
    info->m_Cfgs = &TowerGrowUpManager::GetInstance().m_TowerCfgs.at(type);
    int stars = 0;
    if (save_all* save = BattleManager::GetSave()) {
        for (const auto& [cfgId, record] : save->m_CardData.m_TowerLevelInfo) {
            // Empty records and towers without a config row are passed over. Only this type
            // counts: towers with 2 and 3 stars give 5, whatever the other types have.
            const t_towerBeanHF* cfg = record ? t_towerBeanHF::GetConfig(cfgId) : nullptr;
            if (cfg && cfg->t_type == type) {
                info->m_Instances[cfgId] = record.get();
                stars += record->m_Star;
            }
        }
    }
    RenderAPI::SetText(view.m_txtStar, std::to_string(stars));

    if (ListView* cards = view.m_TowerList) {
        // Set before the list is started or counted, because OnTowerInfoByIndex finds the row's
        // data here.
        cards->m_UserData = info;
        const int count = static_cast<int>(info->m_Cfgs->size());
        // A reused row already has its callbacks, so its card list is started only once. Going
        // through 0 makes the cards be built again from the new data even if their number is the
        // same.
        if (row.m_IsInitialised) {
            cards->SetItemCount(0);
            cards->SetItemCount(count);
        } else {
            cards->Init(
                count, [this](ListView& list, int index) { return OnTowerInfoByIndex(list, index); },
                [this](ListItem& item) { OnUpdateTowerInfo(item); });
        }
    }
    row.m_IsInitialised = true;
    // Takes the stars of the whole type, not of one tower; the chip slots open by this sum.
    OnUpdatePieces(view, type, stars);
    const auto self = weak_from_this();
    RenderAPI::AddButtonClick(view.m_btnTowerMaster, [self, type] {
        if (const WindowPtr parent = self.lock(); parent && parent->IsLogicOpen())
            UIManager::OpenWindow("tower_master_wnd", parent, {type});
    });
}

ListItem* tower_growup_wnd::OnTowerInfoByIndex(ListView& list, int index) {
    // The pointer form of any_cast gives null for missing or other data, where the reference form
    // would throw.
    const auto* info = std::any_cast<std::shared_ptr<TypeTowerInfo>>(&list.m_UserData);
    if (index < 0 || index >= list.ItemCount() || !info || !*info || index >= static_cast<int>((*info)->m_Cfgs->size()))
        return nullptr;
    ListItem* item = list.NewItem("TowerItem");
    if (!item)
        return nullptr;
    item->GetObject().SetName("TowerItem" + std::to_string(index));
    // What the item shows is kept on it, so that a later update needs nothing of the row.
    item->m_UserData = *info;
    const auto& view = ViewOf<v_TowerItem>(*item);
    RenderAPI::SetActive(view.m_imgUp, false);
    ShowTowerInfo(*item);
    // The tutorial's star-up is that of the first tower, which the shop's free box provides for.
    if ((*info)->m_Cfgs->at(static_cast<size_t>(index))->t_id == kFirstTower)
        GuideSteps::PointAt(601, view.m_btnItem, false);
    return item;
}

// The path for a card that already exists: its data was stored on it by OnTowerInfoByIndex, so the
// row is not consulted.
void tower_growup_wnd::OnUpdateTowerInfo(ListItem& item) {
    ShowTowerInfo(item);
}

void tower_growup_wnd::ShowTowerInfo(ListItem& item) {
    const auto* info = std::any_cast<std::shared_ptr<TypeTowerInfo>>(&item.m_UserData);
    if (!info || !*info || item.Index() < 0 || item.Index() >= static_cast<int>((*info)->m_Cfgs->size()))
        return;
    const t_towerBeanHF& cfg = *(*info)->m_Cfgs->at(static_cast<size_t>(item.Index()));
    const auto owned = (*info)->m_Instances.find(cfg.t_id);
    // Null for a tower that has no record in the save yet.
    const Save_TowerLevelInfo* record = owned == (*info)->m_Instances.end() ? nullptr : owned->second;
    // The click names the tower and the row's data, not the cell, which may stand for another tower later.
    TowerItemCtrl::SetInfo(*this, ViewOf<v_TowerItem>(item), cfg, record,
                           Guarded(Opening(),
                                   [this, cfgId = cfg.t_id, data = *info, cell = Handle<ListItem>(&item)] {
                                       // The tower is looked up again by id, and the handle is
                                       // tested in case the card has gone since it was filled.
                                       if (const t_towerBeanHF* tower = t_towerBeanHF::GetConfig(cfgId); tower && cell)
                                           OnClickTower(*tower, data, *cell);
                                   }),
                           0);
}

// The order of the tests decides what the player sees. An unlocked tower opens its star window
// even with none held. Otherwise, holding none shows the text of the drop stage, an unmet
// condition shows which tower needs how many stars, and only then is the tower unlocked.
void tower_growup_wnd::OnClickTower(const t_towerBeanHF& cfg, const std::shared_ptr<TypeTowerInfo>& info,
                                    ListItem& item) {
    TowerGrowUpManager& growth = TowerGrowUpManager::GetInstance();
    const int held = BagManager::GetItemCount(cfg.t_id);
    Log::Info("item id:{0} count:{1}", cfg.t_id, held);
    if (growth.IsUnlock(cfg.t_id)) {
        // The window changes the record itself.
        UIManager::OpenWindow("tower_star_wnd", shared_from_this(),
                              {BattleManager::GetSave()->m_CardData.m_TowerLevelInfo.at(cfg.t_id)});
        return;
    }
    if (held < 1) {
        tip_wnd::Show(RenderAPI::GetTextByLanId(cfg.t_drop_stage));
        return;
    }
    if (!growth.CanUnlock(cfg)) {
        // The condition is a tower id and a star count joined by a plus sign: from "1001+3" the
        // tip takes the name of tower 1001 and the text "3". A missing part leaves its place in
        // the tip empty.
        const std::vector<std::string_view> fields = Split(cfg.t_unlock, '+');
        const t_towerBeanHF* before =
            fields.empty() ? nullptr : t_towerBeanHF::GetConfig(ParseNumber<int>(fields[0]).value_or(0));
        tip_wnd::Show(RenderAPI::GetTextByLanId(TextId::kTowerNeedsStars,
                                                before ? RenderAPI::GetTextByLanId(before->t_name) : std::string(),
                                                fields.size() > 1 ? std::string(fields[1]) : std::string()));
        return;
    }
    growth.UnLockTower(cfg.t_id);
    // The shared data gets the new record before the card is refreshed; otherwise ShowTowerInfo
    // would still find none and draw the tower as not owned.
    if (Save_TowerLevelInfo* record = growth.GetTowerLevelInfo(cfg.t_id))
        info->m_Instances[cfg.t_id] = record;
    // A negative index means that the card stands for no place in the list, so there is nothing to
    // redraw.
    if (item.Index() >= 0)
        item.List().RefreshItem(item.Index());
    tip_wnd::Show(RenderAPI::GetTextByLanId(TextId::kTowerUnlocked, RenderAPI::GetTextByLanId(cfg.t_name)));
}

void tower_growup_wnd::OnUpdatePieces(const Row::v_TowerType& row, int type, int star) {
    UIArray* slots = row.m_pieces_array;
    RenderAPI::UIArrayCopy(slots, kChipSlots);
    if (!slots)
        return;
    const save_all* save = BattleManager::GetSave();
    // Stays null without a save or without chips for this type, and then all four slots are drawn
    // empty.
    const SaveMap<Save_ItemInfo>* equipped = nullptr;
    if (save) {
        if (const auto group = save->m_PiecesData.m_Pieces.find(type); group != save->m_PiecesData.m_Pieces.end())
            equipped = &group->second;
    }
    for (int slot = 0; slot < kChipSlots && slot < static_cast<int>(slots->m_Items.size()); ++slot) {
        const auto cell = BindView<v_onepieces>(slots->m_Items[static_cast<size_t>(slot)]);
        std::shared_ptr<Save_ItemInfo> chip;
        if (equipped) {
            if (const auto found = equipped->find(slot); found != equipped->end())
                chip = found->second;
        }
        const int needed = Global::kChipSlotStars.at(static_cast<size_t>(slot)).Int();
        // The first open slot to be filled becomes the guide's target and is kept, so slots filled
        // later do not take its place.
        if (star >= needed && !m_UnLockPiecesBtn && cell.m_btnPieces) {
            m_UnLockPiecesBtn = &cell.m_btnPieces->GetObject();
            GuideSteps::PointAt(1200, m_UnLockPiecesBtn.Get(), false);
        }
        // Refilling the slots puts out a highlight that is still lit.
        RenderAPI::SetActive(cell.m_active_eff, false);
        // A handle rather than a pointer, since the click may come long after the cell was filled.
        Handle<SceneObject> highlight = cell.m_active_eff ? &cell.m_active_eff->GetObject() : nullptr;
        OnePiecesCtrl::SetInfo(*this, cell, slot, star, chip.get(),
                               Guarded(Opening(), [this, type, slot, star,
                                                   highlight] { OnClickPieces(type, slot, star, highlight.Get()); }),
                               0);
    }
}

void tower_growup_wnd::OnClickPieces(int type, int slot, int star, SceneObject* highlight) {
    // Reaching the number is enough: if a slot needs 6 stars, 5 give the tip and 6 open it. The
    // star sum is the one captured when the row was filled.
    if (star < Global::kChipSlotStars.at(static_cast<size_t>(slot)).Int()) {
        tip_wnd::Show(RenderAPI::GetTextByLanId(TextId::kChipSlotLocked));
        return;
    }
    // The old timer and highlight are cleared before the new one is stored, or that timer would
    // forget the new highlight too early.
    CounterManager::GetInstance().RemoveCounter(std::exchange(m_TimerId, 0));
    HideHighlight();
    m_LastClickPieces = highlight;
    // The chip on the slot now, not the one it held when the row was filled.
    std::shared_ptr<Save_ItemInfo> chip;
    if (const save_all* save = BattleManager::GetSave()) {
        if (const auto group = save->m_PiecesData.m_Pieces.find(type); group != save->m_PiecesData.m_Pieces.end())
            if (const auto found = group->second.find(slot); found != group->second.end())
                chip = found->second;
    }
    // The two windows take different parameters: the detail window starts with the tower type and
    // ends with the chip, while the equipment window starts with the mode.
    if (chip)
        UIManager::OpenWindow("tower_pieces_selop_wnd", shared_from_this(), {type, slot, chip});
    else
        UIManager::OpenWindow("tower_pieces_equip_wnd", shared_from_this(), {UIPiecesOp::Equip, type, slot});
}

} // namespace spire
