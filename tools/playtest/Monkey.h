// A careless player: taps, drags and swipes at random over whatever the screen shows, presses the back key, lets
// days pass and quits and relaunches the game, checking after every action that the save stays whole.
#pragma once

#include "playtest/Driver.h"

#include <iosfwd>

namespace spire {

struct MonkeyOptions {
    // Game minutes of play, over all launches; the days let pass are not counted.
    int minutes = 10;
    // The bot plays until this stage first, for a late save; 0 starts from a new save.
    int fromStage = 0;
};

// What is wrong with the game as it stands, a line a fault: a negative purse, a piece owned twice, a tower that
// stands where its record says otherwise. Empty when all is well.
std::vector<std::string> FaultsOfSave();

// Plays with `options.seed`, and prints what it did. A fault names the seed and the action, so that the same run
// played to that action meets it again. Ends by letting the bot fight a stage from what the monkey left.
Status RunMonkey(DriverOptions options, const MonkeyOptions& monkey, std::ostream& out);

} // namespace spire
