// The loading screen, shown while a battle's map is built.
#pragma once

#include "engine/core/Statics.h"
#include "engine/ui/controls/Slider.h"
#include "ui/controls/ZUIControls.h"
#include "ui/windows/UIAbstract.h"

namespace spire {

struct v_loading_wnd : v_base_wnd {
    // The bar and the caption move by themselves.
    VIEW_CONTROL(Slider, m_Slider);
    VIEW_CONTROL(Text, m_txtinfo);
    VIEW_CONTROL(ZUIText, m_loadtip);
    VIEW_CONTROL(Text, m_txttips);
};

// At most one is open at a time; it stays from `OpenLoading` to the end of the delay of `CloseLoading`.
class loading_wnd : public UIAbstract {
public:
    loading_wnd() : UIAbstract(WindowLayer::Loading) {}

    // Opens the loading screen unless it is open already. `afterCall` runs once the screen has next opened, in
    // place of any call given before.
    static void OpenLoading(Action afterCall);
    // Closes it after `delayTime` milliseconds, but no sooner than a second, and then runs `delayCall`, in place of
    // any given before. When the time is up and no loading screen is open, nothing happens and the call waits.
    static void CloseLoading(int delayTime, Action delayCall);
    static const std::shared_ptr<loading_wnd>& GetLoadingWnd() { return m_loading_wnd; }

private:
    void OnInitComponent() override;
    void OnOpen() override;

    static void CloseAfterDelay();

    static inline Action m_AfterLoadCall;
    static inline Action m_DelayCall;
    static inline std::shared_ptr<loading_wnd> m_loading_wnd;
    static const ResetAfterRun s_Reset;

    v_loading_wnd m_Wnd;
    Handle<Text> m_txtInfo;
    Handle<Text> m_lbTips;
};

} // namespace spire
