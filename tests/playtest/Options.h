// What the playtest tests launch with: their own data folder, the baked content, a fixed wall clock, no tutorial.
#pragma once

#include "playtest/Driver.h"
#include "support/Paths.h"

namespace spire {

inline DriverOptions WithoutTutorial(const TempFolder& data) {
    DriverOptions options;
    options.game.dataFolder = data.Path();
    options.game.assetsFolder = AssetsFolder();
    options.game.tutorial = false;
    options.now = 1798500000;
    return options;
}

} // namespace spire
