#include "playtest/Ear.h"
#include "playtest/Options.h"

#include "engine/audio/AudioOutput.h"

#include <gtest/gtest.h>

namespace spire {
namespace {

// A grown board in mid-fight, its music and every tower firing, heard through the loopback device: it is heard, and
// the limiter never has to hold a sample at full scale.
TEST(SoundTest, AFullBoardInMidFightIsHeardAndDoesNotClip) {
    NewGame game(false);
    game.script.RunLine("bot 30");
    game.script.RunLine("wait 8");

    const Loudness loudness = Measure(Hear(game.driver, 20), AudioOutput::kLoopbackRate);
    EXPECT_GT(loudness.rmsDb, -40);
    EXPECT_LT(loudness.peakDb, -3);
    EXPECT_EQ(loudness.atFullScale, 0);
}

} // namespace
} // namespace spire
