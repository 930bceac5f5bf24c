// A busy text whose dots count the half-seconds of a wait. Nothing in the game opens it.
#pragma once

#include "engine/ui/graphics/Text.h"
#include "ui/windows/UIAbstract.h"

namespace spire {

class busy_wnd : public UIAbstract {
public:
    // Adds `dt` milliseconds: from half a second on, one dot for every half-second, up to three, and then again.
    void UpdateText(int dt);

    Handle<Text> m_txttips;
    std::string m_strBusyTips;
    int m_PastTime = 0;
    std::string m_Dot;

private:
    void OnInitComponent() override;
};

} // namespace spire
