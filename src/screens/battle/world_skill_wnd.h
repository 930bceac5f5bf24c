// The choice of the active world skill, and the effect that plays over the screen when one is cast.
#pragma once

#include "framework/save/save_all.h"
#include "ui/controls/UIArray.h"
#include "ui/controls/ZUIControls.h"
#include "ui/controls/ZUIProgress.h"
#include "ui/windows/UIAbstract.h"

namespace spire {

struct v_world_skill_wnd : v_base_wnd {
    struct v_skill : v_base_wnd {
        VIEW_CONTROL(ZUIImage, m_skill_level_bg);
        VIEW_CONTROL(ZUIRawImage, m_skill_icon);
        VIEW_CONTROL(ZUIText, m_skill_name);
        VIEW_CONTROL(ZUIImage, m_skill_count_img);
        VIEW_CONTROL(ZUIText, m_skill_count);
        VIEW_CONTROL(ZUIText, m_skill_desc);
        VIEW_CONTROL(ZUIText, m_skill_eff1);
        VIEW_CONTROL(UITransform, m_skill_up);
        VIEW_CONTROL(ZUIImage, m_zuiimage_4);
        VIEW_CONTROL(ZUIButton, m_btnChoose);
        VIEW_CONTROL(ZUIText, m_skill_level);
        VIEW_CONTROL(ZUIText, m_skill_eff2);
        VIEW_CONTROL(ZUIImage, m_zuiimage_6);
        VIEW_CONTROL(ZUIImage, m_zuiimage_8);
        VIEW_CONTROL(ZUIProgress, m_zuiimage_3);
    };

    VIEW_CONTROL(UIArray, m_Content);
    VIEW_CONTROL(ZUIButton, m_btnClose);
    VIEW_CONTROL(ZUIImage, m_zuiimage_5);
    VIEW_CONTROL(ZUIImage, m_zuiimage_4);
    VIEW_CONTROL(ZUIImage, m_zuiimage_5_new1);
};

// No parameters. The battle waits while it is open.
class world_skill_wnd : public UIAbstract {
public:
    void UpdateList(const SaveList<Save_WorldSkillData>& datas, int active);
    void OnCloseWindow() { Close(); }

private:
    void OnInitComponent() override;
    void OnOpen() override;
    void OnClose() override;

    void Choose(int skillId);

    std::vector<v_world_skill_wnd::v_skill> m_SkillCells;
    v_world_skill_wnd m_View;
};

struct v_battle_skill_eff_wnd : v_base_wnd {
    VIEW_CONTROL(UITransform, m_ui_skill_slot);
};

// Parameter: the effect's bundle. It closes itself when the effect has played.
class battle_skill_eff_wnd : public UIAbstract {
public:
    battle_skill_eff_wnd() : UIAbstract(WindowLayer::Effect) {}

private:
    void OnInitComponent() override;
    void OnOpen() override;
    void OnClose() override;

    void OnEffect(const struct ResData& data);

    v_battle_skill_eff_wnd m_View;
    ABRequestPtr m_AbId;
    Handle<SceneObject> m_Eff;
};

} // namespace spire
