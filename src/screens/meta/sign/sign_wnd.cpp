/*
 * Draws a week of daily rewards as six cells plus separate controls for the seventh day, and gives
 * out today's reward when the claim button is pressed. The cells are built once with the window;
 * an opening then writes the rewards, the button and the claim marks. The sign-in state is read
 * from SignManager at each redraw and not kept here, so a claim changes that state first and
 * redraws afterwards. Closing the window resumes the battle.
 */
#include "screens/meta/sign/sign_wnd.h"

#include "assets/sound/AudioManager.h"
#include "battle/award/Award.h"
#include "battle/award/BattleAward.h"
#include "battle/driver/BattleManager.h"
#include "config/Items.h"
#include "config/Language.h"
#include "config/TextId.h"
#include "config/rows/t_boxBean.h"
#include "config/rows/t_itemBean.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scene.h"
#include "framework/save/SaveManager.h"
#include "meta/rewards/MetaSounds.h"
#include "meta/sign/SignManager.h"
#include "player/analytics/AttributionMgr.h"
#include "screens/battle/more/battle_more_wnd.h"
#include "screens/growth/cells/ItemLooks.h"
#include "screens/meta/rewards/item_get_wnd.h"
#include "screens/meta/rewards/reward_wnd.h"
#include "screens/tutorial/GuideSteps.h"
#include "ui/facade/ObjectAPI.h"
#include "ui/facade/RenderAPI.h"
#include "ui/windows/UIManager.h"

namespace spire {
namespace {

const RegisterWindow<sign_wnd, v_sign_wnd, v_sign_wnd::v_item_cell1> s_Window;

// Days 1 to 6 share one cell layout. Day 7 has its own controls in the view, so this has to stay
// MAX_DAY - 1.
constexpr int kDayCells = 6;

} // namespace

void sign_wnd::OnInitComponent() {
    m_View.InitComponent(m_WinObj);
    RenderAPI::AddButtonClick(m_View.m_close_btn, Guarded(this, [this] { OnCloseWnd(); }));
    RenderAPI::AddButtonClick(m_View.m_get_btn, Guarded(this, [this] { OnClickGetBtn(); }));
    RenderAPI::AddButtonClick(ObjectAPI::GetButton(m_View.m_mask), Guarded(this, [this] { OnCloseWnd(); }));
    ComponentBridge* first = m_View.m_item_cell1;
    UIArray* days = m_View.m_ceil_bg;
    // Without the template or the array m_CellList stays empty, and OnRefreshRewardWnd then has no
    // cells to mark.
    if (!first || !days)
        return;
    for (int day = 0; day < kDayCells; ++day) {
        // The template itself serves as day 1 and the other five are copies placed under the
        // array's object. Copying comes before any reward is written, so the cells start out
        // alike.
        SceneObject& cell = day == 0 ? first->GetObject() : Scene::Instantiate(first->GetObject(), &days->GetObject());
        auto* bridge = cell.GetComponent<ComponentBridge>();
        days->m_Items.emplace_back(bridge);
        // m_BridgeList and m_CellList grow in step: index 0 is day 1 in both.
        m_BridgeList.emplace_back(bridge);
        m_CellList.push_back(BindView<v_sign_wnd::v_item_cell1>(&cell));
    }
    // The rewards are written by every opening, this first one included.
}

void sign_wnd::OnOpen() {
    AttributionMgr::open_func("签到");
    OnInitRewardWnd();
    OnRefreshBtnText();
    OnRefreshRewardWnd();
    GuideSteps::PointAtShown(902, m_View.m_get_btn, true);
}

void sign_wnd::OnInitRewardWnd() {
    // With six cells this runs from day 1 to day 7. The last pass has no cell to fill and writes
    // just the seventh day's description.
    for (int day = 1; day <= static_cast<int>(m_CellList.size()) + 1; ++day) {
        const SignManager::DayReward reward = SignManager::GetDayReward(day);
        const t_itemBeanHF* item = t_itemBeanHF::GetConfig(reward.itemId);
        // A missing item row ends the whole loop, not one day: if day 3 has none, cells 3 to 6 and
        // the seventh description keep what they showed before.
        if (!item)
            break;
        if (day > static_cast<int>(m_CellList.size())) {
            RenderAPI::SetText(m_View.m_seven_item_desc, Language::Description(reward.desc));
            break;
        }
        const v_sign_wnd::v_item_cell1& cell = m_CellList[static_cast<size_t>(day - 1)];
        const auto kind = static_cast<ItemType>(item->t_type);
        // These two kinds show a kind mark and a level; the back plate further down goes with x芯片
        // alone.
        const bool isPiece = kind == ItemType::x芯片 || kind == ItemType::k科技;
        RenderAPI::SetTextLan(cell.m_day_txt, TextId::kSignDay, day);
        RenderAPI::SetText(cell.m_item_desc, Language::Description(reward.desc));
        ItemLooks::SetIcon(*this, cell.m_item_icon, item->t_icon);
        // For other kinds the mark is left as it was, which does no harm because the icon is
        // hidden on the next step.
        if (isPiece)
            ItemLooks::SetKindMark(*this, cell.m_item_type_icon, item->t_child_type);
        RenderAPI::SetActive(cell.m_item_type_icon, isPiece);
        RenderAPI::SetActive(cell.m_item_level, isPiece);
        RenderAPI::SetActive(cell.m_item_type_back, kind == ItemType::x芯片);
    }
}

// Text, touch and gray state all follow one answer from SignManager, so this must run again after
// a claim.
void sign_wnd::OnRefreshBtnText() {
    const bool can = SignManager::isCanSign();
    RenderAPI::SetTextLan(m_View.m_get_btn_text, can ? TextId::kSignClaim : TextId::kSignClaimed);
    if (ZUIButton* button = m_View.m_get_btn) {
        button->SetInteractable(can);
        RenderAPI::SetGray(button, !can, true);
    }
}

void sign_wnd::OnRefreshRewardWnd() {
    const Save_SignData* sign = SignManager::GetSignData();
    // No sign-in data counts as no day claimed.
    const int claimed = sign ? sign->m_Count : 0;
    const bool can = SignManager::isCanSign();
    // Index i stands for day i + 1. With two days claimed and a claim open, cells 0 and 1 get the
    // mask and the tick, and cell 2 gets the highlight; once today is claimed no cell is
    // highlighted.
    for (int i = 0; i < static_cast<int>(m_CellList.size()); ++i) {
        const v_sign_wnd::v_item_cell1& cell = m_CellList[static_cast<size_t>(i)];
        RenderAPI::SetActive(cell.m_mask, claimed >= i + 1);
        RenderAPI::SetActive(cell.m_get_icon, claimed >= i + 1);
        RenderAPI::SetActive(cell.m_can_get_back, can && i == claimed);
    }
    // The seventh day ends the week at once, so it is never seen claimed.
    RenderAPI::SetActive(m_View.m_seven_mask, false);
    RenderAPI::SetActive(m_View.m_seven_get_icon, false);
    // Six claimed days (7 - 1) with a claim open mean that today is the seventh day, which has
    // this highlight in place of a cell's.
    RenderAPI::SetActive(m_View.m_zuiimage_11, can && claimed == MAX_DAY - 1);
}

void sign_wnd::OnClickGetBtn() {
    // The state is asked again here, so a click that arrives after today's claim gives nothing.
    if (!SignManager::isCanSign())
        return;
    int itemId = 0, count = 0;
    SignManager::Sign(itemId, count);
    AudioManager::GetInstance().Play2D(MetaSounds::kClaim);
    // The item's kind picks the path: for b宝箱 its t_eff_id is the key of a t_boxBean row, and for
    // other kinds box stays null.
    const t_itemBeanHF* item = t_itemBeanHF::GetConfig(itemId);
    const t_boxBeanHF* box = item && static_cast<ItemType>(item->t_type) == ItemType::b宝箱
                                 ? t_boxBeanHF::GetConfig(item->t_eff_id)
                                 : nullptr;
    // The battle supplies m_MaxStage, from which the box's award string is made.
    IBattle* battle = BattleManager::GetBattle();
    if (box && battle) {
        // The box is granted with the claim, so that no way of leaving the box window can lose it.
        const std::string award = BattleAward::GetAwardString(box->t_award, battle->GetBattleData().m_MaxStage);
        // The string is made once, then granted here and passed to the box window, so the window
        // shows the very award that was given.
        Award(award).Grant();
        // The box window resumes the battle as it closes, but the sign-in still covers it.
        const Action keepPaused = Guarded(this, [this] {
            // If the sign-in has closed by then, its OnClose has already called Play, and pausing
            // now would leave the battle stopped with no window to resume it.
            if (IsLogicOpen())
                BattleManager::Pause();
        });
        UIManager::OpenWindowEX<item_get_wnd>(shared_from_this(),
                                              {box->t_award_box, award, keepPaused, Action{}, true});
    } else {
        // Saving comes before the reward window opens, so closing the game at that window doesn't
        // undo the claim.
        SaveManager::GetInstance().SaveDataManual();
        if (item && static_cast<ItemType>(item->t_type) != ItemType::b宝箱)
            UIManager::OpenWindowEX<reward_wnd>(shared_from_this(), {reward_wnd::Rewards{{itemId, count}}});
    }
    // Sign has changed the state, so the button, the cells and the mark in battle_more_wnd are all
    // drawn again.
    OnRefreshBtnText();
    OnRefreshRewardWnd();
    battle_more_wnd::GetInstanceAndCreate()->RefreshSignRed();
}

void sign_wnd::OnClose() {
    BattleManager::Play();
}

// OnInitComponent appends to both lists without clearing them, so cells left here would be counted
// again if the window were built anew.
void sign_wnd::OnDestroy() {
    m_CellList.clear();
    m_BridgeList.clear();
}

} // namespace spire
