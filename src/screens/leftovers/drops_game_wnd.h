// A notice of the online game with a button to log in, which does nothing now that there is nothing to log in to.
// Nothing opens it.
#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "ui/windows/UIAbstract.h"

namespace spire {

class drops_game_wnd : public UIAbstract {
private:
    void OnInitComponent() override;
    void OnDestroy() override {}

    void OnClickLogin() {}

    Handle<Text> m_lbtips;
    Handle<Button> m_btnLogin;
};

} // namespace spire
