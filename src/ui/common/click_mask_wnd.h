// A mask that closes what lies under it, newest first, one tap at a time. Nothing in the game opens it.
#pragma once

#include "engine/ui/controls/Button.h"
#include "ui/windows/UIAbstract.h"

#include <functional>
#include <vector>

namespace spire {

class click_mask_wnd : public UIAbstract {
public:
    using ClickCloseFuncPtr = std::function<void()>;

    void AddMask(ClickCloseFuncPtr func) { m_MaskUIList.push_back(std::move(func)); }

    std::vector<ClickCloseFuncPtr> m_MaskUIList;
    Handle<Button> m_BtnMask;

private:
    void OnInitComponent() override;
    // Runs and drops the newest close call; with none left the mask closes.
    void OnClickMask();
};

} // namespace spire
