/*
 * Fills a plain item card from the item's config row, and writes the count even when there is no
 * such row.
 */
#include "screens/growth/cells/ItemSimpleCtrl.h"

#include "config/rows/t_itemBean.h"
#include "screens/growth/cells/ItemLooks.h"
#include "ui/facade/RenderAPI.h"
#include "ui/windows/UITools.h"

namespace spire {
namespace {

const RegisterViews<v_item_simple> s_Views;

} // namespace

void ItemSimpleCtrl::SetInfo(UIAbstract& win, const v_item_simple& cell, int item_cfg_id, int count) {
    RenderAPI::SetActive(cell.m_zuiimage_2, true);
    RenderAPI::SetText(cell.m_txtCount, UITools::TimesText(count));
    // For an id without a row, the name, icon and quality stay as the cell last had them.
    if (const t_itemBeanHF* item = t_itemBeanHF::GetConfig(item_cfg_id)) {
        ItemLooks::SetQuality(win, cell.m_zuiimage_2, item->t_quality);
        ItemLooks::SetIcon(win, cell.m_imgIcon, item->t_icon);
        RenderAPI::SetTextLan(cell.m_txtName, item->t_name);
    }
}

} // namespace spire
