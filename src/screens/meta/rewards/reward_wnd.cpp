/*
 * Shows granted items in cells cloned from the one cell that the window owns. Each opening
 * destroys the clones of the last one, makes as many as the new rewards need, and fills the cells
 * in the map's order from the item table. The window's own cell serves again every time, so only
 * the clones are recorded for destruction.
 */
#include "screens/meta/rewards/reward_wnd.h"

#include "config/Items.h"
#include "config/rows/t_itemBean.h"
#include "engine/scene/Scene.h"
#include "player/analytics/AttributionMgr.h"
#include "screens/growth/cells/ItemLooks.h"
#include "ui/facade/RenderAPI.h"
#include "ui/windows/UIManager.h"
#include "ui/windows/UITools.h"

namespace spire {
namespace {

const RegisterWindow<reward_wnd, v_reward_wnd, v_reward_wnd::v_itemcell> s_Window;

} // namespace

void reward_wnd::OnInitComponent() {
    m_View.InitComponent(m_WinObj);
    RenderAPI::AddButtonClick(RenderAPI::GetButton(m_View.m_mask), Guarded(this, [this] { Close(); }));
}

void reward_wnd::OnOpen() {
    AttributionMgr::open_func("奖励");
    for (SceneObject* copy : std::exchange(m_Copies, {}))
        Scene::DestroyImmediate(copy);

    const auto rewards = Param<Rewards>(0);
    // With no rewards the one cell is hidden and the loop makes nothing. With three, the list
    // starts at one cell and two clones are added.
    RenderAPI::SetActive(m_View.m_itemcell, !rewards.empty());
    // All copies are made before the first cell, which is their original, is filled.
    std::vector<SceneObject*> cells{&m_View.m_itemcell->GetObject()};
    while (cells.size() < rewards.size())
        m_Copies.emplace_back(cells.emplace_back(&Scene::Instantiate(*cells.front(), Target(m_View.m_cellbg))));
    auto cell = cells.begin();
    for (const auto& [itemId, count] : rewards)
        Fill(BindView<v_reward_wnd::v_itemcell>(*cell++), itemId, count);
}

void reward_wnd::Fill(const v_reward_wnd::v_itemcell& cell, int itemId, int count) {
    const auto* row = t_itemBeanHF::GetConfig(itemId);
    if (!row)
        return;
    const auto kind = static_cast<ItemType>(row->t_type);
    // Both kinds of piece get a level text and a kind mark, but only the first also gets the type
    // background below.
    const bool isPiece = kind == ItemType::x芯片 || kind == ItemType::k科技;
    RenderAPI::SetText(cell.m_text, isPiece ? UITools::LevelText(1) : "");
    if (isPiece)
        ItemLooks::SetKindMark(*this, cell.m_item_type, row->t_child_type);
    ItemLooks::SetIcon(*this, cell.m_itemicon, row->t_icon);
    RenderAPI::SetText(cell.m_itemcount, UITools::TimesText(count));
    RenderAPI::SetActive(cell.m_type_back, kind == ItemType::x芯片);
}

} // namespace spire
