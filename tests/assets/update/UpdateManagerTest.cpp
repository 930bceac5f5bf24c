/*
 * Runs the updater from launch to game start against a local web server. Ship writes the record
 * that comes with the application, Publish what the server offers, and Launch builds the scene;
 * the tests then step frames until the updater waits at a dialog or the game object becomes
 * active. Answer presses the dialog's buttons, and the outcome is read from the platform folder,
 * the dialog texts and the server's request log. Ship, Publish and any fault have to be set before
 * the updater asks for them, and the player's save has to survive whatever happens.
 */
#include "assets/update/UpdateManager.h"

#include "assets/download/BackUpdateManager.h"
#include "engine/core/Enum.h"
#include "engine/io/Md5.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Text.h"
#include "support/EngineTest.h"
#include "support/TestWebServer.h"

namespace spire {
namespace {

using State = UpdateManager::UpdateState;

// The screen's parts under the names the updater looks for, an updater, and a game root that sleeps.
constexpr std::string_view kScene = R"(
<node name="launch">
  <rect name="screen">
    <rect name="WindowContent">
      <rect name="info"><Text/></rect>
      <rect name="ProgressBar"><Slider/></rect>
      <rect name="fix"><rect name="btnfix"><Button/><rect name="Text"><Text/></rect></rect></rect>
      <rect name="dialog">
        <rect name="title"><Text/></rect>
        <rect name="content"><Text/></rect>
        <rect name="buttons">
          <rect name="btn0"><Button/><rect name="Text"><Text/></rect></rect>
          <rect name="btn1"><Button/><rect name="Text"><Text/></rect></rect>
        </rect>
      </rect>
    </rect>
  </rect>
  <node name="Updater">
    <UpdateManager screen="screen" gameMain="game" openUpdate="true">
      <copy fileName="versionconfig.json" fileSize="1"/>
    </UpdateManager>
  </node>
  <node name="game" active="false"/>
</node>)";

// The name is relative to the platform folder; Publish derives the digest and size from the bytes.
struct PatchFile {
    std::string name;
    std::string bytes;
};

// Three places are kept apart: m_Assets is the shipped application, m_Patch is what the server
// hands out, and windows/ under m_Data is the player's platform folder, which the updater changes.
class UpdateManagerTest : public EngineTest {
protected:
    // Nothing is launched here, so a test can still replace the shipped record or the server's
    // answers before it calls Launch.
    UpdateManagerTest() {
        m_Options.application.assetsFolder = m_Assets.Path();
        Ship(m_Web.Url("/version"));
        m_Save = m_Data.Write("windows/game_save.zeb", "the player's save");
    }

    // The shipped resource version is always 1, so Publish(2, ...) offers something newer and
    // Publish(1, ...) does not. An empty server leaves serverconfig_url blank, which means that no
    // update is looked for.
    void Ship(const std::string& server, int appVersion = 1) {
        m_Assets.Write("windows/versionconfig.json",
                       Format("appversion,{0}\nresversion,1\nserverconfig_url,{1}\npatch_url,{2}\n", appVersion, server,
                              m_Web.Url("/patch")));
    }

    // The server's record names resource version `version`, whose folder holds the files and their list.
    void Publish(int version, const std::vector<PatchFile>& files, int appVersion = 1) {
        m_Web.Serve(
            "/version",
            {Format("appversion,{0}\nresversion,{1}\nserverconfig_url,{2}\npatch_url,{3}\nappdownload_url,{4}\n",
                    appVersion, version, m_Web.Url("/version"), m_Web.Url("/patch"), m_Web.Url("/app"))});
        std::string list;
        for (const PatchFile& file : files) {
            // The list carries upper-case digests, so a fetched file is accepted only if the
            // comparison ignores case.
            list += Format("{0},{1},{2}\n", file.name, ToUpper(Md5(file.bytes)), file.bytes.size());
            // The folders mirror the address the updater asks for: the patch address, the version,
            // then the file's name, as in /patch/2/codeconfig/ui/tip_wnd.jpg.
            m_Patch.Write(Format("patch/{0}/{1}", version, file.name), file.bytes);
        }
        m_Patch.Write(Format("patch/{0}/filelist.json", version), list);
        m_Web.ServeFolder(m_Patch.Path());
    }

    static std::string ToUpper(std::string text) {
        std::ranges::transform(text, text.begin(), [](char c) { return static_cast<char>(std::toupper(c)); });
        return text;
    }

    // Each call replaces m_Root and m_Updater. Pointers into the earlier scene, such as a dialog
    // or slider, must not be used afterwards.
    UpdateManager& Launch() {
        Relaunch();
        m_Root = &Build(kScene);
        m_Updater = m_Root->Find("Updater")->GetComponent<UpdateManager>();
        return *m_Updater;
    }

    bool GameStarted() { return m_Root->Find("game")->IsActive(); }
    bool ReachesGame() {
        return StepUntil([&] { return GameStarted(); });
    }
    testing::AssertionResult Reaches(State state) {
        // A started game ends the wait at once, so a wrong turn is reported as such instead of
        // running into the time limit. The updater is checked before its state is read, as it may
        // be gone by then.
        if (StepUntil([&] { return GameStarted() || (m_Updater && m_Updater->GetState() == state); }) && !GameStarted())
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << (GameStarted() ? "the game started" : EnumName(m_Updater->GetState()));
    }

    SceneObject* Dialog() { return m_Root->Find("screen/WindowContent/dialog"); }
    std::string DialogText(std::string_view part) { return Dialog()->Find(part)->GetComponent<Text>()->GetText(); }
    // Calls the click handler directly, so whatever the handler does at once can be checked
    // without stepping a frame.
    void Answer(int button) { Dialog()->Find(Format("buttons/btn{0}", button))->GetComponent<Button>()->onClick(); }
    std::string Platform(std::string_view name) { return m_Data.Read(Format("windows/{0}", name)); }
    bool PlatformHas(std::string_view name) { return Files::Exists(m_Data.Path(Format("windows/{0}", name))); }

    TestWebServer m_Web;
    TempFolder m_Assets, m_Patch;
    std::string m_Save;
    SceneObject* m_Root = nullptr;
    Handle<UpdateManager> m_Updater;
};

// One table, one bundle and one file under zeb_www_zeb. The launch fetches the first two and
// leaves the third to BackUpdateManager.
const std::vector<PatchFile> kPatch = {{"codeconfig/config/t_mapBean.csv", "patched table"},
                                       {"codeconfig/ui/tip_wnd.jpg", "patched bundle"},
                                       {"codeconfig/zeb_www_zeb/later.jpg", "deferred"}};

TEST_F(UpdateManagerTest, APatchIsOfferedFetchedAndAppliedAndTheNextLaunchFetchesNothing) {
    Publish(2, kPatch);
    Launch();
    ASSERT_TRUE(Reaches(State::WaitDialog));
    EXPECT_TRUE(Dialog()->IsActive());
    // The two files that the launch fetches have 13 and 14 bytes. Those 27 bytes are about 0.00003
    // MB, which four decimals show as 0.0000.
    EXPECT_EQ(DialogText("content"), "New game data of about 0.0000 MB is ready. Wi-Fi is best for downloading it!");
    EXPECT_FALSE(m_Root->Find("screen/WindowContent/fix")->IsActive()) << "repair is offered over a dialog";
    Answer(0);
    const Slider* bar = m_Root->Find("screen/WindowContent/ProgressBar")->GetComponent<Slider>();
    std::vector<float> progress;
    // The bar is sampled before the game is checked, so its last value is recorded too. With two
    // files it has to show 0.5 after the first and 1 after the second, and never go back.
    ASSERT_TRUE(StepUntil([&] {
        if (progress.empty() || progress.back() != bar->Value())
            progress.push_back(bar->Value());
        return GameStarted();
    }));
    EXPECT_THAT(progress, testing::IsSupersetOf({0.5f, 1.0f}));
    EXPECT_TRUE(std::ranges::is_sorted(progress));

    EXPECT_EQ(Platform("codeconfig/config/t_mapBean.csv"), "patched table");
    EXPECT_EQ(Platform("codeconfig/ui/tip_wnd.jpg"), "patched bundle");
    EXPECT_FALSE(PlatformHas("codeconfig/zeb_www_zeb/later.jpg")) << "a deferred file held up the launch";
    // The record moves on to version 2 although later.jpg is still to come; the stored list keeps
    // its name for the background download.
    EXPECT_THAT(Platform("local_versionconfig.json"), testing::HasSubstr("resversion,2\n"));
    EXPECT_THAT(Platform("local_filelist.json"), testing::HasSubstr("later.jpg"));
    EXPECT_EQ(*Files::Read(m_Save), "the player's save");

    // The deferred file comes in the background once asked for.
    auto* back = m_Root->Find("game")->GetComponent<BackUpdateManager>();
    // The scene gives the game node no such component, so the updater must have added it. It waits
    // for StartDownload before it fetches.
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->IsStarted());
    back->StartDownload();
    ASSERT_TRUE(StepUntil([&] { return back->IsFinished(); }));
    EXPECT_EQ(Platform("codeconfig/zeb_www_zeb/later.jpg"), "deferred");
    EXPECT_THAT(Platform("codeconfig/zeb_www_zeb/downloadfilelist.json"), testing::HasSubstr("later.jpg"));

    // Requests made so far are cut off below, leaving those of the second launch. Its record
    // already says version 2, so the server's record is all it asks for.
    const size_t before = m_Web.Requests().size();
    Launch();
    ASSERT_TRUE(ReachesGame());
    const std::vector<std::string> requests = m_Web.Requests();
    EXPECT_THAT(std::vector(requests.begin() + static_cast<ptrdiff_t>(before), requests.end()),
                testing::ElementsAre("/version"));
}

TEST_F(UpdateManagerTest, ANewerApplicationShowsItsDialogAndOpensOnlyAWebPage) {
    std::vector<std::string> opened;
    // Stands in for the system's browser and notes each address it is told to open.
    m_Options.application.browser = [&](const std::string& address) {
        opened.push_back(address);
        return Status();
    };
    // Application 2 is offered to a shipped 1. A resource patch is waiting as well, but the
    // application's dialog comes first.
    Publish(2, kPatch, 2);
    Launch();
    ASSERT_TRUE(Reaches(State::WaitExitGame));
    EXPECT_EQ(DialogText("title"), "New version");
    EXPECT_FALSE(Dialog()->Find("buttons/btn1")->IsActive());
    Answer(0);
    EXPECT_THAT(opened, testing::ElementsAre(m_Web.Url("/app")));
    // Thirty frames give a wrongly released launch time to show itself.
    Step(30);
    EXPECT_FALSE(GameStarted());
    EXPECT_TRUE(Dialog()->IsActive()) << "nothing is left to do but to repair";

    // An address of another kind is never opened.
    m_Web.Serve("/version", {"appversion,2\nappdownload_url,file:///etc/passwd\n"});
    Launch();
    ASSERT_TRUE(Reaches(State::WaitExitGame));
    Answer(0);
    // The one address is still that of the first launch, so the file address added nothing.
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(UpdateManagerTest, NoServerInTheShippedRecordStartsTheGameWithoutAsking) {
    Ship("");
    Launch();
    ASSERT_TRUE(ReachesGame());
    EXPECT_THAT(m_Web.Requests(), testing::IsEmpty());
    // With no server there is nothing to fetch later, so no background downloader is added.
    EXPECT_EQ(m_Root->Find("game")->GetComponent<BackUpdateManager>(), nullptr);
    EXPECT_TRUE(PlatformHas("local_versionconfig.json"));
}

TEST_F(UpdateManagerTest, ANewShippedApplicationEmptiesThePlatformFolderButTheSave) {
    // The first launch leaves a local record of application 1. The second needs it to notice that
    // the shipped application is now 2.
    Ship("");
    Launch();
    ASSERT_TRUE(ReachesGame());
    m_Data.Write("windows/codeconfig/ui/old.jpg", "stale");
    Ship("", 2);
    Launch();
    ASSERT_TRUE(ReachesGame());
    EXPECT_FALSE(PlatformHas("codeconfig/ui/old.jpg"));
    EXPECT_THAT(Platform("local_versionconfig.json"), testing::HasSubstr("appversion,2\n"));
    EXPECT_EQ(*Files::Read(m_Save), "the player's save");
}

// Whatever goes wrong, nothing half-fetched takes a file's place, and a launch with a sound server then succeeds.
TEST_F(UpdateManagerTest, AFailingServerEndsInTheErrorDialogAndTheNextLaunchRetriesCleanly) {
    const std::string bundle = "codeconfig/ui/tip_wnd.jpg";
    // The first two faults hit the version request, so no patch is ever offered. The others leave
    // the record intact and spoil the bundle after the player has agreed to the download.
    const struct {
        std::string_view what;
        std::function<void()> breakIt;
    } kFaults[] = {
        {"down", [&] { Ship(TestWebServer::DeadUrl() + "/version"); }},
        {"silent", [&] { m_Web.Serve("/version", WebReply::Silent()); }},
        {"cut short", [&] { m_Web.Serve("/patch/2/" + bundle, WebReply::CutShort("patched bundle")); }},
        {"stalled", [&] { m_Web.Serve("/patch/2/" + bundle, WebReply::Stalled("patched bundle")); }},
        {"lying", [&] { m_Web.Serve("/patch/2/" + bundle, {"something else"}); }},
        {"missing",
         [&] {
             m_Web.Serve("/patch/2/" + bundle, {"gone", 404});
         }},
    };
    for (const auto& [what, breakIt] : kFaults) {
        SCOPED_TRACE(what);
        // Each round starts from a fresh shipped record. The local copies are removed because a
        // copy left by the last round would still hold version 2 or the dead address.
        Ship(m_Web.Url("/version"));
        (void)Files::Remove(m_Data.Path("windows/local_filelist.json"));
        (void)Files::Remove(m_Data.Path("windows/local_versionconfig.json"));
        Publish(2, kPatch);
        // The fault goes in after Ship and Publish, which would otherwise overwrite it, and before
        // the launch that has to meet it.
        breakIt();
        Launch();
        // A new run puts the limits back, and the updater asks nothing before its first step.
        const ShortHttpTimeouts timeouts;
        // A plain condition, not an assertion: with the version request broken this state never
        // comes, and the error dialog is reached without an answer.
        if (Reaches(State::WaitDialog))
            Answer(0);
        ASSERT_TRUE(Reaches(State::WaitExitGame));
        EXPECT_EQ(DialogText("title"), "Error");
        EXPECT_TRUE(Dialog()->Find("buttons/btn1")->IsActive());
        // The bundle may be there whole from the round before, but never with other bytes.
        EXPECT_FALSE(Files::Exists(m_Data.Path("windows/" + bundle)) && Platform(bundle) != "patched bundle");
        EXPECT_FALSE(PlatformHas(bundle + ".part"));
        // The record stays at 1 after a failure, so the next launch still sees version 2 as new
        // and offers it again.
        EXPECT_THAT(Platform("local_versionconfig.json"), testing::HasSubstr("resversion,1\n"));
        EXPECT_EQ(*Files::Read(m_Save), "the player's save");

        // A shipped address is taken only from a new application, as the copy keeps the first.
        Ship(m_Web.Url("/version"));
        (void)Files::Remove(m_Data.Path("windows/local_versionconfig.json"));
        Publish(2, kPatch);
        m_Web.Serve("/patch/2/" + bundle, {"patched bundle"});
        Launch();
        ASSERT_TRUE(Reaches(State::WaitDialog));
        Answer(0);
        ASSERT_TRUE(ReachesGame());
        EXPECT_EQ(Platform(bundle), "patched bundle");
    }
}

TEST_F(UpdateManagerTest, AListThatNamesTheSaveStartsTheGameUnpatched) {
    // One forbidden name spoils the whole list. The bundle beside it has a good line, yet it is
    // not fetched, and the list itself is not stored.
    Publish(2, {{"codeconfig/ui/tip_wnd.jpg", "patched bundle"}, {"game_save.zeb", "overwritten"}});
    Launch();
    ASSERT_TRUE(ReachesGame());
    EXPECT_EQ(*Files::Read(m_Save), "the player's save");
    EXPECT_FALSE(PlatformHas("codeconfig/ui/tip_wnd.jpg"));
    EXPECT_FALSE(PlatformHas("local_filelist.json"));
}

TEST_F(UpdateManagerTest, RepairEmptiesTheFolderButTheSaveAndStartsAgain) {
    Ship(TestWebServer::DeadUrl() + "/version");
    Launch();
    ASSERT_TRUE(Reaches(State::WaitExitGame));
    m_Data.Write("windows/codeconfig/ui/broken.jpg", "broken");
    // Button 1 of the error dialog asks for a repair, and button 0 then confirms it. The folder is
    // emptied within that second call, so no frame is stepped before the checks.
    Answer(1);
    EXPECT_EQ(DialogText("title"), "Notice");
    Answer(0);
    EXPECT_FALSE(PlatformHas("codeconfig/ui/broken.jpg"));
    EXPECT_EQ(*Files::Read(m_Save), "the player's save");
    EXPECT_EQ(DialogText("content"), "Repaired. Tap OK to go on.");
    // The repair also removed the local record, so the restart takes its server address from the
    // shipped one. The working address has to be in place before the last answer.
    Ship(m_Web.Url("/version"));
    // Version 1 equals the shipped one, so the restart goes to the game with no patch dialog in
    // between.
    Publish(1, {});
    Answer(0);
    ASSERT_TRUE(ReachesGame());
}

} // namespace
} // namespace spire
