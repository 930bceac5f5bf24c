// The rename window: the server checks the new name, and the profile keeps it once the server agrees.
#pragma once

#include "engine/ui/controls/InputField.h"
#include "ui/controls/ZUIControls.h"
#include "ui/windows/UIAbstract.h"

namespace spire {

class rank_wnd;

struct v_change_name_wnd : v_base_wnd {
    VIEW_CONTROL(ZUIButton, m_close_btn);
    VIEW_CONTROL(InputField, m_input);
    VIEW_CONTROL(ZUIText, m_zuitext_4);
    VIEW_CONTROL(ZUIButton, m_btn);
    VIEW_CONTROL(ZUIImage, m_mask);
    VIEW_CONTROL(ZUIImage, m_zuiimage_2);
    VIEW_CONTROL(ZUIImage, m_zuiimage_3);
};

// Parameter: [the `rank_wnd` that opened it].
class change_name_wnd : public UIAbstract {
private:
    void OnInitComponent() override;
    void OnOpen() override;
    void OnDestroy() override;

    void OnCloseWnd();
    void OnChangeName();

    v_change_name_wnd m_View;
    std::weak_ptr<rank_wnd> m_ranWnd;
};

} // namespace spire
