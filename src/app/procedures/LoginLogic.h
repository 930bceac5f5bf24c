// The login procedure: it opens the login window and waits; the window enters the game.
#pragma once

#include "app/procedures/GameLogic.h"
#include "ui/facade/IHost.h"

namespace spire {

struct LoginStatus {
    static constexpr int None = 0;
    static constexpr int EnterLoginScene = 1;
    static constexpr int EnteringLoginScene = 2;
    static constexpr int EnterLoginSceneOK = 3;
    static constexpr int EnterLoginSceneFailed = 4;
    static constexpr int WaitingForLoginScene = 5;
    static constexpr int Logining = 6;
    static constexpr int LoginRst_Ok = 7;
    static constexpr int LoginRst_Failed = 8;
    static constexpr int ConnectingWorldServer = 10;
    static constexpr int GoLobby = 13;
    static constexpr int ConnectBattleFail = 14;
    static constexpr int SelectBattle = 15;
    static constexpr int ConnectLobbyOK = 16;
};

class LoginLogic : public GameLogic {
public:
    void Init() override;
    void Tick() override;
    // Forgets the window without closing it: the game-scene procedure closes it once its loading screen is up.
    void UnInit() override { m_login_wnd.reset(); }

private:
    bool m_SceneLoaded = false;
    WindowPtr m_login_wnd;
};

} // namespace spire
