/*
 * Checks that preferences survive a relaunch with their kind, and that a damaged file is put aside
 * instead of lost.
 */
#include "engine/io/Preferences.h"

#include "support/EngineTest.h"

namespace spire {
namespace {

using PreferencesTest = EngineTest;

TEST_F(PreferencesTest, LastFromRunToRunAndKeepTheirKind) {
    Preferences::SetInt("volume", 0);
    Preferences::SetString("name", "塔\n\"");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    Relaunch();
    // A stored 0 is not taken for a missing key. A value of the other kind is, and gives the
    // default.
    EXPECT_EQ(Preferences::GetInt("volume", 7), 0);
    EXPECT_EQ(Preferences::GetString("name"), "塔\n\"");
    EXPECT_EQ(Preferences::GetInt("name", 7), 7);
    EXPECT_EQ(Preferences::GetString("volume", "none"), "none");
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(PreferencesTest, ADamagedFileIsNamedAndKept) {
    const std::string path = m_Data.Write("preferences.json", "{\"volume\":");
    // Even a write meets the damaged file first: that is reported and kept under another name, and
    // the 3 is still saved.
    Preferences::SetInt("volume", 3);
    EXPECT_THAT(m_Log.Errors(), testing::ElementsAre(testing::HasSubstr(path)));
    EXPECT_EQ(m_Data.Read("preferences.json.unreadable"), "{\"volume\":");
    Relaunch();
    EXPECT_EQ(Preferences::GetInt("volume"), 3);
}

} // namespace
} // namespace spire
