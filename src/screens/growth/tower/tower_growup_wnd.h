// The tower growth window: the build row, then a row for each tower type with its cards, chip slots and mastery.
#pragma once

#include "engine/ui/scroll/ListView.h"
#include "screens/growth/cells/OnePiecesCtrl.h"
#include "screens/growth/cells/TowerItemCtrl.h"
#include "ui/controls/UIArray.h"
#include "ui/controls/ZUIControls.h"
#include "ui/windows/UIAbstract.h"

#include <map>

namespace spire {

struct v_tower_growup_wnd : v_base_wnd {
    struct v_TowerBuild : v_base_wnd {
        VIEW_CONTROL(ZUIImage, m_imgTitle);
        VIEW_CONTROL(ZUIImage, m_bg);
        VIEW_CONTROL(UITransform, m_build_item);
        VIEW_CONTROL(ZUIText, m_txtTitle);
        VIEW_CONTROL(UITransform, m_area_item);
    };

    struct v_TowerType : v_base_wnd {
        VIEW_CONTROL(ZUIText, m_txtStar);
        VIEW_CONTROL(ZUIButton, m_btnLeft);
        VIEW_CONTROL(ZUIButton, m_btnRight);
        VIEW_CONTROL(ListView, m_TowerList);
        VIEW_CONTROL(ZUIImage, m_imgTitle);
        VIEW_CONTROL(ZUIImage, m_txtTitle);
        VIEW_CONTROL(ZUIImage, m_bg);
        VIEW_CONTROL(ZUIImage, m_zuiimage_9);
        VIEW_CONTROL(UIArray, m_pieces_array);
        VIEW_CONTROL(ZUIButton, m_btnTowerMaster);
        VIEW_CONTROL(ZUIText, m_txtTypeName);
    };

    VIEW_CONTROL(ListView, m_loop_list);
    VIEW_CONTROL(ZUIImage, m_zuiimage_10);
};

// No parameters; opened inside the full-screen frame, which pauses the battle.
class tower_growup_wnd : public UIAbstract {
public:
    // What a type row hands to its cards.
    struct TypeTowerInfo {
        const std::vector<const t_towerBeanHF*>* m_Cfgs = nullptr;
        // The owned towers of the type, by tower id.
        std::map<int, Save_TowerLevelInfo*> m_Instances;
    };

    void OnTowerInfoChange(int type, int cfgId);
    void OnPiecesChange(int type, int slot);

private:
    void OnInitComponent() override;
    void OnOpen() override;
    void OnChildClosed(UIAbstract& child) override;
    void OnClose() override;

    ListItem* OnTowerTypeList(ListView& list, int index);
    void FillBuildRow(ListItem& row);
    void FillTypeRow(ListItem& row, int type);
    ListItem* OnTowerInfoByIndex(ListView& list, int index);
    void OnUpdateTowerInfo(ListItem& item);
    void ShowTowerInfo(ListItem& item);
    void OnClickTower(const t_towerBeanHF& cfg, const std::shared_ptr<TypeTowerInfo>& info, ListItem& item);
    void OnUpdatePieces(const v_tower_growup_wnd::v_TowerType& row, int type, int star);
    void OnClickPieces(int type, int slot, int star, SceneObject* highlight);
    void HideHighlight();

    v_tower_growup_wnd m_View;
    int64_t m_PauseTimerId = 0;
    Handle<SceneObject> m_UnLockPiecesBtn;
    Handle<SceneObject> m_LastClickPieces;
    int64_t m_TimerId = 0;
    bool m_UpdateTowerInfo = false;
};

} // namespace spire
