// What the playtest tests launch with: their own data folder, the baked content, a fixed wall clock, no tutorial;
// and a game so launched.
#pragma once

#include "playtest/Driver.h"
#include "playtest/Script.h"
#include "support/Paths.h"

#include <sstream>

namespace spire {

inline DriverOptions WithoutTutorial(const TempFolder& data) {
    DriverOptions options;
    options.game.dataFolder = data.Path();
    options.game.assetsFolder = AssetsFolder();
    options.game.tutorial = false;
    options.now = 1798500000;
    return options;
}

// A new save, launched and past the login, with the tutorial or without.
struct NewGame {
    explicit NewGame(bool tutorial) : driver(Options(data, tutorial)), script(driver, out) { script.RunLine("enter"); }

    static DriverOptions Options(const TempFolder& data, bool tutorial) {
        DriverOptions options = WithoutTutorial(data);
        options.game.tutorial = tutorial;
        return options;
    }

    TempFolder data;
    Driver driver;
    std::ostringstream out;
    Script script;
};

} // namespace spire
