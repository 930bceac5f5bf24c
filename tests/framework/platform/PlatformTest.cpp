/*
 * Checks the helpers that depend on the host: folders, clock, layers and calls to the native side.
 * A case that needs another platform, folder or bridge changes m_Options and relaunches, since the
 * engine takes these up at launch.
 */
#include "framework/platform/CallPlatform.h"
#include "framework/platform/MonoTool.h"
#include "support/EngineTest.h"

namespace spire {
namespace {

using PlatformTest = EngineTest;

TEST_F(PlatformTest, EachPlatformHasItsFolders) {
    // "D" and "A" stand for the data and application folders, so the expected strings show exactly
    // what is added around them.
    const struct {
        PlatformKind platform;
        const char *persistent, *bundles, *shippedAddress;
    } cases[] = {
        {PlatformKind::DesktopPlayer, "D/windows/", "A/windows/", "file://A/windows/"},
        {PlatformKind::Android, "D/android/", "jar:file://A!/assets/android/", "jar:file://A!/assets/android/"},
        {PlatformKind::IOS, "D/ios/", "A/ios/", "file://A/ios/"},
        {PlatformKind::MacEditor, "D/android/", "A/../../build/assets/android/",
         "file://A/../../build/assets/android/"},
        {PlatformKind::Other, "", "", ""},
    };
    for (const auto& each : cases) {
        m_Options.application = {each.platform, "D", "A"};
        Relaunch();
        EXPECT_EQ(MonoTool::GetPersistentPath(), each.persistent);
        EXPECT_EQ(MonoTool::GeDataPathHeader() + MonoTool::GetDataPath(), each.bundles);
        EXPECT_EQ(MonoTool::GetWWWDataPathHeader() + MonoTool::GetDataPath(), each.shippedAddress);
    }
}

TEST_F(PlatformTest, StampsRoundToEvenAndDaysEndAtLocalMidnight) {
    m_Clock.SetUtc(100.5);
    // Both times lie halfway between two seconds: 100.5 goes down to 100 and 101.5 up to 102, each
    // to the even neighbour.
    EXPECT_EQ(MonoTool::GetTimeStamp(), 100);
    m_Clock.SetUtc(101.5);
    EXPECT_EQ(MonoTool::GetTimeStamp(), 102);

    // 16:00 UTC is midnight eight hours further east, so the local day runs from this second to
    // 86399 seconds after it.
    const int64_t midnight = 16 * 3600;
    m_Clock.SetUtcOffset(8 * 3600);
    m_Clock.SetUtc(midnight + 1);
    EXPECT_FALSE(MonoTool::IsSameDay(midnight - 1));
    EXPECT_TRUE(MonoTool::IsSameDay(midnight + 86399));
    // Adding the offset of 28800 seconds to this stamp would not fit 64 bits, yet the answer must
    // still be no.
    EXPECT_FALSE(MonoTool::IsSameDay(INT64_MAX));
    // The units differ by direction: ticks of 100 nanoseconds go in and milliseconds come out.
    // 57600 seconds enter as 576000000000 and return as 57600000.
    EXPECT_EQ(MonoTool::DateTimeToStamp(MonoTool::StampToDateTime(midnight * 10'000'000)), midnight * 1000);
}

TEST_F(PlatformTest, SetLayerLeavesInactiveChildrenAlone) {
    SceneObject& root = Scene::Create("root");
    SceneObject& shown = Scene::Create("shown", &root);
    SceneObject& hidden = Scene::Create("hidden", &root);
    hidden.SetActive(false);
    MonoTool::SetLayer(&root, true, 5);
    EXPECT_EQ(shown.Layer(), 5);
    EXPECT_EQ(hidden.Layer(), 0);
}

TEST_F(PlatformTest, OnlyAndroidCallsItsNativeSideAndAFailureIsAnEmptyAnswer) {
    m_Options.application.nativeBridge = [](auto, auto method, auto argument) -> Result<std::optional<std::string>> {
        // The method is checked before the argument is read, because "DiskSize" is called without
        // one.
        if (method != "Push")
            return Failure("no such method");
        return std::optional(std::string(*argument));
    };
    Relaunch();
    // Off Android the bridge is not asked: "Push" would have echoed its argument, and "DiskSize"
    // has a fixed answer.
    EXPECT_EQ(CallPlatform::callFunc("Push", "hello"), "");
    EXPECT_EQ(CallPlatform::callFunc("DiskSize"), "524288000");

    m_Options.application.platform = PlatformKind::Android;
    Relaunch();
    EXPECT_EQ(CallPlatform::callFunc("Push", "hello"), "hello");
    // On Android the fixed answer no longer applies, so a failed call gives an empty string and a
    // single warning that ends in the bridge's message.
    EXPECT_EQ(CallPlatform::callFunc("DiskSize"), "");
    EXPECT_THAT(m_Log.Warnings(), testing::ElementsAre(testing::EndsWith("该代码no such method")));
}

} // namespace
} // namespace spire
