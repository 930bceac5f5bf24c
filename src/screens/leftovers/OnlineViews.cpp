#include "screens/leftovers/OnlineViews.h"

namespace spire {
namespace {

// So that a template can still name them.
const RegisterViews<
    v_choose_role_wnd, v_choose_role_wnd::v_Head, v_connect_network_wnd, v_lobby_main_wnd,
    v_lobby_main_wnd::v_auto_fight, v_lobby_main_wnd::v_bottom_menu, v_room_select_wnd,
    v_room_select_wnd::v_ItemPrefab1, v_room_select_wnd::v_ItemPrefab1::v_item, v_testlist_Popup_wnd,
    v_testlist_Popup_wnd::v_ItemPrefab1_c_1, v_testlist_Popup_wnd::v_ItemPrefab1_c_1::v_ItemPrefab1_c_2,
    v_TestBridgeUI_Popup_wnd, v_TestBridgeUI_Popup_wnd::v_buttons, v_TestBridgeUI_Popup_wnd::v_buttons::v_transforms,
    v_battle_award_wnd, v_result_wnd, v_result_wnd::v_ItemPrefab1, v_fighting_scene_layout_wnd, v_build_main_wnd,
    v_build_main_wnd::v_title0, v_build_house_list_wnd, v_build_house_list_wnd::v_ItemPrefab1, v_build_tree_list_wnd,
    v_build_tree_list_wnd::v_ItemPrefab1, v_collect_list_wnd, v_collect_list_wnd::v_ItemPrefab1, v_collect_op_tip_wnd>
    s_Views;

} // namespace
} // namespace spire
