// The box-opening window: the box plays its opening, then one card for each item of its award, which goes into the
// bag as the window closes.
#pragma once

#include "ui/controls/UIArray.h"
#include "ui/controls/ZUIControls.h"
#include "ui/windows/UIAbstract.h"

namespace spire {

struct v_item_get_wnd : v_base_wnd {
    VIEW_CONTROL(ZUIButton, m_btnClose);
    VIEW_CONTROL(ZUIImage, m_zuiimage_1);
    VIEW_CONTROL(ZUIImage, m_zuiimage_1_new1);
    VIEW_CONTROL(ZUIText, m_txtMoney);
    VIEW_CONTROL(ZUIText, m_txtDiamond);
    VIEW_CONTROL(ZUIButton, m_btnOpenAward);
    VIEW_CONTROL(UITransform, m_model_slot);
    VIEW_CONTROL(ZUIText, m_zuitext_8);
    VIEW_CONTROL(ZUIImage, m_zuiimage_9);
    VIEW_CONTROL(UITransform, m_item_array);
    VIEW_CONTROL(ZUIImage, m_zuiimage_1_new2);
    VIEW_CONTROL(ZUIText, m_zuitext_1);
    VIEW_CONTROL(ZUIButton, m_btnClose2);
    VIEW_CONTROL(UITransform, m_Content);
};

// Parameters: the box model's bundle, the award string, and optionally an action after the close, an action just
// before the grant, and true when the award is in the bag already, so that the window only shows it.
class item_get_wnd : public UIAbstract {
public:
    // Runs the grant action, puts the award into the bag and saves.
    void PutBag();
    void OnCloseWindow();

private:
    void OnInitComponent() override;
    void OnOpen() override;
    void OnClose() override;

    void OnMoneyChange(int type, int itemId, int cfgId, int changeNum);
    void BuildCells();
    void OnModel(const struct ResData& data);
    void OfferClose();

    ABRequestPtr m_BoxABId;
    Handle<SceneObject> m_AwardBox;
    v_item_get_wnd m_View;
    Action m_OnCloseCall;
    std::string m_AwardStr;
    Handle<UIArray2> m_Array;
    Action m_OnAddRewardCall;
    bool m_CanClose = false;
    bool m_Granted = false;
};

} // namespace spire
