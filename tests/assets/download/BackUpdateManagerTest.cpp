/*
 * Checks the background updater: which listed files it fetches, in which order, and what it
 * records and places on disk. Start builds the file list, serves the contents, sets the address
 * and folder, and begins the download; the tests then step frames until the manager says it has
 * finished. Results are read from the server's request log, the record file and the data folder.
 */
#include "assets/download/BackUpdateManager.h"

#include "engine/io/Md5.h"
#include "support/EngineTest.h"
#include "support/TestWebServer.h"

namespace spire {
namespace {

constexpr std::string_view kFolder = "codeconfig/zeb_www_zeb/";

std::string Upper(std::string text) {
    std::ranges::transform(text, text.begin(), [](char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

class BackUpdateManagerTest : public EngineTest {
protected:
    // Each file is listed with `listed` as its bytes; the server answers with `served`.
    struct File {
        std::string name, listed, served;
    };

    BackUpdateManager& Start(const std::vector<File>& files, std::string_view recorded = "") {
        BackUpdateManager& back = Scene::Create("game").AddComponent<BackUpdateManager>();
        for (const auto& [name, listed, served] : files) {
            const std::string path = std::string(kFolder) + name;
            // The entry carries the hash and size of `listed`, so a different `served` plays a
            // server that sends the wrong content.
            back.m_BackServerFileListInfo.GetFileList().emplace(
                path, PatchFileInfo{path, Md5(listed), static_cast<int64_t>(listed.size())});
            m_Web.Serve(Format("/patch/3/{0}", path), {served});
        }
        back.m_BackLocalFileListInfo.ReadFileList(recorded);
        back.m_ServerVersionConfig.m_PatchUrl = m_Web.Url("/patch");
        back.m_ServerVersionConfig.m_ResVersion = 3;
        back.m_PersistentPath = m_Data.Path("windows/");
        back.Init();
        back.StartDownload();
        return back;
    }

    // Joins the last path part of each request, in order and without a separator: requests for c,
    // b and a read "cba".
    std::string Fetched() {
        std::string names;
        for (const std::string& request : m_Web.Requests())
            names += request.substr(request.rfind('/') + 1);
        return names;
    }
    std::string Recorded() {
        return m_Data.Read(std::string("windows/") + std::string(kFolder) + "downloadfilelist.json");
    }
    bool Has(std::string_view name) { return Files::Exists(m_Data.Path(Format("windows/{0}{1}", kFolder, name))); }

    TestWebServer m_Web;
};

TEST_F(BackUpdateManagerTest, FetchesFromTheBackAndRecordsEachFileThatArrives) {
    BackUpdateManager& back = Start({{"a", "A", "A"}, {"b", "B", "B"}, {"c", "C", "C"}});
    ASSERT_TRUE(StepUntil([&] { return back.IsFinished(); }));
    // The list is worked off from its end, and the record grows in the same order.
    EXPECT_EQ(Fetched(), "cba");
    EXPECT_EQ(Recorded(), Format("{0}c,{1},1\n{0}b,{2},1\n{0}a,{3},1\n", kFolder, Md5("C"), Md5("B"), Md5("A")));

    back.StartDownload();
    Step(5);
    EXPECT_EQ(Fetched(), "cba") << "a second start fetched again";
}

TEST_F(BackUpdateManagerTest, SkipsOnlyWhatIsRecordedOrPresentWithTheListedContent) {
    m_Data.Write(std::string("windows/") + std::string(kFolder) + "present", "P");
    m_Data.Write(std::string("windows/") + std::string(kFolder) + "changed", "old");
    // The hash is recorded in upper case, so "same" is skipped only if the comparison ignores
    // case.
    const std::string recorded = Format("{0}same,{1},1\n", kFolder, Upper(Md5("S")));
    BackUpdateManager& back = Start({{"same", "S", "S"}, {"present", "P", "P"}, {"changed", "new", "new"}}, recorded);
    ASSERT_TRUE(StepUntil([&] { return back.IsFinished(); }));
    // "present" has no record but its content matches the list, so it is left alone; "changed"
    // exists with other content and is replaced.
    EXPECT_EQ(Fetched(), "changed");
    EXPECT_EQ(m_Data.Read(std::string("windows/") + std::string(kFolder) + "changed"), "new");
    EXPECT_THAT(Recorded(), testing::Not(testing::HasSubstr("present")));
}

TEST_F(BackUpdateManagerTest, AFileThatIsNotTheListedOneIsNeitherPlacedNorRecordedAndTheNextFollowsLater) {
    BackUpdateManager& back = Start({{"good", "G", "G"}, {"lie", "L", "something else"}});
    // "lie" is last in the list and so is asked for first.
    ASSERT_TRUE(StepUntil([&] { return Fetched() == "lie"; }));
    WaitForHttp();
    // Half the pause after the answer has come, "good" must not have been requested yet.
    Wait(BackUpdateManager::kRetryPause / 2);
    EXPECT_EQ(Fetched(), "lie") << "the next file came before the pause";
    ASSERT_TRUE(StepUntil([&] { return back.IsFinished(); }));
    // The rejected file is not asked for again in this run, and it does not keep the manager from
    // finishing.
    EXPECT_EQ(Fetched(), "liegood");
    EXPECT_FALSE(Has("lie"));
    EXPECT_FALSE(Has("lie_temp"));
    EXPECT_THAT(Recorded(), testing::Not(testing::HasSubstr("lie")));
}

} // namespace
} // namespace spire
