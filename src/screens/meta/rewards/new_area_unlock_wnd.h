// Announces a newly usable build position: its picture flies onto the map, and the position opens.
#pragma once

#include "ui/controls/UIArray.h"
#include "ui/controls/ZUIControls.h"
#include "ui/windows/UIAbstract.h"

namespace spire {

class PlacementArea;

struct v_new_area_unlock_wnd : v_base_wnd {
    VIEW_CONTROL(ZUIText, m_msg);
    VIEW_CONTROL(ZUIButton, m_btnOk);
    VIEW_CONTROL(ZUIImage, m_icon);
    VIEW_CONTROL(ZUIImage, m_zuiimage_6);
    VIEW_CONTROL(ZUIText, m_zuitext_7);
    VIEW_CONTROL(UITransform, m_other);
    VIEW_CONTROL(UITransform, m_end);
};

// Parameters: the action after the close, and the build position's id.
class new_area_unlock_wnd : public UIAbstract {
public:
    new_area_unlock_wnd() : UIAbstract(WindowLayer::Hold) {}

    void OnFly();

private:
    void OnInitComponent() override;
    void OnOpen() override;
    void OnClose() override;

    void Land();

    v_new_area_unlock_wnd m_View;
    Action m_OnCloseCall;
    Handle<PlacementArea> m_Area;
};

// Parameters: the tower's configuration id, and the action after the close, which then resumes the battle itself.
struct v_new_tower_unlock_wnd : v_base_wnd {
    VIEW_CONTROL(ZUIText, m_msg);
    VIEW_CONTROL(ZUIButton, m_btnOk);
    VIEW_CONTROL(ZUIImage, m_zuiimage_6);
    VIEW_CONTROL(ZUIText, m_zuitext_7);
    VIEW_CONTROL(ZUIRawImage, m_imgIcon);
    VIEW_CONTROL(ZUIText, m_txtName);
};

class new_tower_unlock_wnd : public UIAbstract {
public:
    new_tower_unlock_wnd() : UIAbstract(WindowLayer::Hold) {}

private:
    void OnInitComponent() override;
    void OnOpen() override;
    void OnClose() override;

    v_new_tower_unlock_wnd m_View;
    Action m_OnCloseCall;
};

} // namespace spire
