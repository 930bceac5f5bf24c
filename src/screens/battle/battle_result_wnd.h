// Victory or defeat, and what follows: the boss's box, the windows of new towers and of a new build position, and
// the restart on the next stage (or back to the elite stages).
#pragma once

#include "assets/sound/AudioManager.h"
#include "ui/controls/UIArray.h"
#include "ui/controls/ZUIControls.h"
#include "ui/windows/UIAbstract.h"

#include <climits>

namespace spire {

struct v_battle_result_wnd : v_base_wnd {
    VIEW_CONTROL(ZUIImage, m_battle_success);
    VIEW_CONTROL(ZUIImage, m_battle_failed);
};

// Parameters: "true" for a won stage, and the `BattleType`.
class battle_result_wnd : public UIAbstract {
public:
    battle_result_wnd() : UIAbstract(WindowLayer::Hold) {}

    static constexpr int kNoArea = INT_MIN;

    // The build position that the next stage opens and the save lacks; the last one listed wins.
    void SetNewActiveArea();
    // A second later the battle restarts on the stage that the result leads to, if it is still the same battle.
    static void BattleRestart(bool result);

private:
    void OnInitComponent() override;
    void OnOpen() override;

    void ShowResult(bool success, int battleType);
    void NormalChain(bool success);
    void EliteChain(bool success);

    v_battle_result_wnd m_View;
    int m_HasNewActiveArea = kNoArea;

    static inline int m_BattleFailCount = 0;
    static inline AudioManager::Sound m_BattleResultMusic;
};

} // namespace spire
