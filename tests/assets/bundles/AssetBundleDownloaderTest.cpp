/*
 * Checks which server answers make the bundle downloader ask again, and how long it waits in
 * between. Each test scripts the answers of a local web server, downloads one bundle through the
 * fixture, and then compares the result with the requests and warnings recorded.
 */
#include "assets/bundles/AssetBundleDownloader.h"
#include "engine/io/BundleFile.h"
#include "support/EngineTest.h"
#include "support/TestWebServer.h"

namespace spire::AssetBundles {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AssetBundleDownloaderTest : public EngineTest {
protected:
    // Waits for the bundle, which is null when none came.
    std::shared_ptr<Bundle> Download(const std::string& name) {
        const auto downloader = std::make_shared<AssetBundleDownloader>(m_Server.Url(), m_Data.Path("writable"));
        // The optional tells "not answered yet" from "answered with null", which is how a failed
        // download completes.
        std::optional<std::shared_ptr<Bundle>> arrived;
        downloader->Handle({.BundleName = name, .OnComplete = [&](const auto& bundle) { arrived = bundle; }});
        EXPECT_TRUE(StepUntil([&] { return arrived.has_value(); }));
        return arrived.value_or(nullptr);
    }

    TestWebServer m_Server;
    const std::string m_Bundle = BundleFile{"b", {}, {{"b.template", "<node/>"}}}.Pack();
};

TEST_F(AssetBundleDownloaderTest, ABusyServerIsAskedThreeTimesMoreASecondApart) {
    m_Server.ServeInTurn("/b.jpg", {{"busy", 503}, {"busy", 503}, {"busy", 503}, {m_Bundle}});
    const double start = m_Clock.Real();
    EXPECT_NE(Download("b.jpg"), nullptr);
    // Three pauses of one second lie between the four requests.
    EXPECT_GE(m_Clock.Real() - start, 3);
    EXPECT_EQ(m_Server.Requests().size(), 4u);
    EXPECT_THAT(m_Log.Warnings(), ElementsAre(Format("Retrying [{0}] in [1] seconds...", m_Server.Url("/b.jpg")),
                                              testing::_, testing::_));

    // The fourth time is the last.
    m_Server.Serve("/c.jpg", {"busy", 503});
    EXPECT_EQ(Download("c.jpg"), nullptr);
    // The count covers the whole test: four requests for "b.jpg" and four for "c.jpg".
    EXPECT_EQ(m_Server.Requests().size(), 8u);
}

TEST_F(AssetBundleDownloaderTest, AnyOtherAnswerIsTakenAsItIs) {
    m_Server.Serve("/d.jpg", {"gone", 404});
    EXPECT_EQ(Download("d.jpg"), nullptr);
    // A 404 is final: one request, no pause and no warning.
    EXPECT_EQ(m_Server.Requests().size(), 1u);
    EXPECT_THAT(m_Log.Warnings(), IsEmpty());
}

} // namespace
} // namespace spire::AssetBundles
