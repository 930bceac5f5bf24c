// A game that has been entered, with an empty save and the stand-in server running.
#pragma once

#include "framework/save/SaveManager.h"
#include "player/web/WebServerRequest.h"
#include "server/GameServer.h"
#include "support/TablesTest.h"
#include "support/TestWebServer.h"

namespace spire {

class PlayerTest : public TablesTest {
protected:
    PlayerTest() { Enter(m_Server.Url()); }

    // A new run on the same save.
    void Enter(const std::string& serverUrl) {
        Patch("t_globalBean", Format("37,{0},0", serverUrl));
        LaunchWithTables().OrThrow();
        SaveManager::GetInstance().InitBattle(m_Save);
    }

    // Completes every request, and those that their callbacks start.
    static void Settle() {
        while (!WebServerRequest::IsIdle()) {
            WaitForHttp();
            WebServerRequest::Update();
        }
    }

    GameServer m_Server;
    const std::shared_ptr<save_all> m_Save = std::make_shared<save_all>();
};

} // namespace spire
