// The game-scene procedure: it takes the game from the loading screen into the battle, and answers the battle's
// scene commands with the windows they call for.
#pragma once

#include "app/procedures/GameLogic.h"
#include "ui/facade/IHost.h"

#include <string>

namespace spire {

class CGamePro_Scene : public GameLogic {
public:
    struct SceneStatus {
        static constexpr int None = 0;
        static constexpr int StartBattleLogic = 1;
        static constexpr int SceneLoop = 2;
        static constexpr int Login = 3;
    };

    void Init() override;
    void Tick() override;
    void UnInit() override;

    // Always empty.
    std::string OnSceneEvent(const std::string& func, const std::string& data);
    // The group is not read: the answer is the same for every group.
    bool IsGuideGroup(int group);

    void GameChangeMap_Normal();
    void GameChangeMap_Elite();
    void OnLogin();

    // From the moment the loading screen has gone after the map was ready.
    bool HasEnteredBattle() const { return m_EnteredBattle; }
    bool HasOutLineAward() const { return m_HasOutLineAward; }
    int64_t GetOutLineTime() const { return m_OutLineTime; }

private:
    void EnterBattle();
    void OpenBattleWindows();
    void OpenStartBanner();
    void ChangeMap(int battleType);

    WindowPtr m_BattleMainWnd;
    bool m_HasOutLineAward = false;
    int64_t m_OutLineTime = 0;
    WindowPtr m_StageWnd;
    WindowPtr m_RightWnd;
    bool m_EnteredBattle = false;
};

} // namespace spire
