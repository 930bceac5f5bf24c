// The shop: three boxes, and goods in three sections, each bought after a confirmation. While it is open it also
// brings the day's limits back and draws the goods anew when their time comes.
#pragma once

#include "engine/ui/scroll/ListView.h"
#include "meta/shop/ShopManager.h"
#include "ui/controls/UIArray.h"
#include "ui/controls/ZUIControls.h"
#include "ui/windows/UIAbstract.h"

namespace spire {

struct v_shop_wnd : v_base_wnd {
    struct v_keji_item : v_base_wnd {
        VIEW_CONTROL(ZUIImage, m_itemtype);
        VIEW_CONTROL(ZUIButton, m_buy_btn);
        VIEW_CONTROL(ZUIText, m_itemdesc);
        VIEW_CONTROL(ZUIText, m_itemlevel);
        VIEW_CONTROL(ZUIText, m_itemname);
        VIEW_CONTROL(ZUIButton, m_free_btn);
        VIEW_CONTROL(ZUIRawImage, m_ItemIcon);
        VIEW_CONTROL(ZUIImage, m_back);
        VIEW_CONTROL(ZUIImage, m_item_type_back);
        VIEW_CONTROL(ZUIButton, m_sell_out_btn);
    };
    // The supply and the diamond cells look alike.
    struct v_lingjian_item : v_base_wnd {
        VIEW_CONTROL(ZUIButton, m_buy_btn);
        VIEW_CONTROL(ZUIText, m_itemcount);
        VIEW_CONTROL(ZUIButton, m_free_btn);
        VIEW_CONTROL(ZUIRawImage, m_ItemIcon);
        VIEW_CONTROL(ZUIImage, m_back);
        VIEW_CONTROL(ZUIButton, m_sell_out_btn);
    };
    struct v_diamond_item : v_lingjian_item {};
    // A small box; the window finds its controls by name.
    struct v_small_box : v_base_wnd {
        VIEW_CONTROL(ZUIText, m_reward_num);
        VIEW_CONTROL(ZUIText, m_box_desc);
        VIEW_CONTROL(ZUIText, m_lingqu_cnt_txt);
        VIEW_CONTROL(ZUIButton, m_free_btn);
        VIEW_CONTROL(ZUIButton, m_sell_out_btn);
        VIEW_CONTROL(ZUIButton, m_buy_btn);
    };

    VIEW_CONTROL(ZUIButton, m_btnClose);
    VIEW_CONTROL(ZUIImage, m_zuiimage_1);
    VIEW_CONTROL(ZUIImage, m_zuiimage_1_new1);
    VIEW_CONTROL(ZUIText, m_diamond_txt);
    VIEW_CONTROL(ZUIText, m_box_text);
    VIEW_CONTROL(ZUIImage, m_zuiimage_4);
    VIEW_CONTROL(ZUIImage, m_zuiimage_1_new2);
    VIEW_CONTROL(ZUIImage, m_biaoti);
    VIEW_CONTROL(ZUIImage, m_box1);
    VIEW_CONTROL(ZUIImage, m_left_icon);
    VIEW_CONTROL(ZUIImage, m_zuiimage_1_new3);
    VIEW_CONTROL(ZUIText, m_reward_num);
    VIEW_CONTROL(ZUIImage, m_zuiimage_2);
    VIEW_CONTROL(ZUIImage, m_zuiimage_3);
    VIEW_CONTROL(ZUIText, m_zuitext_3);
    VIEW_CONTROL(ZUIText, m_box_desc);
    VIEW_CONTROL(ZUIButton, m_sell_out_btn);
    VIEW_CONTROL(ZUIText, m_lingqu_cnt_txt);
    VIEW_CONTROL(ZUIText, m_buy_money_txt);
    VIEW_CONTROL(ZUIImage, m_box3);
    VIEW_CONTROL(ZUIImage, m_zuiimage_1_new4);
    VIEW_CONTROL(ZUIImage, m_zuiimage_2_new1);
    VIEW_CONTROL(ZUIText, m_next_refresh_tm_txt);
    VIEW_CONTROL(ListView, m_keji_loop_list);
    VIEW_CONTROL(ListView, m_lingjian_loop_list);
    VIEW_CONTROL(ListView, m_diamond_loop_list);
    VIEW_CONTROL(ZUIButton, m_free_btn);
    VIEW_CONTROL(ZUIButton, m_free_btn_new1);
    VIEW_CONTROL(ZUIButton, m_buy_btn);
    VIEW_CONTROL(ZUIButton, m_buy_btn_new1);
    VIEW_CONTROL(UIArray, m_topboxlist);
    VIEW_CONTROL(ZUIButton, m_sell_out_btn_new1);
    VIEW_CONTROL(ScrollView, m_ScrollView);
    VIEW_CONTROL(ZUIText, m_refresh_tm_txt);
};

// No parameters. It resumes the battle as it closes.
class shop_wnd : public UIAbstract {
public:
    using GOOD_TYPE = ShopManager::GOOD_TYPE;

    void OnCloseWnd();
    // The tutorial has ended a step: after the free box, it points back to the battle.
    void OnGetReward(int group, int guideId);
    void OnRefreshMoneyWnd(int type, int id, int cfgId, int changed);
    void OnRefreshBoxWnd();
    // Opens the confirmation; `call` runs when the player confirms.
    void OpenShopConfirmWnd(int id, Action call);
    // One purchase: a box opens and is paid as it grants; anything else is paid and shown at once.
    bool OnBuy(int id);
    // Shop boxes hold better things while this tech piece is on the board.
    static bool IsEquipKeji();

private:
    void OnInitComponent() override;
    void OnOpen() override;
    void OnClose() override;

    void OnTimer();
    void CheckBoxFreeTime();
    void CheckOtherFreeTime(GOOD_TYPE type);
    void OnRefreshSmallBoxWnd(int id, SceneObject& cell);
    void OnRefreshBigBoxWnd(int id);
    void OnRefreshBtnState(int id, ZUIButton* free, ZUIButton* soldOut, ZUIButton* buy, const Action& call);
    ListItem* OnItemIndex(ListView& list, int index, GOOD_TYPE type);
    void Reload(GOOD_TYPE type);
    ListView* ListOf(GOOD_TYPE type) const;

    int64_t m_Stamp = 0;
    v_shop_wnd m_View;
    int64_t m_TimerId = 0;
};

struct v_shop_confirm_wnd : v_base_wnd {
    VIEW_CONTROL(ZUIButton, m_close_btn);
    VIEW_CONTROL(ZUIText, m_itemname);
    VIEW_CONTROL(ZUIButton, m_buy_icon);
    VIEW_CONTROL(ZUIText, m_cost_num_txt);
    VIEW_CONTROL(ZUIImage, m_box_desc);
    VIEW_CONTROL(ZUIText, m_zuitext_1);
    VIEW_CONTROL(ZUIText, m_content_num1);
    VIEW_CONTROL(ZUIText, m_itemdesc_text);
    VIEW_CONTROL(ZUIImage, m_item_desc);
    VIEW_CONTROL(ZUIRawImage, m_conten_icon2);
    VIEW_CONTROL(ZUIText, m_content_num2);
    VIEW_CONTROL(ZUIRawImage, m_conten_icon1);
    VIEW_CONTROL(ZUIRawImage, m_costicon);
    VIEW_CONTROL(ZUIRawImage, m_itemicon);
    VIEW_CONTROL(ZUIButton, m_free_btn);
    VIEW_CONTROL(ZUIImage, m_background);
    VIEW_CONTROL(ZUIImage, m_item_type_back);
    VIEW_CONTROL(ZUIImage, m_itemtype);
};

// Parameters: the goods id, and the action that buys it.
class shop_confirm_wnd : public UIAbstract {
public:
    void OnBuy();
    void OnCloseWnd() { Close(); }

private:
    void OnInitComponent() override;
    void OnOpen() override;

    v_shop_confirm_wnd m_View;
    int m_GoodsId = 0;
    Action m_Call;
};

} // namespace spire
