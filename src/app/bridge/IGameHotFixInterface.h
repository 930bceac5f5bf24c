// The game-logic layer as the host sees it: five calls, whatever builds the layer behind them.
#pragma once

#include "ui/facade/IHost.h"

namespace spire {

class IGameHotFixInterface {
public:
    IGameHotFixInterface() = default;
    IGameHotFixInterface(const IGameHotFixInterface&) = delete;
    IGameHotFixInterface& operator=(const IGameHotFixInterface&) = delete;
    virtual ~IGameHotFixInterface() = default;

    virtual void Start() = 0;
    virtual void Update() = 0;
    virtual void OnDestroy() = 0;
    virtual void OnApplicationQuit() = 0;
    // A string command. An unknown one does nothing and gives an empty value.
    virtual std::any OnMono2GameDll(const std::string& func, const Params& data) = 0;
};

} // namespace spire
