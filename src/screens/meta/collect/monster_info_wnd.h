// The details of one met monster: its picture, name, health, size, speed and description.
#pragma once

#include "ui/controls/ZUIControls.h"
#include "ui/windows/UIAbstract.h"

namespace spire {

struct v_monster_info_wnd : v_base_wnd {
    VIEW_CONTROL(ZUIButton, m_close_btn);
    VIEW_CONTROL(ZUIImage, m_mask);
    VIEW_CONTROL(ZUIText, m_ziyu_text);
    VIEW_CONTROL(ZUIText, m_desc);
    VIEW_CONTROL(ZUIText, m_speed);
    VIEW_CONTROL(ZUIText, m_shape);
    VIEW_CONTROL(ZUIText, m_hp);
    VIEW_CONTROL(ZUIRawImage, m_monster_icon);
    VIEW_CONTROL(ZUIText, m_name);
    VIEW_CONTROL(ZUIImage, m_boss_icon);
};

// Parameter: [monster id].
class monster_info_wnd : public UIAbstract {
private:
    void OnInitComponent() override;
    void OnOpen() override;

    v_monster_info_wnd m_View;
};

} // namespace spire
