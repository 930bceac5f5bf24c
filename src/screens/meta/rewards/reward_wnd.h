// Lists items that have just been granted.
#pragma once

#include "engine/core/OrderedMap.h"
#include "ui/controls/ZUIControls.h"
#include "ui/windows/UIAbstract.h"

namespace spire {

// Holds a single item cell; further ones are cloned from it under m_cellbg when there is more than
// one reward.
struct v_reward_wnd : v_base_wnd {
    struct v_itemcell : v_base_wnd {
        VIEW_CONTROL(ZUIImage, m_type_back);
        VIEW_CONTROL(ZUIImage, m_item_type);
        VIEW_CONTROL(ZUIText, m_text);
        VIEW_CONTROL(ZUIText, m_itemcount);
        VIEW_CONTROL(RawImage, m_itemicon);
    };

    VIEW_CONTROL(ZUIImage, m_mask);
    VIEW_CONTROL(ComponentBridge, m_itemcell);
    VIEW_CONTROL(Image, m_cellbg);
};

// Parameter: the `Rewards`.
class reward_wnd : public UIAbstract {
public:
    // Counts by item id.
    using Rewards = OrderedMap<int, int>;

private:
    void OnInitComponent() override;
    void OnOpen() override;

    // Fills one cell from the item table; an id without a row leaves the cell as it is.
    void Fill(const v_reward_wnd::v_itemcell& cell, int itemId, int count);

    v_reward_wnd m_View;
    // Clones only. The window's own cell must stay out, since OnOpen destroys all that is listed
    // here and then clones that cell again.
    std::vector<Handle<SceneObject>> m_Copies;
};

} // namespace spire
