/*
 * Runs the shop and its confirmation window over goods data kept by ShopManager. Opening fills the
 * boxes and the three lists, and a timer then handles resets, countdowns and the end of free
 * waits. A click leads to the confirmation window, which runs the action it was handed; that
 * action calls the shop's OnBuy and redraws what was bought. Ordinary goods are paid there at
 * once, while a box passes its payment on to the box window. Click actions carry goods ids rather
 * than data, so each step looks up the current state again.
 */
#include "screens/meta/shop/shop_wnd.h"

#include "assets/sound/AudioManager.h"
#include "battle/award/BattleAward.h"
#include "battle/driver/BattleManager.h"
#include "config/Items.h"
#include "config/Language.h"
#include "config/TextId.h"
#include "config/rows/t_boxBean.h"
#include "config/rows/t_itemBean.h"
#include "config/rows/t_shop.h"
#include "engine/core/Strings.h"
#include "engine/ui/events/PointerListener.h"
#include "framework/platform/MonoTool.h"
#include "framework/timers/CounterManager.h"
#include "framework/util/Tool.h"
#include "meta/rewards/MetaSounds.h"
#include "meta/tasks/TaskManager.h"
#include "player/analytics/AttributionMgr.h"
#include "screens/growth/cells/ItemLooks.h"
#include "screens/meta/rewards/item_get_wnd.h"
#include "screens/meta/rewards/reward_wnd.h"
#include "screens/tutorial/GuideSteps.h"
#include "ui/facade/ObjectAPI.h"
#include "ui/facade/RenderAPI.h"
#include "ui/windows/UIManager.h"
#include "ui/windows/UITools.h"

namespace spire {
namespace {

using GoodType = ShopManager::GOOD_TYPE;

const RegisterWindow<shop_wnd, v_shop_wnd, v_shop_wnd::v_keji_item, v_shop_wnd::v_lingjian_item,
                     v_shop_wnd::v_diamond_item, v_shop_wnd::v_small_box>
    s_Window;
const RegisterWindow<shop_confirm_wnd, v_shop_confirm_wnd> s_ConfirmWindow;

// Boxes are left out because they sit in fixed cells, not in a list; ListOf gives null for them.
constexpr std::array kSections{GoodType::TECH, GoodType::SUPPLY, GoodType::DIAMOND};
// The order of the box ids decides their places: indexes 0 and 1 go to the small cells, index 2 to
// the big one.
constexpr int kSmallBoxes = 2;
constexpr size_t kBigBox = 2;

// The first `T` below `root`, hidden ones included, on an object of that name.
template <class T>
T* Named(SceneObject& root, std::string_view name) {
    // ForEach visits the whole tree, so the check on `found` is what keeps the first match. An
    // object of the right name without a `T` leaves it null, and the search goes on.
    T* found = nullptr;
    root.ForEach([&](SceneObject& object) {
        if (!found && &object != &root && object.Name() == name)
            found = object.GetComponent<T>();
    });
    return found;
}

std::vector<int> Ids(const ListView& list) {
    // The pointer form of any_cast gives null instead of throwing when the list holds no ids. The
    // caller gets a copy, so it can loop over it while the list is being changed.
    const auto* ids = std::any_cast<std::vector<int>>(&list.m_UserData);
    return ids ? *ids : std::vector<int>{};
}

void SetItemIcon(UIAbstract& win, Graphic* image, int itemId) {
    if (const t_itemBeanHF* item = t_itemBeanHF::GetConfig(itemId))
        ItemLooks::SetIcon(win, image, item->t_icon);
}

} // namespace

// Looks through the pieces saved in the running battle, passing over empty slots. Without a battle
// the answer is false, and boxes use their plain award list.
bool shop_wnd::IsEquipKeji() {
    IBattle* battle = BattleManager::GetBattle();
    if (!battle)
        return false;
    for (const auto& [subType, slots] : battle->GetInputMessages().m_Save_KeJiPieces.m_Pieces)
        for (const auto& [cell, piece] : slots)
            if (piece && piece->m_CfgId == ItemId::kBoxTechPiece)
                return true;
    return false;
}

ListView* shop_wnd::ListOf(GoodType type) const {
    switch (type) {
    case GoodType::TECH:
        return m_View.m_keji_loop_list;
    case GoodType::SUPPLY:
        return m_View.m_lingjian_loop_list;
    case GoodType::DIAMOND:
        return m_View.m_diamond_loop_list;
    default:
        return nullptr;
    }
}

void shop_wnd::OnInitComponent() {
    m_View.InitComponent(m_WinObj);
    RenderAPI::AddButtonClick(m_View.m_btnClose, Guarded(this, [this] { OnCloseWnd(); }));
    for (const GoodType type : kSections)
        if (ListView* list = ListOf(type)) {
            // Empty until the opening, which fills every section. The list goes with the window.
            list->m_UserData = std::vector<int>{};
            // The section is captured by value, because the callback outlives the loop that names
            // it.
            list->Init(0, [this, type](ListView& shown, int index) { return OnItemIndex(shown, index, type); });
        }
}

void shop_wnd::OnOpen() {
    AttributionMgr::open_func("商店");
    OnRefreshBoxWnd();
    OnRefreshMoneyWnd(0, 0, 0, 0);
    RenderAPI::GRenderEvent().OnItemChange.Add(this, &shop_wnd::OnRefreshMoneyWnd);
    for (const GoodType type : kSections)
        Reload(type);
    // Zeroing the stamp lets the direct OnTimer call below pass its time check, so the countdowns
    // are filled at once, even when the shop is reopened within the same second.
    m_Stamp = 0;
    m_TimerId = CounterManager::GetInstance().AddCounter(Opening(), 1, 0, [this] { OnTimer(); });
    OnTimer();
    GuideManager::GetInstance().OnGuideStepFinishCall.Add(this, &shop_wnd::OnGetReward);
}

void shop_wnd::OnGetReward(int group, int guideId) {
    // The box of the shop's lesson is open: back to the battle.
    if (group == 5 && guideId == 503)
        GuideSteps::PointAt(504, m_View.m_btnClose, true);
}

// Undoes what OnOpen registered. A new subscription there needs its counterpart here, or it would
// outlast the opening.
void shop_wnd::OnClose() {
    if (m_TimerId > 0)
        CounterManager::GetInstance().RemoveCounter(m_TimerId);
    m_TimerId = 0;
    RenderAPI::GRenderEvent().OnItemChange.Remove(this, &shop_wnd::OnRefreshMoneyWnd);
    GuideManager::GetInstance().OnGuideStepFinishCall.Remove(this, &shop_wnd::OnGetReward);
}

// The battle resumes here and not in OnClose, so code that calls Close directly has to resume it
// itself.
void shop_wnd::OnCloseWnd() {
    Close();
    BattleManager::Play();
}

// The four arguments only match the item change event and are ignored: both amounts are read
// afresh from the battle, whichever item changed.
void shop_wnd::OnRefreshMoneyWnd(int, int, int, int) {
    IBattle* battle = BattleManager::GetBattle();
    if (!battle)
        return;
    RenderAPI::SetText(m_View.m_diamond_txt, RenderAPI::ToLargeNum(battle->GetBattleData().m_Diamond));
    RenderAPI::SetText(m_View.m_box_text, RenderAPI::ToLargeNum(battle->GetBattleData().m_Supplies));
}

void shop_wnd::OnTimer() {
    const int64_t now = MonoTool::GetTimeStamp();
    // Lets the work through once per step of the clock: with a stamp of 100, calls at 99 and 100
    // return, and one at 101 goes on.
    if (now <= m_Stamp)
        return;
    m_Stamp = now;
    // A new day and a due redraw that fall on one second are done in two.
    if (ShopManager::ResetLimitCount() || ShopManager::ResetRandomGoods()) {
        // A reset can change which goods are on sale, so the lists get new ids here rather than a
        // redraw of their old rows. The free time checks below then already work on the new goods.
        OnRefreshBoxWnd();
        for (const GoodType type : kSections)
            Reload(type);
    }
    CheckBoxFreeTime();
    for (const GoodType type : kSections)
        CheckOtherFreeTime(type);
    // Clamped before the cast: a moment already past shows as zero, and a very distant one cannot
    // overflow the int.
    const auto left = static_cast<int>(std::clamp<int64_t>(ShopManager::GetNextRandomTM(), 0, INT32_MAX));
    RenderAPI::SetTextLan(m_View.m_refresh_tm_txt, TextId::kShopRedrawIn, Tool::ConvertHMSTime(left));
}

// m_FreeCd is the moment at which the free wait ends, and zero means that none is running. With
// 1000 stored, a check at 940 shows 60 seconds left, and one at 1000 clears the wait and has the
// boxes redrawn. Only the big box has a countdown; the small ones just change when their wait is
// over.
void shop_wnd::CheckBoxFreeTime() {
    const int64_t now = MonoTool::GetTimeStamp();
    const std::vector<int> ids = ShopManager::GetGoodsListByType(GoodType::BOX);
    bool ended = false;
    for (size_t i = 0; i < ids.size(); ++i) {
        const std::shared_ptr<Save_GoodsData> goods = ShopManager::GetGoodsData(ids[i]);
        if (!goods || goods->m_FreeCd <= 0)
            continue;
        if (goods->m_FreeCd - now <= 0) {
            goods->m_FreeCd = 0;
            ended = true;
        } else if (i == kBigBox) {
            RenderAPI::SetTextLan(m_View.m_next_refresh_tm_txt, TextId::kBigBoxFreeIn,
                                  Tool::ConvertHMSTime(static_cast<int>(goods->m_FreeCd - now)));
        }
    }
    // One redraw after the loop serves all waits that ended in this pass.
    if (ended)
        OnRefreshBoxWnd();
}

void shop_wnd::CheckOtherFreeTime(GoodType type) {
    ListView* list = ListOf(type);
    if (!list)
        return;
    const int64_t now = MonoTool::GetTimeStamp();
    // Taken from the list itself and not from ShopManager, so that an id's index is also its row
    // in what is shown now.
    const std::vector<int> ids = Ids(*list);
    for (size_t i = 0; i < ids.size(); ++i) {
        const std::shared_ptr<Save_GoodsData> goods = ShopManager::GetGoodsData(ids[i]);
        if (goods && goods->m_FreeCd > 0 && goods->m_FreeCd - now <= 0) {
            list->RefreshItem(static_cast<int>(i));
            goods->m_FreeCd = 0;
        }
    }
}

void shop_wnd::Reload(GoodType type) {
    ListView* list = ListOf(type);
    if (!list)
        return;
    // The ids must be stored before the count is set, because setting it makes OnItemIndex read
    // them to fill the rows.
    list->m_UserData = ShopManager::GetGoodsListByType(type);
    // Which fills the items in sight anew.
    list->SetItemCount(static_cast<int>(Ids(*list).size()));
}

void shop_wnd::OnRefreshBoxWnd() {
    const std::vector<int> ids = ShopManager::GetGoodsListByType(GoodType::BOX);
    if (ids.empty())
        return;
    // The smallest of the three counts bounds the loop: with three ids and two cells, indexes 0
    // and 1 are filled. Fewer boxes than cells leave the remaining cells untouched.
    if (UIArray* small = m_View.m_topboxlist)
        for (size_t i = 0; i < std::min<size_t>({ids.size(), kSmallBoxes, small->m_Items.size()}); ++i)
            if (Component* cell = small->m_Items[i])
                OnRefreshSmallBoxWnd(ids[i], cell->GetObject());
    if (ids.size() > kBigBox)
        OnRefreshBigBoxWnd(ids[kBigBox]);
}

void shop_wnd::OnRefreshSmallBoxWnd(int id, SceneObject& cell) {
    const std::shared_ptr<Save_GoodsData> goods = ShopManager::GetGoodsData(id);
    if (!goods)
        return;
    if (const t_shopHF* row = t_shopHF::GetConfig(id))
        RenderAPI::SetText(Named<ZUIText>(cell, "reward_num"), UITools::TimesText(row->t_card_number));
    if (const t_itemBeanHF* item = t_itemBeanHF::GetConfig(goods->m_ItemId))
        RenderAPI::SetText(Named<ZUIText>(cell, "box_desc"), Language::Description(item->t_desc));
    ZUIText* left = Named<ZUIText>(cell, "lingqu_cnt_txt");
    // A limit of -1 stands for unlimited purchases, so no remaining count is shown.
    if (goods->m_LimitCount == -1)
        RenderAPI::SetText(left, "");
    else
        RenderAPI::SetTextLan(left, TextId::kBoxPurchasesLeft, goods->m_LimitCount);
    // The big box goes through the same method with its own buttons. The action redraws all the
    // boxes, and only after a purchase that OnBuy accepted.
    OnRefreshBtnState(id, Named<ZUIButton>(cell, "free_btn"), Named<ZUIButton>(cell, "sell_out_btn"),
                      Named<ZUIButton>(cell, "buy_btn"), Guarded(this, [this, id] {
                          if (OnBuy(id))
                              OnRefreshBoxWnd();
                      }));
}

void shop_wnd::OnRefreshBigBoxWnd(int id) {
    const std::shared_ptr<Save_GoodsData> goods = ShopManager::GetGoodsData(id);
    if (!goods)
        return;
    OnRefreshBtnState(id, m_View.m_free_btn, m_View.m_sell_out_btn_new1, m_View.m_buy_btn_new1,
                      Guarded(this, [this, id] {
                          if (OnBuy(id))
                              OnRefreshBoxWnd();
                      }));
    const int64_t left = goods->m_FreeCd - MonoTool::GetTimeStamp();
    // Having time left is not enough: the countdown stays hidden while ShopManager already counts
    // the box as free. CheckBoxFreeTime later updates the same text as time passes.
    const bool waiting = left > 0 && !ShopManager::IsFree(goods.get());
    RenderAPI::SetActive(m_View.m_next_refresh_tm_txt, waiting);
    if (waiting)
        RenderAPI::SetTextLan(m_View.m_next_refresh_tm_txt, TextId::kBigBoxFreeIn,
                              Tool::ConvertHMSTime(static_cast<int>(left)));
    GuideSteps::PointAtShown(501, m_View.m_free_btn, false);
}

// Shows exactly one of the three buttons. Sold out wins over free, and free wins over the price,
// so goods that are both sold out and free show as sold out. Null buttons are allowed for, as a
// cell may lack one by name.
void shop_wnd::OnRefreshBtnState(int id, ZUIButton* free, ZUIButton* soldOut, ZUIButton* buy, const Action& call) {
    const std::shared_ptr<Save_GoodsData> goods = ShopManager::GetGoodsData(id);
    if (!goods)
        return;
    const bool sold = ShopManager::IsSaleOut(goods.get());
    const bool isFree = !sold && ShopManager::IsFree(goods.get());
    RenderAPI::SetActive(soldOut, sold);
    RenderAPI::SetActive(free, isFree);
    RenderAPI::SetActive(buy, !sold && !isFree);
    // The price is filled in even while the button is hidden.
    if (buy) {
        RenderAPI::SetText(Named<ZUIText>(buy->GetObject(), "buy_money_txt"), Format("{0}", goods->m_CostNum));
        SetItemIcon(*this, Named<RawImage>(buy->GetObject(), "buy_money_icon"), goods->m_CostType);
    }
    // Copies `call` into the closure, since the reference belongs to the caller and may be gone by
    // the time of the click. Free goods go through the confirmation as well.
    const Action confirm = Guarded(this, [this, id, call] { OpenShopConfirmWnd(id, call); });
    RenderAPI::AddButtonClick(free, confirm);
    RenderAPI::AddButtonClick(buy, confirm);
    // Sold out goods get an empty action instead of the confirmation.
    RenderAPI::AddButtonClick(soldOut, [] {});
}

// Builds one row for a list section. An index outside the stored ids gives null, and goods without
// data give the row back unfilled.
ListItem* shop_wnd::OnItemIndex(ListView& list, int index, GoodType type) {
    const std::vector<int> ids = Ids(list);
    if (index < 0 || index >= static_cast<int>(ids.size()))
        return nullptr;
    const int id = ids[static_cast<size_t>(index)];
    // These names choose the row's template in the list and so must match the names it knows.
    const char* name = type == GoodType::TECH     ? "keji_item"
                       : type == GoodType::SUPPLY ? "lingjian_item"
                                                  : "diamond_item";
    ListItem* item = list.NewItem(name);
    const std::shared_ptr<Save_GoodsData> goods = ShopManager::GetGoodsData(id);
    if (!item || !goods)
        return item;
    const t_itemBeanHF* row = t_itemBeanHF::GetConfig(goods->m_ItemId);
    // Bound every time: a recycled item may have shown other goods before.
    ZUIButton *free = nullptr, *soldOut = nullptr, *buy = nullptr;
    ZUIRawImage* icon = nullptr;
    ZUIImage* back = nullptr;
    if (type == GoodType::TECH) {
        const auto cell = BindView<v_shop_wnd::v_keji_item>(item);
        if (row) {
            RenderAPI::SetText(cell.m_itemdesc, Language::Description(row->t_desc));
            RenderAPI::SetTextLan(cell.m_itemname, row->t_name);
            RenderAPI::SetActive(cell.m_item_type_back, static_cast<ItemType>(row->t_type) == ItemType::x芯片);
            ItemLooks::SetKindMark(*this, cell.m_itemtype, row->t_child_type);
        }
        // Both branches collect their controls in the same variables, so the icon, the buttons and
        // the background are wired once below for every section.
        std::tie(free, soldOut, buy, icon, back) =
            std::tuple(cell.m_free_btn.Get(), cell.m_sell_out_btn.Get(), cell.m_buy_btn.Get(), cell.m_ItemIcon.Get(),
                       cell.m_back.Get());
    } else {
        // Diamond rows are bound with the supply view too, which works only as long as
        // v_diamond_item adds no controls of its own.
        const auto cell = BindView<v_shop_wnd::v_lingjian_item>(item);
        RenderAPI::SetText(cell.m_itemcount, UITools::TimesText(goods->m_ItemNum));
        std::tie(free, soldOut, buy, icon, back) =
            std::tuple(cell.m_free_btn.Get(), cell.m_sell_out_btn.Get(), cell.m_buy_btn.Get(), cell.m_ItemIcon.Get(),
                       cell.m_back.Get());
    }
    if (row)
        ItemLooks::SetIcon(*this, icon, row->t_icon);
    // Redraws just the bought row, and only if OnBuy accepted the purchase. The list is looked up
    // again at that time instead of being held by the closure.
    const Action call = Guarded(this, [this, type, index, id] {
        ListView* shown = ListOf(type);
        if (OnBuy(id) && shown)
            shown->RefreshItem(index);
    });
    OnRefreshBtnState(id, free, soldOut, buy, call);
    if (back) {
        // The row's background opens the confirmation too, so sold out goods can still be looked
        // at. A release that ends a drag is ignored, or scrolling the list would open the window.
        // Holding the listener by reference works because the listener itself keeps this handler.
        PointerListener& listener = PointerListener::Get(back->GetObject());
        listener.SetReleaseHandler(Guarded(this, [this, id, call, &listener] {
            if (!listener.IsDrag())
                OpenShopConfirmWnd(id, call);
        }));
    }
    return item;
}

void shop_wnd::OpenShopConfirmWnd(int id, Action call) {
    UIManager::OpenWindowEX<shop_confirm_wnd>(nullptr, {id, std::move(call)});
}

// Tries the purchase and reports whether it got past the cost check; callers redraw their cells
// only on true. CheckCost also fills in the rewards and the box id, and a positive box id selects
// the path on which payment comes later.
bool shop_wnd::OnBuy(int id) {
    int boxId = 0;
    ShopManager::Rewards rewards;
    if (!ShopManager::CheckCost(id, boxId, rewards))
        return false;
    IBattle* battle = BattleManager::GetBattle();
    if (boxId <= 0) {
        ShopManager::BuyGoods(id);
        AudioManager::GetInstance().Play2D(MetaSounds::kPurchase);
        // Shows the rewards that CheckCost worked out before the payment.
        UIManager::OpenWindowEX<reward_wnd>(shared_from_this(), {reward_wnd::Rewards(rewards)});
    } else if (const t_itemBeanHF* item = t_itemBeanHF::GetConfig(boxId); item && battle) {
        if (const t_boxBeanHF* box = t_boxBeanHF::GetConfig(item->t_eff_id)) {
            TaskManager::OpenBox(boxId);
            // The equipped tech piece selects the better list, and the highest stage reached then
            // decides what is drawn from it.
            const std::string& list = IsEquipKeji() ? box->t_award_tech : box->t_award;
            const std::string award = BattleAward::GetAwardString(list, battle->GetBattleData().m_MaxStage);
            // Paid as the box grants, at the price confirmed now, even if a redraw takes the goods away meanwhile.
            const std::optional<ShopManager::Quote> quote = ShopManager::GetQuote(id);
            // Weak, so the actions handed to the box window do not keep the shop alive. Payment
            // depends on the quote alone and goes through even if the shop is gone; only the
            // redraw needs it open.
            const std::weak_ptr<UIAbstract> self = weak_from_this();
            const Action pay = [quote, self] {
                if (quote)
                    ShopManager::BuyGoods(*quote);
                if (const auto shop = std::dynamic_pointer_cast<shop_wnd>(self.lock()); shop && shop->IsLogicOpen())
                    shop->OnRefreshBoxWnd();
            };
            // The box window resumes the battle as it closes, but the shop still covers it.
            const Action keepPaused = [self] {
                // If the shop has closed in the meantime, nothing covers the battle any more and
                // it is left running.
                if (const WindowPtr shop = self.lock(); shop && shop->IsLogicOpen())
                    BattleManager::Pause();
            };
            UIManager::OpenWindowEX<item_get_wnd>(shared_from_this(), {box->t_award_box, award, keepPaused, pay});
        }
    }
    // For a box this can come before the payment, which is why `pay` redraws the boxes once more.
    OnRefreshBoxWnd();
    return true;
}

void shop_confirm_wnd::OnInitComponent() {
    m_View.InitComponent(m_WinObj);
    RenderAPI::AddButtonClick(m_View.m_close_btn, Guarded(this, [this] { OnCloseWnd(); }));
    RenderAPI::AddButtonClick(ObjectAPI::GetButton(m_View.m_background), Guarded(this, [this] { OnCloseWnd(); }));
}

// Fills the window from the goods, their item and their shop row, and stops early if one of them
// is missing. The id and the action are read first, as OnBuy relies on the action.
void shop_confirm_wnd::OnOpen() {
    m_GoodsId = Param<int>(0);
    m_Call = Param<Action>(1);
    const std::shared_ptr<Save_GoodsData> goods = ShopManager::GetGoodsData(m_GoodsId);
    const t_itemBeanHF* item = goods ? t_itemBeanHF::GetConfig(goods->m_ItemId) : nullptr;
    const t_shopHF* row = t_shopHF::GetConfig(m_GoodsId);
    if (!goods || !item || !row)
        return;
    const bool isBox = row->t_type == static_cast<int>(ShopManager::GOOD_TYPE::BOX);
    RenderAPI::SetActive(m_View.m_box_desc, isBox);
    RenderAPI::SetActive(m_View.m_item_desc, !isBox);
    RenderAPI::SetTextLan(m_View.m_itemname, item->t_name);
    RenderAPI::SetText(m_View.m_itemdesc_text, Language::Description(item->t_desc));
    ItemLooks::SetIcon(*this, m_View.m_itemicon, item->t_icon);
    const auto kind = static_cast<ItemType>(item->t_type);
    RenderAPI::SetActive(m_View.m_item_type_back, kind == ItemType::x芯片);
    const bool isPiece = kind == ItemType::x芯片 || kind == ItemType::k科技;
    RenderAPI::SetActive(m_View.m_itemtype, isPiece);
    if (isPiece)
        ItemLooks::SetKindMark(*this, m_View.m_itemtype, item->t_child_type);
    SetItemIcon(*this, m_View.m_costicon, goods->m_CostType);
    RenderAPI::SetText(m_View.m_cost_num_txt, Format("{0}", goods->m_CostNum));
    const bool free = ShopManager::IsFree(goods.get());
    RenderAPI::SetActive(m_View.m_free_btn, free);
    // Free goods show only the free button, and goods that are neither free nor sold out only the
    // price button. Both lead to the same OnBuy, as the action itself does not tell them apart.
    RenderAPI::SetActive(m_View.m_buy_icon, !free && !ShopManager::IsSaleOut(goods.get()));
    RenderAPI::AddButtonClick(m_View.m_free_btn, Guarded(this, [this] { OnBuy(); }));
    RenderAPI::AddButtonClick(m_View.m_buy_icon, Guarded(this, [this] { OnBuy(); }));
    GuideSteps::PointAtShown(502, m_View.m_free_btn, false);
    // Only boxes list their contents, so the rest is skipped for other goods.
    if (!isBox)
        return;
    // Entries are parted by '|', and item id and amount by '+'. For example, "12+3|15+1" puts item
    // 12 with an amount of 3 in the first place and item 15 with 1 in the second.
    const std::vector<std::string_view> contents = Split(item->t_show_in_shop, '|');
    for (size_t i = 0; i < contents.size(); ++i) {
        const std::vector<std::string_view> fields = Split(contents[i], '+');
        const std::optional<int> shown = ParseNumber<int>(Trim(fields[0]));
        // An entry without a numeric id or without an amount is passed over, but it still uses up
        // its index, so a bad first entry does not move the second one forward.
        if (!shown || fields.size() < 2)
            continue;
        SetItemIcon(*this, i == 0 ? m_View.m_conten_icon1 : m_View.m_conten_icon2, *shown);
        RenderAPI::SetText(i == 0 ? m_View.m_content_num1 : m_View.m_content_num2, UITools::TimesText(Trim(fields[1])));
    }
}

void shop_confirm_wnd::OnBuy() {
    // A local copy keeps the action alive while it runs, even if something it opens changes
    // m_Call.
    const Action call = m_Call;
    if (call)
        call();
    // Closes whether or not the purchase went through, since the action returns no result.
    OnCloseWnd();
}

} // namespace spire
