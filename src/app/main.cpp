/*
 * Parses the command line into the options, then builds the game, loads its first scene, runs the
 * engine and returns the outcome.
 */
#include "app/Game.h"
#include "engine/platform/CommandLine.h"

int main(int argc, char** argv) {
    using namespace spire;

    GameOptions options;
    CommandLine commandLine("spirefold", "Spirefold: buy towers, merge them, and hold the road.");
    options.AddTo(commandLine);
    return commandLine.Run(argc, argv, [&] {
        Game game(options);
        game.Launch();
        game.GetEngine().Run();
        return Application::Outcome();
    });
}
