// The star window of one owned tower, the result of a star-up, and the mastery lines of a tower type.
#pragma once

#include "config/rows/t_towerBean.h"
#include "framework/save/save_all.h"
#include "ui/controls/UIArray.h"
#include "ui/controls/ZUIControls.h"
#include "ui/controls/ZUIProgress.h"
#include "ui/windows/UIAbstract.h"

namespace spire {

// Controls of the star window, bound by InitComponent. The digit ending a name groups them: for
// the stat controls 0 is attack, 1 speed and 2 range, while m_txtInfo, m_txtInfoNum and
// m_zuiimage_star use it as the index of a star bonus. The declaration order does not follow the
// digits.
struct v_tower_star_wnd : v_base_wnd {
    VIEW_CONTROL(ZUIImage, m_zuiimage_1);
    VIEW_CONTROL(ZUIImage, m_zuiimage_4);
    VIEW_CONTROL(ZUIRawImage, m_imgHead);
    VIEW_CONTROL(ZUIImage, m_zuiimage_6);
    VIEW_CONTROL(ZUIImage, m_zuiimage_2);
    VIEW_CONTROL(ZUIText, m_txtInfo4);
    VIEW_CONTROL(ZUIText, m_txtInfo3);
    VIEW_CONTROL(ZUIText, m_txtInfo0);
    VIEW_CONTROL(ZUIText, m_txtInfo2);
    VIEW_CONTROL(ZUIText, m_txtInfo1);
    VIEW_CONTROL(ZUIButton, m_btnClose);
    VIEW_CONTROL(ZUIImage, m_zuiimage_7);
    VIEW_CONTROL(ZUIText, m_zuitext_1);
    VIEW_CONTROL(ZUIImage, m_zuiimage_4_new1);
    VIEW_CONTROL(ZUIText, m_txtCurFight);
    VIEW_CONTROL(ZUIText, m_txtNextFight);
    VIEW_CONTROL(ZUIText, m_txtHurtName);
    VIEW_CONTROL(ZUIText, m_txtValue0);
    VIEW_CONTROL(ZUIProgress, m_pro2);
    VIEW_CONTROL(ZUIText, m_txtValue2);
    VIEW_CONTROL(ZUIProgress, m_pro_add2);
    // Of the three added bars, this one alone can run ahead of its main bar, to the next star's
    // attack; those for speed and range repeat the current value.
    VIEW_CONTROL(ZUIProgress, m_pro_add0);
    VIEW_CONTROL(ZUIProgress, m_pro_add1);
    VIEW_CONTROL(ZUIText, m_txtAddValue0);
    VIEW_CONTROL(ZUIText, m_txtAddValue1);
    VIEW_CONTROL(ZUIProgress, m_pro1);
    VIEW_CONTROL(ZUIText, m_txtValue1);
    VIEW_CONTROL(ZUIProgress, m_pro0);
    VIEW_CONTROL(ZUIImage, m_zuiimage_9);
    VIEW_CONTROL(ZUIText, m_txtTowerCount);
    VIEW_CONTROL(ZUIButton, m_btnActive);
    VIEW_CONTROL(ZUIText, m_zuitext_17);
    VIEW_CONTROL(ZUIButton, m_btnUpStar);
    // Shown in place of m_btnUpStar when cards or supplies fall short; both are hidden if the
    // price row is missing.
    VIEW_CONTROL(ZUIText, m_txtShort);
    VIEW_CONTROL(ZUIText, m_txtMoneyCount);
    VIEW_CONTROL(ZUIText, m_txtProTower);
    VIEW_CONTROL(ZUIImage, m_zuiimage_19);
    VIEW_CONTROL(ZUIText, m_txtStarLevel);
    VIEW_CONTROL(ZUIProgress, m_proTower);
    VIEW_CONTROL(ZUIText, m_txtPro0);
    VIEW_CONTROL(ZUIText, m_txtPro2);
    VIEW_CONTROL(ZUIText, m_txtPro1);
    // A text control despite its prefix: it receives the tower's name.
    VIEW_CONTROL(ZUIText, m_imgTitle);
    VIEW_CONTROL(ZUIText, m_txtDesc);
    VIEW_CONTROL(ZUIImage, m_zuiimage_star0);
    VIEW_CONTROL(ZUIImage, m_zuiimage_star1);
    VIEW_CONTROL(ZUIImage, m_zuiimage_star3);
    VIEW_CONTROL(ZUIImage, m_zuiimage_star2);
    VIEW_CONTROL(ZUIImage, m_zuiimage_star4);
    VIEW_CONTROL(ZUIText, m_txtInfoNum0);
    VIEW_CONTROL(ZUIText, m_txtInfoNum2);
    VIEW_CONTROL(ZUIText, m_txtInfoNum1);
    VIEW_CONTROL(ZUIText, m_txtInfoNum3);
    VIEW_CONTROL(ZUIText, m_txtInfoNum4);
};

// Parameter: the owned tower's record, which its actions change in place.
class tower_star_wnd : public UIAbstract {
public:
    // Listens to OnItemChange from OnOpen until OnClose.
    void OnMoneyChangeed(int itemType, int id, int cfgId, int changed);

private:
    void OnInitComponent() override;
    void OnOpen() override;
    void OnClose() override;

    void Refresh();
    // Takes the prices of the pass that drew the button and checks them against current holdings
    // before paying.
    void StarUp(int cards, int supplies);
    void Activate();

    // Shared with whoever passed it, or with the save when no parameter came, so a raised star is
    // seen there too. Null when neither gives a record.
    std::shared_ptr<Save_TowerLevelInfo> m_Info;
    // Points to a table row that this window does not own; null makes OnOpen close the window.
    const t_towerBeanHF* m_Cfg = nullptr;
    v_tower_star_wnd m_View;
};

struct v_tower_star_up_wnd : v_base_wnd {
    VIEW_CONTROL(ZUIButton, m_btnClose);
    VIEW_CONTROL(ZUIImage, m_zuiimage_3);
    VIEW_CONTROL(ZUIImage, m_zuiimage_6);
    VIEW_CONTROL(ZUIText, m_txtStar);
    VIEW_CONTROL(ZUIImage, m_zuiimage_7);
    VIEW_CONTROL(ZUIText, m_txtAddValue2);
    VIEW_CONTROL(ZUIText, m_txtAddValue0);
    VIEW_CONTROL(ZUIText, m_txtValue0);
    VIEW_CONTROL(ZUIText, m_txtValue2);
    VIEW_CONTROL(ZUIText, m_txtAddValue1);
    VIEW_CONTROL(ZUIText, m_txtValue1);
    VIEW_CONTROL(ZUIRawImage, m_imgIcon);
    VIEW_CONTROL(ZUIText, m_zuitext_9);
    VIEW_CONTROL(ZUIText, m_imgTitle);
};

// Parameter: the record that has just gained a star.
class tower_star_up_wnd : public UIAbstract {
private:
    void OnInitComponent() override;
    void OnOpen() override;

    // The same record the star window holds, so m_Star is already the new star when OnOpen reads
    // it.
    std::shared_ptr<Save_TowerLevelInfo> m_Info;
    const t_towerBeanHF* m_Cfg = nullptr;
    v_tower_star_up_wnd m_View;
};

struct v_tower_master_wnd : v_base_wnd {
    // One mastery line: either m_active or m_gray is shown, by whether the line is reached, and
    // both texts carry the same words.
    struct v_master_line : v_base_wnd {
        VIEW_CONTROL(ZUIText, m_txtDesc0);
        VIEW_CONTROL(ZUIImage, m_active);
        VIEW_CONTROL(ZUIImage, m_gray);
        VIEW_CONTROL(ZUIText, m_txtDesc1);
    };

    VIEW_CONTROL(ZUIButton, m_btnClose);
    VIEW_CONTROL(ZUIImage, m_zuiimage_3);
    VIEW_CONTROL(ZUIImage, m_zuiimage_5);
    VIEW_CONTROL(UITransform, m_line_array);
};

// Parameter: the tower type, an int.
class tower_master_wnd : public UIAbstract {
private:
    void OnInitComponent() override;
    void OnOpen() override;

    v_tower_master_wnd m_View;
    // Found on the object of m_line_array at init; while it is null, OnOpen fills no lines.
    Handle<UIArray> m_Array;
};

} // namespace spire
