// The online rankings: highest normal stage, highest elite stage and tower power, with the player's own row and
// the rename button, which serves once a calendar week.
#pragma once

#include "engine/ui/scroll/ListView.h"
#include "player/web/Rank_Data.h"
#include "ui/controls/UIArray.h"
#include "ui/controls/ZUIControls.h"
#include "ui/windows/UIAbstract.h"

namespace spire {

struct v_rank_wnd : v_base_wnd {
    struct v_ItemPrefab1 : v_base_wnd {
        VIEW_CONTROL(ZUIText, m_value_txt);
        VIEW_CONTROL(ZUIText, m_rank_txt);
        VIEW_CONTROL(ZUIText, m_name);
        VIEW_CONTROL(ZUIImage, m_rank_image);
        VIEW_CONTROL(ZUIImage, m_bg);
    };

    VIEW_CONTROL(ZUIButton, m_close_btn);
    // Its items carry the toggles of the three rankings.
    VIEW_CONTROL(UIArray, m_toggle_root);
    VIEW_CONTROL(Toggle, m_Toggle1);
    VIEW_CONTROL(ListView, m_loop_list);
    VIEW_CONTROL(ZUIImage, m_myran_item);
    VIEW_CONTROL(ZUIText, m_name);
    VIEW_CONTROL(ZUIText, m_value_txt);
    VIEW_CONTROL(ZUIImage, m_rank_image);
    VIEW_CONTROL(ZUIText, m_rank_txt);
    VIEW_CONTROL(ZUIButton, m_change_name_btn);
    VIEW_CONTROL(ZUIImage, m_mask);
    VIEW_CONTROL(ZUIImage, m_zuiimage_7);
    VIEW_CONTROL(ZUIImage, m_zuiimage_3);
    VIEW_CONTROL(ZUIImage, m_zuiimage_4);
    VIEW_CONTROL(ZUIImage, m_zuiimage_5);
    VIEW_CONTROL(ZUIText, m_not_text);
};

// No parameters. Resumes the battle as it closes.
class rank_wnd : public UIAbstract {
public:
    using RankType = spire::RankType;

    // Shows the player's name again, and the rename button when a rename is allowed.
    void RefreshMyNameWnd();
    void OnRefreshChangeNameWnd();

    // The value of a row in its ranking's words.
    static std::string ValueText(RankType type, int64_t value);

private:
    void OnInitComponent() override;
    void OnOpen() override;
    void OnClose() override;
    void OnDestroy() override;

    void OnCloseWnd();
    void OnToggleChange(int index, bool isOn);
    void OnReply(const Rank_Data& reply);
    ListItem* OnBigGetItemByIndex(ListView& list, int index);
    void OnSetRankImage(ZUIImage* image, int rank, ZUIText* text, ZUIImage* bg);
    void OnChangeName();

    v_rank_wnd m_View;
    Rank_Data m_Data;
    // The ranking asked for last; replies for another are dropped.
    int m_Type = 0;
    bool m_bInitScrollView = false;
};

} // namespace spire
