// The monster collection: every monster of the table in pages of nine, the met ones with their picture and name.
#pragma once

#include "engine/ui/graphics/Image.h"
#include "engine/ui/scroll/ListView.h"
#include "ui/controls/ZUIControls.h"
#include "ui/windows/UIAbstract.h"

namespace spire {

struct v_collect_wnd : v_base_wnd {
    struct v_ItemPrefab1 : v_base_wnd {
        struct v_itemCell : v_base_wnd {
            VIEW_CONTROL(ZUIImage, m_itemback);
            VIEW_CONTROL(ZUIImage, m_zuiimage_3);
            VIEW_CONTROL(ZUIImage, m_zuiimage_4);
            VIEW_CONTROL(ZUIText, m_TextName);
            VIEW_CONTROL(ZUIRawImage, m_ItemIcon);
            VIEW_CONTROL(ZUIImage, m_new_icon);
            VIEW_CONTROL(ZUIImage, m_boss_icon);
        };

        VIEW_CONTROL(ComponentBridge, m_itemCell);
    };

    VIEW_CONTROL(ZUIButton, m_close_btn);
    VIEW_CONTROL(ListView, m_page_list);
    VIEW_CONTROL(ComponentBridge, m_ItemPrefab1);
    VIEW_CONTROL(ZUIImage, m_dotSmall);
    VIEW_CONTROL(ZUIImage, m_dotBig);
    VIEW_CONTROL(ZUIText, m_text);
    VIEW_CONTROL(Image, m_page_btn_root);
    VIEW_CONTROL(Image, m_page_btn);
    VIEW_CONTROL(ZUIImage, m_back);
    VIEW_CONTROL(Image, m_bg);
};

// No parameters. Resumes the battle as it closes.
class collect_wnd : public UIAbstract {
private:
    void OnInitComponent() override;
    void OnOpen() override;
    void OnClose() override;
    void OnDestroy() override;

    void InitScrollView();
    void InitScrollBtn();
    void ShowPageMark(int page);
    ListItem* OnBigGetItemByIndex(ListView& list, int index);
    // Fills the nine cells of the item that shows the page. The list recycles its items, so the cells belong to
    // the item and are filled for whichever page it shows now.
    void OnRefreshOnePage(int page, ListItem& item);
    void OnCell(int monsterId, SceneObject& object);

    v_collect_wnd m_View;
    std::vector<std::vector<int>> m_BigListDatas;
    std::vector<Handle<SceneObject>> m_PageMarks;
    bool m_bDrawn = false;
};

} // namespace spire
