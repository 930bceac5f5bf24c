// One run of Spirefold: the engine, set up for this game.
#pragma once

#include "engine/Engine.h"

namespace spire {

class CommandLine;

struct GameOptions {
    // Empty for the user's own.
    std::string dataFolder;
    // Empty for "../assets" from the program.
    std::string assetsFolder;
    // The rest of it is filled in by the game.
    EngineOptions engine;
    // In place of global setting 45: 0 Chinese, 1 English, 2 Japanese, 3 Korean.
    std::optional<int64_t> language;
    // In place of global setting 37, the web server's address; empty plays without one.
    std::optional<std::string> webServer;
    bool tutorial = true;

    // The options that every program that runs the game takes.
    void AddTo(CommandLine& commandLine);
};

class Game {
public:
    // Throws a `Failure` when the game cannot run here.
    explicit Game(const GameOptions& options);

    // Loads the first scene, from which everything else follows.
    void Launch();

    Engine& GetEngine() { return m_Engine; }

private:
    Engine m_Engine;
    GameOptions m_Options;
};

} // namespace spire
