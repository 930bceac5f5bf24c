/*
 * Reads the command line into one set of options and hands them to the chosen mode. The callback
 * given to the command line does the work: it checks that the arguments fit together, completes
 * the options, then starts a run. Monkey mode gets the options themselves, while the other modes
 * share one driver and a script on top of it. The options must be complete before the driver is
 * built from them.
 */
#include "engine/io/Files.h"
#include "engine/platform/CommandLine.h"
#include "playtest/Bench.h"
#include "playtest/Gallery.h"
#include "playtest/Monkey.h"
#include "playtest/Script.h"

#include <iostream>

int main(int argc, char** argv) {
    using namespace spire;

    DriverOptions options;
    std::string mode;
    CommandLine commandLine("playtest", "Plays Spirefold without a display, by the commands on standard input:\n\n" +
                                            Script::Usage());
    std::string folder;
    commandLine.Option(
        "mode", mode,
        "\"preview\" starts with an empty scene in place of the game; \"gallery\" takes a picture of "
        "every window into FOLDER, and fails when one of them is faulty; \"bench\" measures the heaviest scene; "
        "\"monkey\" plays at random and fails when the save goes wrong; \"windows\" opens and closes windows "
        "--openings times and fails when memory or live objects grow");
    commandLine.Option("FOLDER", folder, "Where \"gallery\" puts its pictures");
    options.game.AddTo(commandLine);
    commandLine.Option("--seed", options.seed, "Of the random numbers");
    commandLine.Option("--fps", options.fps, "Frames in a second of the virtual clock", 1, 1000);
    commandLine.Option("--now", options.now, "The wall clock at launch, in seconds since 1970");
    // The bounds are 12 hours west and 14 hours east, so UTC+5:30 is given as 330.
    commandLine.Option("--utc-offset", options.utcOffsetMinutes, "Minutes east of UTC of the local time zone", -720,
                       840);
    std::string webServer;
    commandLine.Option("--web-server", webServer,
                       "The address of the web server, in place of global setting 37; without it, none");
    MonkeyOptions monkey;
    commandLine.Option("--minutes", monkey.minutes, "For \"monkey\": game minutes of play", 1);
    commandLine.Option("--from-stage", monkey.fromStage, "For \"monkey\": the stage that the bot plays to first", 0,
                       1000);
    int openings = 1000;
    commandLine.Option("--openings", openings, "For \"windows\": how many windows to open and close", 1);
    bool noTutorial = false;
    commandLine.Flag("--no-tutorial", noTutorial, "Play without the tutorial");

    return commandLine.Run(argc, argv, [&]() -> Status {
        // No mode at all is valid too: it launches the game and follows standard input.
        if (!mode.empty() && mode != "preview" && mode != "gallery" && mode != "bench" && mode != "monkey" &&
            mode != "windows")
            return Failure("there is no mode \"{0}\"", mode);
        // True when just one of the two holds. Gallery without a folder gives true != false and
        // fails, and so does a folder without gallery, as false != true.
        if ((mode == "gallery") != !folder.empty())
            return Failure(mode == "gallery" ? "gallery needs a FOLDER" : "only gallery takes a FOLDER");
        options.launch = mode != "preview";
        // The measured scene and the pictures of windows are taken with no lesson over them.
        options.game.tutorial = !noTutorial && mode != "bench" && mode != "gallery" && mode != "windows";
        options.game.webServer = webServer;
        // A test run must never play on the user's own save by accident.
        const Files::TempFolder scratch;
        // A folder that is already set stays. The scratch folder is declared before the driver, so
        // it is destroyed after it.
        if (options.game.dataFolder.empty())
            options.game.dataFolder = scratch.Path();

        if (mode == "monkey")
            return RunMonkey(options, monkey, std::cout);
        Driver driver(options);
        Script script(driver, std::cout);
        if (mode == "bench")
            return RunBench(script, std::cout);
        if (mode == "windows")
            return RunWindowCycle(script, openings, std::cout);
        // With no mode, and with preview, the commands come from standard input.
        return mode == "gallery" ? RunGallery(script, folder) : script.RunAll(std::cin);
    });
}
