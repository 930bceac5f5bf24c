// A command line for game masters. It takes a command but runs none: the commands went with the online game.
#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "ui/windows/UIAbstract.h"

namespace spire {

class gm_wnd : public UIAbstract {
private:
    void OnInitComponent() override;
    void OnDestroy() override {}

    void OnClickExecute();
    void OnHide();

    Handle<InputField> m_txtCmd;
    Handle<Button> m_btnExecute;
    Handle<Button> m_btnHide;
    // Whether the command line and its button are shown.
    bool m_bHideWnd = true;
};

} // namespace spire
