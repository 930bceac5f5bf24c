/*
 * Draws the tech board and opens the window that fits a clicked cell: the detail window for a
 * piece that can be shown, the equipment window otherwise. Opening pauses the battle and
 * subscribes to item and piece changes, and closing undoes both. A click remembers the cell's
 * highlight in m_LastClickPieces; when a child window closes, that highlight is lit for a second
 * and then forgotten. m_TimerId belongs to this highlight, and 0 means that no timer runs.
 */
#include "screens/growth/pieces/keji_wnd.h"

#include "battle/driver/BattleManager.h"
#include "config/Language.h"
#include "config/TextId.h"
#include "config/rows/t_itemBean.h"
#include "framework/events/EventHF.h"
#include "framework/events/RenderEvent.h"
#include "framework/save/SaveManager.h"
#include "framework/timers/CounterManager.h"
#include "growth/pieces/PieceSlots.h"
#include "player/analytics/AttributionMgr.h"
#include "screens/growth/cells/ItemLooks.h"
#include "screens/growth/pieces/keji_pieces_wnd.h"
#include "screens/tutorial/GuideSteps.h"
#include "ui/common/tip_wnd.h"
#include "ui/facade/RenderAPI.h"
#include "ui/windows/UIManager.h"
#include "ui/windows/UITools.h"

namespace spire {
namespace {

const RegisterWindow<keji_wnd, v_keji_wnd, v_keji_wnd::v_keji_cell> s_Window;

constexpr int kHighlightMs = 1000;
// Counted from 0, so this is the fifth cell.
constexpr int kGuideCell = 4;

// A cell beyond the end of the level list gets an empty tip instead of a read out of range. The
// cell must not be negative.
std::string LockTip(int cell) {
    const std::vector<int>& levels = TechBoard::GetUnlockLevels();
    return cell < std::ssize(levels) ? Language::Text(TextId::kTechCellLocked, levels[static_cast<size_t>(cell)]) : "";
}

} // namespace

void keji_wnd::OnInitComponent() {
    m_View.InitComponent(m_WinObj);
    RenderAPI::AddButtonClick(m_View.m_btnClose, [this] { OnCloseWindow(); });
}

void keji_wnd::OnOpen() {
    AttributionMgr::open_func("科技");
    BattleManager::Pause();
    RenderEvent::GetInstance().OnItemChange.Add(this, &keji_wnd::OnMoneyChangeed);
    EventHF::GetInstance().OnKeJiPiecesChange.Add(this, &keji_wnd::OnPiecesChange);
    // The handler ignores its arguments, so zeros serve to fill in both amounts before the first
    // change arrives.
    OnMoneyChangeed(0, 0, 0, 0);
    OnUpdatePieces();
}

// The timer goes before the highlight, so that it cannot fire on a closed board. The exchange
// leaves 0 behind, and a later opening does not take the old id for a running timer.
void keji_wnd::OnClose() {
    if (m_TimerId != 0)
        CounterManager::GetInstance().RemoveCounter(std::exchange(m_TimerId, 0));
    ForgetHighlight();
    EventHF::GetInstance().OnKeJiPiecesChange.Remove(this, &keji_wnd::OnPiecesChange);
    RenderEvent::GetInstance().OnItemChange.Remove(this, &keji_wnd::OnMoneyChangeed);
    BattleManager::Play();
}

void keji_wnd::OnMoneyChangeed(int, int, int, int) {
    const save_all& save = SaveManager::Current();
    RenderAPI::SetText(m_View.m_txtMoney, RenderAPI::ToLargeNum(save.m_BattleData.m_Supplies));
    RenderAPI::SetText(m_View.m_txtDiamond, RenderAPI::ToLargeNum(save.m_BattleData.m_Diamond));
}

// Whichever sub-type and slot changed, the whole board is drawn again from TechBoard.
void keji_wnd::OnPiecesChange(int, int) {
    OnUpdatePieces();
}

void keji_wnd::OnUpdatePieces() {
    const UIArray* cells = m_View.m_cell_array;
    if (!cells)
        return;
    // Two limits: the view may hold fewer or more cells than the board has, and kCellTypes is
    // indexed by k.
    for (int k = 0; k < std::ssize(cells->m_Items) && k < TechBoard::kCellCount; ++k) {
        const auto cell = BindView<v_keji_wnd::v_keji_cell>(cells->m_Items[static_cast<size_t>(k)]);
        const bool locked = TechBoard::IsLocked(k);
        const int subType = TechBoard::kCellTypes[static_cast<size_t>(k)];
        const BagManager::Item found = TechBoard::OnCell(k);
        // Null both for an empty cell and for a piece whose item has no row, so the two look alike
        // below.
        const t_itemBeanHF* item = found ? t_itemBeanHF::GetConfig(found->m_CfgId) : nullptr;
        // A redraw also puts out a highlight that is still lit, before its second is over.
        RenderAPI::SetActive(cell.m_active_eff, false);
        RenderAPI::SetActive(cell.m_imgIcon, item != nullptr);
        if (item) {
            ItemLooks::SetIcon(*this, cell.m_imgIcon, item->t_icon);
            RenderAPI::SetActive(cell.m_imgLock0, false);
            RenderAPI::SetActive(cell.m_imgLock1, false);
            RenderAPI::SetText(cell.m_txtLevel, UITools::LevelText(found->m_Level));
        } else {
            // The parity of the sub-type picks the lock: a locked cell of sub-type 3 shows
            // m_imgLock0, one of sub-type 4 shows m_imgLock1. An open cell shows neither.
            RenderAPI::SetActive(cell.m_imgLock0, locked && subType % 2 != 0);
            RenderAPI::SetActive(cell.m_imgLock1, locked && subType % 2 == 0);
            RenderAPI::SetText(cell.m_txtLevel, locked ? LockTip(k) : "");
        }
        RenderAPI::AddButtonClick(cell.m_btnClick, [this, k] { OnClickCell(k); });
        // The cell that the tutorial's tech piece fits.
        if (k == kGuideCell)
            GuideSteps::PointAt(1101, cell.m_btnClick, false);
    }
}

void keji_wnd::OnClickCell(int cell) {
    // Tested before the piece is looked up, so a locked cell gives only the tip, whatever it
    // holds.
    if (TechBoard::IsLocked(cell)) {
        tip_wnd::Show(LockTip(cell));
        return;
    }
    const int subType = TechBoard::kCellTypes[static_cast<size_t>(cell)];
    const WindowPtr self = shared_from_this();
    // A piece whose item has no row cannot be shown; the cell then serves as an empty one, and the piece stays.
    const BagManager::Item found = TechBoard::OnCell(cell);
    if (found && t_itemBeanHF::GetConfig(found->m_CfgId))
        UIManager::OpenWindowEX<keji_pieces_selop_wnd>(self, {subType, cell, found});
    else
        UIManager::OpenWindowEX<keji_pieces_equip_wnd>(self, {UIPiecesOp::Equip, subType, cell});
    // The timer of an earlier click has to go before the new highlight is remembered; otherwise it
    // would fire later and forget the new one.
    if (m_TimerId != 0)
        CounterManager::GetInstance().RemoveCounter(std::exchange(m_TimerId, 0));
    ForgetHighlight();
    if (const UIArray* cells = m_View.m_cell_array; cells && cell < std::ssize(cells->m_Items)) {
        const auto view = BindView<v_keji_wnd::v_keji_cell>(cells->m_Items[static_cast<size_t>(cell)]);
        // Only remembered here. It is lit in OnChildClosed, when the window that covers the board
        // goes away.
        if (ZUIImage* highlight = view.m_active_eff)
            m_LastClickPieces = &highlight->GetObject();
    }
}

// The highlight is not forgotten at once: if another child closes within the second, it stays lit
// and the second starts again. After that, further closings light nothing until the next click.
void keji_wnd::OnChildClosed(UIAbstract&) {
    SceneObject* highlight = m_LastClickPieces;
    if (!highlight)
        return;
    highlight->SetActive(true);
    if (m_TimerId != 0)
        CounterManager::GetInstance().RemoveCounter(m_TimerId);
    m_TimerId = CounterManager::GetInstance().AddCounter(Opening(), kHighlightMs, 1, [this] {
        ForgetHighlight();
        m_TimerId = 0;
    });
}

// Switches the object off before letting go of it, since afterwards nothing would say which one to
// put out.
void keji_wnd::ForgetHighlight() {
    if (SceneObject* highlight = m_LastClickPieces)
        highlight->SetActive(false);
    m_LastClickPieces = nullptr;
}

} // namespace spire
