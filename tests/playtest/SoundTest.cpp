#include "playtest/Ear.h"
#include "playtest/Options.h"
#include "playtest/Script.h"

#include "engine/audio/AudioOutput.h"

#include <gtest/gtest.h>

#include <sstream>

namespace spire {
namespace {

// A grown board in mid-fight, its music and every tower firing, heard through the loopback device: it is heard, and
// the limiter never has to hold a sample at full scale.
TEST(SoundTest, AFullBoardInMidFightIsHeardAndDoesNotClip) {
    TempFolder data;
    Driver driver(WithoutTutorial(data));
    std::ostringstream out;
    Script script(driver, out);
    for (const std::string_view line : {"enter", "bot 30", "wait 8"})
        script.RunLine(line);

    const Loudness loudness = Measure(Hear(driver, 20), AudioOutput::kLoopbackRate);
    EXPECT_GT(loudness.rmsDb, -40);
    EXPECT_LT(loudness.peakDb, -3);
    EXPECT_EQ(loudness.atFullScale, 0);
}

} // namespace
} // namespace spire
