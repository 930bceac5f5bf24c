// The banner that announces a newly unlocked feature, and the question whether a feature is open.
#pragma once

#include "framework/save/FuncId.h"
#include "ui/controls/UIArray.h"
#include "ui/windows/UIAbstract.h"

namespace spire {

struct v_func_open_wnd : v_base_wnd {
    // One banner per feature: that of feature id at child id - 1.
    VIEW_CONTROL(UITransform, m_func_array);
};

// Parameters: the feature id and the action that follows the banner (may be empty).
class func_open_wnd : public UIAbstract {
public:
    func_open_wnd() : UIAbstract(WindowLayer::Loading) {}

    // Whether the running battle's save holds the feature as open; false without a battle.
    static bool IsOpenFunc(FuncId funcId);
    // For a feature 1 to 11 that is not open yet, shows its banner, which opens it and then runs `finishCall`; true
    // then. Feature 11 also grants the special tower when the player lacks it, open or not.
    static bool TestOpenFunc(int funcId, Action finishCall);

private:
    void OnInitComponent() override;
    void OnOpen() override;
    void OnClose() override;

    void Finish(int funcId, Action finishCall);

    v_func_open_wnd m_View;
};

} // namespace spire
