/*
 * Shows one of several server rankings at a time, picked by a row of toggles. Switching a toggle
 * on sets the current type and sends a request; the matching reply is stored, and the list then
 * draws its rows from that stored copy on demand. The player's own row is filled from the same
 * reply, except for its value, which RankRules supplies locally. The rename window calls back into
 * this one to refresh the name and the rename button.
 */
#include "screens/meta/rank/rank_wnd.h"

#include "battle/driver/BattleManager.h"
#include "config/TextId.h"
#include "engine/ui/events/PointerListener.h"
#include "framework/util/Tool.h"
#include "meta/rank/RankRules.h"
#include "player/PlayerBaseManager.h"
#include "player/analytics/AttributionMgr.h"
#include "player/web/WebServerRequest.h"
#include "ui/facade/RenderAPI.h"
#include "ui/windows/UIManager.h"

namespace spire {
namespace {

const RegisterWindow<rank_wnd, v_rank_wnd, v_rank_wnd::v_ItemPrefab1> s_Window;

constexpr const char* kMedals = "texture_set/rank.jpg";
constexpr int kMedalRanks = 3;

} // namespace

// Tower power has its own wording; both stage rankings share the other one.
std::string rank_wnd::ValueText(RankType type, int64_t value) {
    return RenderAPI::GetTextByLanId(type == RankType::POWER ? TextId::kPowerValue : TextId::kStageValue,
                                     std::to_string(value));
}

void rank_wnd::OnInitComponent() {
    m_View.InitComponent(m_WinObj);
    RenderAPI::AddButtonClick(m_View.m_close_btn, Guarded(this, [this] { OnCloseWnd(); }));
    RenderAPI::AddButtonClick(m_View.m_change_name_btn, Guarded(this, [this] { OnChangeName(); }));
    if (ZUIImage* mask = m_View.m_mask)
        PointerListener::Get(mask->GetObject()).SetClickHandler(Guarded(this, [this] { OnCloseWnd(); }));
    const UIArray* toggles = m_View.m_toggle_root;
    for (size_t i = 0; toggles && i < toggles->m_Items.size(); ++i) {
        // Each toggle passes its position, from which OnToggleChange derives the ranking.
        RenderAPI::AddToggleChanged(RenderAPI::GetComponent<Toggle>(toggles->m_Items[i].Get()),
                                    Guarded(this, [this](int index, bool isOn) { OnToggleChange(index, isOn); }),
                                    static_cast<int>(i));
    }
}

void rank_wnd::OnOpen() {
    AttributionMgr::open_func("排行");
    OnRefreshChangeNameWnd();
    // Each opening loads the ranking of the first toggle, which the template leaves off.
    const UIArray* toggles = m_View.m_toggle_root;
    Toggle* first = toggles && !toggles->m_Items.empty()
                        ? RenderAPI::GetComponent<Toggle>(toggles->m_Items.front().Get())
                        : nullptr;
    // A toggle that is already on would report no change, so its handler is called directly;
    // otherwise switching it on brings the handler about.
    if (first && first->IsOn())
        OnToggleChange(0, true);
    else if (first)
        first->SetIsOn(true);
}

void rank_wnd::OnClose() {
    // Toggles give types from 1 up, so 0 stands for no ranking.
    m_Type = 0;
    BattleManager::Play();
}

void rank_wnd::OnDestroy() {
    m_View = {};
    // The next set of controls brings another list, which needs its own Init.
    m_bInitScrollView = false;
}

void rank_wnd::OnCloseWnd() {
    Close();
}

void rank_wnd::OnToggleChange(int index, bool isOn) {
    // The toggle being switched off reports too, and only the one switched on may send a request.
    if (!isOn)
        return;
    // The list gets its row callback once, with no rows; later replies change just the count.
    if (!m_bInitScrollView) {
        if (ListView* list = m_View.m_loop_list)
            list->Init(0, [this](ListView& rows, int row) { return OnBigGetItemByIndex(rows, row); });
        m_bInitScrollView = true;
    }
    // Toggle 0 asks for type 1, toggle 1 for type 2 and so on, so the order of the toggle items
    // must follow RankType.
    m_Type = index + 1;
    // Until a reply arrives, and also when none comes, the empty notice shows and the player's own
    // row is hidden.
    RenderAPI::SetActive(m_View.m_not_text, true);
    RenderAPI::SetActive(m_View.m_myran_item, false);
    // Only the reply for the ranking on show, to this opening, is shown: a late one for another is dropped.
    WebServerRequest::GetRankData(static_cast<RankType>(m_Type),
                                  Guarded(Opening(), [this, type = m_Type](const std::optional<Rank_Data>& reply) {
                                      if (reply && type == m_Type)
                                          OnReply(*reply);
                                  }));
}

void rank_wnd::OnReply(const Rank_Data& reply) {
    RenderAPI::SetActive(m_View.m_myran_item, true);
    // Stored before the count is set, because the row callback reads m_Data while the list draws.
    m_Data = reply;
    const int count = static_cast<int>(m_Data.rank_list.size());
    // Back at the top, with every shown row drawn from the new reply.
    if (ListView* list = m_View.m_loop_list)
        list->SetItemCount(count);
    RenderAPI::SetActive(m_View.m_not_text, count == 0);
    RefreshMyNameWnd();
    // A rank of 0 or below means the player is not in this ranking.
    if (reply.myrank > 0)
        RenderAPI::SetText(m_View.m_rank_txt, std::to_string(reply.myrank));
    else
        RenderAPI::SetTextLan(m_View.m_rank_txt, TextId::kNotRanked);
    // The player's own row keeps its background, hence the null.
    OnSetRankImage(m_View.m_rank_image, reply.myrank, m_View.m_rank_txt, nullptr);
    const auto type = static_cast<RankType>(m_Type);
    RenderAPI::SetText(m_View.m_value_txt, ValueText(type, RankRules::OwnValue(type)));
}

ListItem* rank_wnd::OnBigGetItemByIndex(ListView& list, int index) {
    // Returning null tells the list that there is no row at this index.
    if (index < 0 || index >= static_cast<int>(m_Data.rank_list.size()))
        return nullptr;
    ListItem* item = list.NewItem("ItemPrefab1");
    if (!item)
        return nullptr;
    const auto cell = BindView<v_rank_wnd::v_ItemPrefab1>(item->GetObject());
    const Plyaer_Rank_data& row = m_Data.rank_list[index];
    // As the server sent it: the template shows it without markup, cut to fit.
    RenderAPI::SetText(cell.m_name, row.name);
    RenderAPI::SetText(cell.m_rank_txt, std::to_string(row.rank));
    // The type comes from the stored reply and not from m_Type, which already names the next
    // ranking while its request is under way and the old rows can still be scrolled.
    RenderAPI::SetText(cell.m_value_txt, ValueText(static_cast<RankType>(m_Data.type), row.sort_value));
    OnSetRankImage(cell.m_rank_image, row.rank, cell.m_rank_txt, cell.m_bg);
    return item;
}

// Rank 2 shows the picture rank2 on bg2 and hides the number; rank 4 shows its number on bg4. A
// rank of 0 counts as no medal as well.
void rank_wnd::OnSetRankImage(ZUIImage* image, int rank, ZUIText* text, ZUIImage* bg) {
    const bool medal = rank >= 1 && rank <= kMedalRanks;
    if (medal)
        SetImage(image, kMedals, Format("rank{0}", rank));
    if (bg)
        SetImage(bg, kMedals, medal ? Format("bg{0}", rank) : "bg4");
    // Both are set on every call, since a recycled row may have shown the other kind before.
    RenderAPI::SetActive(image, medal);
    RenderAPI::SetActive(text, !medal);
}

// Called for each reply shown and by change_name_wnd after an accepted rename, which also moves
// the last change time that the button depends on.
void rank_wnd::RefreshMyNameWnd() {
    RenderAPI::SetText(m_View.m_name, PlayerBaseManager::GetName());
    OnRefreshChangeNameWnd();
}

void rank_wnd::OnRefreshChangeNameWnd() {
    RenderAPI::SetActive(m_View.m_change_name_btn,
                         RankRules::CanRename(PlayerBaseManager::GetLastChangeTime(), Tool::GetTimeStamp()));
}

void rank_wnd::OnChangeName() {
    // Passes itself along so that the rename window can refresh it afterwards.
    UIManager::OpenWindow("change_name_wnd", nullptr, {std::static_pointer_cast<rank_wnd>(shared_from_this())});
}

} // namespace spire
