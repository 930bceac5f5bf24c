// The procedure machine: start, login and game scene, of which one at a time is active and ticked once a frame.
#pragma once

#include "framework/events/EventHF.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace spire {

enum class LogicType : int32_t { eStart = 0, eLogin = 1, eScene = 2 };

class StartLogic;
class LoginLogic;
class CGamePro_Scene;

class GameLogic {
public:
    GameLogic() = default;
    GameLogic(const GameLogic&) = delete;
    GameLogic& operator=(const GameLogic&) = delete;
    virtual ~GameLogic() = default;

    virtual void Init() = 0;
    virtual void Tick() = 0;
    virtual void UnInit() = 0;

    // Builds the game-logic layer: the event hub, the window layers, the procedures, the idle network, the tables,
    // the language and tower growth. No procedure is active until the first `Update`.
    static void InitStaticMemeber();
    static void ReleaseStaticMember();
    // One logic step: the procedure switch and tick, then the network.
    static void Update();
    static void TickActive();

    // Takes effect at the start of the next logic step.
    static void SetNextProc(GameLogic* toActive) { s_ProcNext = toActive; }
    // Of the active procedure; nothing without one.
    static void SetProcedureStatus(int status);
    static int GetProcedureStatus();
    void SetStatus(int status) { m_Status = status; }
    int GetStatus() const { return m_Status; }
    LogicType GetProType() const { return m_ProType; }

    // Chosen at launch in place of the global setting.
    static inline std::optional<int> s_Language;

    static inline EventHF* s_Dispatcher = nullptr;
    // Made once, and reused at every switch.
    static std::unique_ptr<StartLogic> s_ProcStartApp;
    static std::unique_ptr<LoginLogic> s_ProcLogIn;
    static std::unique_ptr<CGamePro_Scene> s_ProcScene;
    static inline GameLogic* s_ActiveProcedure = nullptr;
    static inline GameLogic* s_ProcPrev = nullptr;
    static inline GameLogic* s_ProcNext = nullptr;

protected:
    LogicType m_ProType = LogicType::eStart;
    int m_Status = 0;
};

} // namespace spire
