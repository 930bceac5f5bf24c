// The panel at the battle's right: the world skill's button with its charge, and the more menu's button with the
// mark of daily tasks and of the sign-in.
#pragma once

#include "config/rows/t_skillBean.h"
#include "ui/controls/ZUIControls.h"
#include "ui/windows/UIAbstract.h"

namespace spire {

struct v_battle_right_wnd : v_base_wnd {
    VIEW_CONTROL(ZUIButton, m_btnMore);
    VIEW_CONTROL(ZUIButton, m_btnActivity);
    VIEW_CONTROL(ZUIButton, m_btnSkill);
    VIEW_CONTROL(ZUIText, m_skill_fill_num);
    VIEW_CONTROL(ZUIImage, m_skill_fill);
    VIEW_CONTROL(ZUIRawImage, m_skill_icon);
    VIEW_CONTROL(ZUIImage, m_red);
};

// One instance; no parameters.
class battle_right_wnd : public UIAbstract {
public:
    battle_right_wnd() : UIAbstract(WindowLayer::Hold) {}

    // The open panel, or a new one.
    static std::shared_ptr<battle_right_wnd> GetInstanceAndCreate();
    void RefhreshRedPoint();

    void OnSkill();
    void OnUpdateSkill();
    void OnUpdateSkillBtn();

private:
    void OnInitComponent() override;
    void OnOpen() override;
    void OnClose() override;

    void OnClickMoreBtn();
    void OnChangeWorldSkill() { OnUpdateSkillBtn(); }
    void UpdateOpenFunc(int id);

    const t_skillBeanHF* m_SkillCfg = nullptr;
    v_battle_right_wnd m_View;
    int64_t m_SkillTimerId = 0;
    static inline std::weak_ptr<battle_right_wnd> instance;
};

} // namespace spire
