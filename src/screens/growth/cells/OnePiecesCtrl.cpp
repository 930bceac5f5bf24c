/*
 * Draws a chip slot or card as filled, locked, or open and empty, and binds its button in all
 * three cases.
 */
#include "screens/growth/cells/OnePiecesCtrl.h"

#include "config/GlobalSetting.h"
#include "config/TextId.h"
#include "config/rows/t_itemBean.h"
#include "screens/growth/cells/ItemLooks.h"
#include "ui/facade/RenderAPI.h"
#include "ui/windows/UITools.h"

namespace spire {
namespace {

const RegisterViews<v_onepieces> s_Views;

const std::string kPlaceholderIcon = "texture/item/icon1.jpg";

} // namespace

void OnePiecesCtrl::SetInfo(UIAbstract& win, const v_onepieces& cell, int pieces_index, int star,
                            const Save_ItemInfo* findItem, Action clickCall, int count) {
    const t_itemBeanHF* chip = findItem ? t_itemBeanHF::GetConfig(findItem->m_CfgId) : nullptr;
    // Looked up for a filled cell too, so `pieces_index` must be in range even where no lock is
    // shown.
    const int starsNeeded = Global::kChipSlotStars.at(pieces_index).Int();
    // A chip without an item row counts as not filled. If the slot needs 3 stars, a `star` of 2
    // locks it and 3 opens it.
    const bool filled = chip != nullptr, locked = star < starsNeeded;

    RenderAPI::SetActive(cell.m_imgBg, false);
    RenderAPI::SetActive(cell.m_name, false);
    RenderAPI::SetActive(cell.m_piecesType, filled);
    RenderAPI::SetActive(cell.m_piecesTypeBg, filled);
    RenderAPI::SetActive(cell.m_imgPieces, filled);
    // A chip already in the slot hides the lock even when the stars are too few, so exactly one of
    // chip, lock and plus shows.
    RenderAPI::SetActive(cell.m_piecesLock, !filled && locked);
    RenderAPI::SetActive(cell.m_imgAdd, !filled && !locked);
    RenderAPI::SetTextLan(cell.m_txtLock, TextId::kChipSlotStars, starsNeeded);
    RenderAPI::SetText(cell.m_txtCount, ItemLooks::CountText(count));
    RenderAPI::SetText(cell.m_piecesLevel, filled ? UITools::LevelText(findItem->m_Level) : "");
    ItemLooks::SetIcon(win, cell.m_imgPieces, filled ? chip->t_icon : kPlaceholderIcon);
    if (filled) {
        ItemLooks::SetKindMark(win, cell.m_piecesType, chip->t_child_type);
        ItemLooks::SetQuality(win, cell.m_imgBg, chip->t_quality);
        RenderAPI::SetTextLan(cell.m_name, chip->t_name);
    }
    RenderAPI::AddButtonClick(cell.m_btnPieces, std::move(clickCall));
}

} // namespace spire
