// The two build steps, each a popup of the growth window: the build level, and one more idle position. They share
// one implementation and differ in what `BuildStep` says.
#pragma once

#include "config/Items.h"
#include "config/rows/t_itemBean.h"
#include "framework/save/save_all.h"
#include "growth/TowerGrowUpManager.h"
#include "ui/controls/ZUIControls.h"
#include "ui/controls/ZUIProgress.h"
#include "ui/windows/UIAbstract.h"

namespace spire {

// The controls that both steps' views begin with.
struct v_tower_build_step : v_base_wnd {
    VIEW_CONTROL(ZUIImage, m_zuiimage_1);
    VIEW_CONTROL(ZUIImage, m_zuiimage_4);
    VIEW_CONTROL(ZUIRawImage, m_imgHead);
    VIEW_CONTROL(ZUIButton, m_btnClose);
    VIEW_CONTROL(ZUIImage, m_zuiimage_9);
    VIEW_CONTROL(ZUIText, m_txtTowerCount);
    VIEW_CONTROL(ZUIText, m_zuitext_17);
    VIEW_CONTROL(ZUIButton, m_btnUpStar);
    VIEW_CONTROL(ZUIText, m_txtShort);
    VIEW_CONTROL(ZUIText, m_txtMoneyCount);
    VIEW_CONTROL(ZUIText, m_txtProTower);
    VIEW_CONTROL(ZUIImage, m_zuiimage_19);
    VIEW_CONTROL(ZUIText, m_txtStarLevel);
    VIEW_CONTROL(ZUIProgress, m_proTower);
    VIEW_CONTROL(ZUIText, m_txtBuildLevel);
};

struct v_tower_build_level_wnd : v_tower_build_step {
    VIEW_CONTROL(ZUIImage, m_btnFull);
    VIEW_CONTROL(ZUIText, m_imgTitle);
};

// One more text, which says what a position is good for.
struct v_tower_build_pos_wnd : v_tower_build_step {
    VIEW_CONTROL(ZUIText, m_zuitext_1);
    VIEW_CONTROL(ZUIImage, m_btnFull);
    VIEW_CONTROL(ZUIText, m_imgTitle);
};

// What sets the two steps apart.
struct BuildStep {
    const char* m_AnalyticsName;
    int m_Material;
    ItemType m_MaterialKind;
    int m_AtCapText, m_AtCapTip, m_RaisedTip;
    // The value that a step raises, in the research record.
    int Save_TowerResearch::*m_Value;
    // The tutorial's step on the button that raises it; 0 for none.
    int m_GuideStep = 0;
};

// No parameters. `View` is one of the two views above.
template <class View>
class tower_build_wnd : public UIAbstract {
public:
    // Refreshes the whole window on any change of the bag.
    void OnMoneyChangeed(int type, int id, int cfgId, int changed);

protected:
    explicit tower_build_wnd(const BuildStep& step) : m_Step(step) {}

    // Whether no further step can be taken.
    virtual bool AtCap() const = 0;
    virtual BuildStepCost Cost() const = 0;
    // The explanation below the value.
    virtual void ShowEffect() = 0;
    // What follows a paid step.
    virtual void AfterStep() = 0;

    Save_TowerResearch* m_Info = nullptr;
    const t_itemBeanHF* m_Cfg = nullptr;
    View m_View;

private:
    void OnInitComponent() override;
    void OnOpen() override;
    void OnClose() override;

    void Step(int need, int price);

    const BuildStep& m_Step;
};

class tower_build_level_wnd final : public tower_build_wnd<v_tower_build_level_wnd> {
public:
    tower_build_level_wnd();

private:
    bool AtCap() const override;
    BuildStepCost Cost() const override;
    void ShowEffect() override;
    void AfterStep() override;
};

class tower_build_pos_wnd final : public tower_build_wnd<v_tower_build_pos_wnd> {
public:
    tower_build_pos_wnd();

private:
    bool AtCap() const override;
    BuildStepCost Cost() const override;
    void ShowEffect() override;
    void AfterStep() override;
};

} // namespace spire
