// The views of the online game's windows, of two tests of the binding and of an earlier collection. No window of
// this game uses them.
#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/scroll/ListView.h"
#include "ui/controls/UIArray.h"
#include "ui/controls/ZUIControls.h"
#include "ui/controls/ZUIProgress.h"
#include "ui/controls/ZUITable.h"
#include "ui/windows/View.h"

namespace spire {

// A view gathers the typed controls of a window or of an item. Live windows fill theirs with
// InitComponent and their items' with BindView, as collect_wnd does. Each view here, nested ones
// included, is also listed by its full name in the RegisterViews of OnlineViews.cpp, so adding,
// renaming or removing one means changing that list too.
struct v_choose_role_wnd : v_base_wnd {
    // An item of the role list.
    struct v_Head : v_base_wnd {
        VIEW_CONTROL(Image, m_choose);
        VIEW_CONTROL(Image, m_icon);
        VIEW_CONTROL(ZUIButton, m_btnChoose);
    };

    VIEW_CONTROL(ZUIImage, m_bg);
    VIEW_CONTROL(ZUIText, m_title);
    VIEW_CONTROL(ZUIImage, m_zuiimage_2);
    VIEW_CONTROL(ZUIButton, m_btnStart);
    VIEW_CONTROL(ZUIImage, m_Viewport);
    VIEW_CONTROL(ZUIImage, m_right_panel);
    VIEW_CONTROL(ZUIImage, m_role_show);
    VIEW_CONTROL(ListView, m_rolelist);
    VIEW_CONTROL(UITransform, m_scale_pos_rot);
};

struct v_connect_network_wnd : v_base_wnd {
    VIEW_CONTROL(Text, m_txtinfo);
    VIEW_CONTROL(ZUIButton, m_btnlogin);
};

struct v_lobby_main_wnd : v_base_wnd {
    struct v_auto_fight : v_base_wnd {
        VIEW_CONTROL(ZUIText, m_txt);
        VIEW_CONTROL(ZUIButton, m_button);
    };
    // It has the same two members as v_auto_fight but is a type of its own, so the two are
    // registered separately and can change separately.
    struct v_bottom_menu : v_base_wnd {
        VIEW_CONTROL(ZUIText, m_txt);
        VIEW_CONTROL(ZUIButton, m_button);
    };

    VIEW_CONTROL(ZUIText, m_name);
    VIEW_CONTROL(ZUIImage, m_fill);
    VIEW_CONTROL(ZUIText, m_zuitext_2);
    VIEW_CONTROL(ZUIText, m_vip_level);
    VIEW_CONTROL(UITransform, m_bottom_layout);
    VIEW_CONTROL(ZUIProgress, m_exp);
    // The window holds only the two bridges. The text and the button behind each are members of
    // the nested view of the same name, v_bottom_menu here and v_auto_fight below.
    VIEW_CONTROL(ComponentBridge, m_bottom_menu);
    VIEW_CONTROL(ComponentBridge, m_auto_fight);
    VIEW_CONTROL(ZUIButton, m_battle_mode);
};

// Three levels deep: the window has the list, v_ItemPrefab1 has one UIArray, and v_item names the
// controls of a single room.
struct v_room_select_wnd : v_base_wnd {
    // The template of the room list.
    struct v_ItemPrefab1 : v_base_wnd {
        struct v_item : v_base_wnd {
            VIEW_CONTROL(Image, m_ItemIcon);
            VIEW_CONTROL(Text, m_starCount);
            VIEW_CONTROL(Text, m_TextName);
            VIEW_CONTROL(ZUIImage, m_choose);
            VIEW_CONTROL(ZUIButton, m_btnItem);
        };

        VIEW_CONTROL(UIArray, m_array);
    };

    VIEW_CONTROL(Button, m_btnCreate);
    VIEW_CONTROL(ListView, m_roomList);
    VIEW_CONTROL(Button, m_btnRefresh);
    VIEW_CONTROL(Button, m_btnJoin);
    VIEW_CONTROL(ComponentBridge, m_ItemPrefab1);
    VIEW_CONTROL(ZUIText, m_zuitext_6);
    VIEW_CONTROL(ZUIText, m_currStage);
    VIEW_CONTROL(Button, m_btnClose);
};

struct v_testlist_Popup_wnd : v_base_wnd {
    // An item of the large list, which holds a small list.
    struct v_ItemPrefab1_c_1 : v_base_wnd {
        // The item of the small list, m_listview_2_ListView. It is nested in the large list's item
        // because that list is a member there and not of the window.
        struct v_ItemPrefab1_c_2 : v_base_wnd {
            VIEW_CONTROL(Text, m_text_2_Text);
        };

        VIEW_CONTROL(Image, m_ItemIcon_Image);
        VIEW_CONTROL(Text, m_TextName_Text);
        VIEW_CONTROL(Text, m_starCount_Text);
        VIEW_CONTROL(Image, m_star_Image);
        VIEW_CONTROL(Text, m_TextDesc_Text);
        VIEW_CONTROL(ListView, m_listview_2_ListView);
    };

    VIEW_CONTROL(ListView, m_listview_1_ListView);
};

// The nesting alone ties the three levels together, as no member of one view refers to another.
// Both inner views have an m_button_1_Button; the names don't clash because each belongs to its
// own struct.
struct v_TestBridgeUI_Popup_wnd : v_base_wnd {
    struct v_buttons : v_base_wnd {
        struct v_transforms : v_base_wnd {
            VIEW_CONTROL(Button, m_button_1_Button);
            VIEW_CONTROL(UITransform, m_uitransform_2_UITransform);
            VIEW_CONTROL(UITransform, m_uitransform_3_UITransform);
        };

        VIEW_CONTROL(Button, m_button_1_Button);
        VIEW_CONTROL(Button, m_button_2_Button);
    };

    // In the two test views a member's name ends in the name of its control type, so changing the
    // type of one leaves its name misleading unless both change.
    VIEW_CONTROL(ToggleGroup, m_togglegroup_1_ToggleGroup);
    VIEW_CONTROL(ToggleGroup, m_togglegroup_2_ToggleGroup);
    VIEW_CONTROL(Image, m_dropdown_4_1__Image);
};

// The battle's windows of the online game.

struct v_battle_award_wnd : v_base_wnd {
    VIEW_CONTROL(ZUIButton, m_btnGet);
};

struct v_result_wnd : v_base_wnd {
    // Several windows have a v_ItemPrefab1 with different members. The enclosing struct keeps them
    // apart, so code outside must name the window as well, as in v_result_wnd::v_ItemPrefab1.
    struct v_ItemPrefab1 : v_base_wnd {
        VIEW_CONTROL(Image, m_ItemIcon);
        VIEW_CONTROL(ZUIText, m_zuitext_2);
    };

    VIEW_CONTROL(Image, m_bg);
    VIEW_CONTROL(ZUIButton, m_btnReturn);
    VIEW_CONTROL(ZUIButton, m_btnAds);
    VIEW_CONTROL(ZUIText, m_zuitext_8);
    VIEW_CONTROL(ZUIText, m_title);
    VIEW_CONTROL(ZUIButton, m_btnNext);
    VIEW_CONTROL(ListView, m_ScrollView_LeftToRight);
    VIEW_CONTROL(ZUIImage, m_zuiimage_3);
};

struct v_fighting_scene_layout_wnd : v_base_wnd {
    VIEW_CONTROL(ZUIButton, m_btnClose);
    VIEW_CONTROL(ZUIText, m_title);
    VIEW_CONTROL(ZUIButton, m_btnSelBuild);
    // This and the dragger are typed only as transforms, so the view gives their place in the
    // layout and nothing of their behaviour.
    VIEW_CONTROL(UITransform, m_JoystickMain);
    VIEW_CONTROL(UITransform, m_layout_dragger);
};

struct v_build_main_wnd : v_base_wnd {
    struct v_title0 : v_base_wnd {
        VIEW_CONTROL(ZUIText, m_checkLabel);
        VIEW_CONTROL(ZUIText, m_normalLabel);
    };

    VIEW_CONTROL(ZUIButton, m_btnClose);
    VIEW_CONTROL(ZUIImage, m_bg);
    VIEW_CONTROL(ZUIText, m_title);
    VIEW_CONTROL(ZUIImage, m_zuiimage_2);
    VIEW_CONTROL(ZUITable, m_ItemTabs);
};

struct v_build_house_list_wnd : v_base_wnd {
    struct v_ItemPrefab1 : v_base_wnd {
        VIEW_CONTROL(ZUIButton, m_btnItem);
        VIEW_CONTROL(ZUIImage, m_ItemIcon);
        VIEW_CONTROL(ZUIText, m_TextName);
    };

    VIEW_CONTROL(ListView, m_list);
};

// Its item has the three controls of the house list's item and two more, the mask and the slot, so
// the two item views can't stand in for each other.
struct v_build_tree_list_wnd : v_base_wnd {
    struct v_ItemPrefab1 : v_base_wnd {
        VIEW_CONTROL(ZUIImage, m_model_mask);
        VIEW_CONTROL(UITransform, m_model_slot);
        VIEW_CONTROL(ZUIButton, m_btnItem);
        VIEW_CONTROL(ZUIText, m_TextName);
        VIEW_CONTROL(ZUIImage, m_ItemIcon);
    };

    VIEW_CONTROL(ListView, m_list);
};

// A list of the collection and a tip on one of its tools, from before the collection had pages.

struct v_collect_list_wnd : v_base_wnd {
    // The control types are mixed: m_starCount is a ZUIText here but a plain Text in the room
    // list, although the other two members match that list's in name and type.
    struct v_ItemPrefab1 : v_base_wnd {
        VIEW_CONTROL(ZUIText, m_starCount);
        VIEW_CONTROL(Image, m_ItemIcon);
        VIEW_CONTROL(Text, m_TextName);
    };

    VIEW_CONTROL(ZUIText, m_Text);
    VIEW_CONTROL(ListView, m_List);
    VIEW_CONTROL(ZUIButton, m_btnClose);
};

struct v_collect_op_tip_wnd : v_base_wnd {
    VIEW_CONTROL(ZUIButton, m_tool_icon);
};

} // namespace spire
