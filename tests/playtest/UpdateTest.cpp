/*
 * Plays whole launches of the game against a patch server on loopback and checks what lands in the
 * data folder and what the login window shows. The fixture links the baked data into a temporary
 * assets folder, writes a version record there that points at the server, and publishes numbered
 * resource versions from another temporary folder. Each Driver in a block of its own is one
 * launch. The launches of a test share the data folder, so whatever one of them downloads or saves
 * is there for the next. A version has to be published before the launch that is meant to find it.
 */
#include "playtest/Script.h"

#include "engine/core/Strings.h"
#include "engine/io/BundleFile.h"
#include "engine/io/Md5.h"
#include "engine/scene/Scene.h"
#include "engine/ui/graphics/Text.h"
#include "support/Paths.h"
#include "support/TestWebServer.h"

#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <thread>

namespace spire {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTable = "codeconfig/config/t_languageBean.csv";
constexpr std::string_view kBundle = "codeconfig/ui/login_wnd.jpg";
// Ends in a newline because the tests put it straight in front of the next script line.
constexpr std::string_view kTapUpdate = "tap UpdateCanvas/update_screen/WindowContent/dialog/frame/buttons/btn0\n";

// The real game against a patch server on loopback: the shipped data is the baked one, with a version record that
// names the server.
class UpdateTest : public testing::Test {
protected:
    UpdateTest() {
        const std::string baked = AssetsFolder() + "/windows";
        fs::create_directories(m_Assets.Path("windows"));
        // Only the two data folders are links. The folder around them is a real one, so the
        // version record written below lands in the temporary folder and not in the baked data.
        for (const char* part : {"resources", "codeconfig"})
            fs::create_directory_symlink(Files::Join(baked, part), m_Assets.Path(Format("windows/{0}", part)));
        m_Assets.Write("windows/versionconfig.json",
                       Format("appversion,1\nresversion,1\nserverconfig_url,{0}\npatch_url,{1}\n",
                              m_Web.Url("/version"), m_Web.Url("/patch")));
        // Version 1 with an empty file list equals the resversion in the record above, so a first
        // launch has nothing to patch.
        Publish(1, {});
        m_Web.ServeFolder(m_Patch.Path());
    }

    // Resource version `version` changes these files of the baked data.
    void Publish(int version, const std::vector<std::pair<std::string, std::string>>& files) {
        m_Web.Serve("/version", {Format("appversion,1\nresversion,{0}\nserverconfig_url,{1}\npatch_url,{2}\n", version,
                                        m_Web.Url("/version"), m_Web.Url("/patch"))});
        std::string list;
        for (const auto& [name, bytes] : files) {
            // One row for each file: name, MD5 and size in bytes. The sum and the size come from
            // the same bytes that are written to the patch folder, so list and file agree.
            list += Format("{0},{1},{2}\n", name, Md5(bytes), bytes.size());
            m_Patch.Write(Format("patch/{0}/{1}", version, name), bytes);
        }
        m_Patch.Write(Format("patch/{0}/filelist.json", version), list);
    }

    // The start button says "Defend!", and the bundle gives the restart button the start button's text.
    std::vector<std::pair<std::string, std::string>> Patch() const {
        std::string table = *Files::Read(AssetsFolder() + "/windows/" + std::string(kTable));
        // The newline in front ties the id to the start of a row; the same digits in a later cell
        // would not match. It also means that row is the position of the newline, not of the id.
        const size_t row = table.find("\n1905502,");
        // Finds the comma before the third cell. In "\n1905502,x,Play," the commas are at 8, 10
        // and 15, so english is 10 and the next line replaces 15 - 10 - 1 = 4 characters from 11
        // on.
        const size_t english = table.find(',', table.find(',', row + 1) + 1);
        table.replace(english + 1, table.find(',', english + 1) - english - 1, "Defend!");
        BundleFile bundle = *BundleFile::Unpack(*Files::Read(AssetsFolder() + "/windows/" + std::string(kBundle)), "");
        std::string& window = bundle.entries.at("login_wnd.template");
        window = ReplaceAll(window, "textId=\"1905503\"", "textId=\"1905502\"");
        // The order matters: the kill test takes [0] as the table, which arrives whole, and [1] as
        // the bundle, which stalls.
        return {{std::string(kTable), table}, {std::string(kBundle), bundle.Pack()}};
    }

    DriverOptions Options() const {
        DriverOptions options;
        options.game.dataFolder = m_Data.Path();
        options.game.assetsFolder = m_Assets.Path();
        options.now = 1798500000;
        return options;
    }

    void Run(Driver& driver, std::string_view lines) {
        std::ostringstream out;
        std::istringstream in{std::string(lines)};
        // The script's output is kept aside and printed only when a line of it fails.
        const Status run = Script(driver, out).RunAll(in);
        EXPECT_TRUE(run) << run.Error() << "\n" << out.str();
    }

    // A missing button or a button without a text gives "", so the comparison in the test fails
    // instead of a null pointer being followed.
    static std::string ButtonText(std::string_view button) {
        SceneObject* object = Scene::Find(button);
        const Text* text = object ? object->GetComponentInChildren<Text>() : nullptr;
        return text ? text->GetText() : "";
    }

    // A file that is not there yet reads as "", which lets a test poll for it while another
    // process is still writing.
    std::string Platform(std::string_view name) const {
        const Result<std::string> bytes = Files::Read(m_Data.Path(Format("windows/{0}", name)));
        return bytes ? *bytes : "";
    }

    TestWebServer m_Web;
    TempFolder m_Assets, m_Data, m_Patch;
};

TEST_F(UpdateTest, APatchOfATableAndAWindowIsSeenAtTheSameLaunchAndTheNextFetchesNothing) {
    {
        Driver driver(Options());
        Run(driver, "until login_wnd\n");
        EXPECT_EQ(ButtonText("btnStart"), "Play");
    }
    Publish(2, Patch());
    {
        Driver driver(Options());
        Run(driver, Format("wait 1\n{0}until login_wnd\n", kTapUpdate));
        EXPECT_EQ(ButtonText("btnStart"), "Defend!");
        // This needs both files of the patch: the bundle points the restart button at text
        // 1905502, and the table gives that text its new words.
        EXPECT_EQ(ButtonText("btnReg"), "Defend!");
    }
    // Counted after the patching launch, so that the difference below belongs to the third launch
    // alone.
    const size_t before = m_Web.Requests().size();
    {
        Driver driver(Options());
        Run(driver, "until login_wnd\n");
        EXPECT_EQ(ButtonText("btnReg"), "Defend!");
    }
    EXPECT_EQ(m_Web.Requests().size(), before + 1) << "only the version record is asked for again";
}

// A real process, killed while the second file of a patch is on its way: the next launch patches cleanly.
TEST_F(UpdateTest, AProcessKilledInMidPatchLeavesTheOldStateAndTheNextLaunchFinishesIt) {
    {
        Driver driver(Options());
        Run(driver, "enter\n");
    }
    const std::string save = Platform("game_save.zeb");
    // An empty save would make the later comparisons with it pass without proving anything.
    ASSERT_FALSE(save.empty());
    const auto patch = Patch();
    Publish(2, patch);
    // Comes after Publish, which puts the whole bundle in the patch folder: this reply for the one
    // path is what holds the download up.
    m_Web.Serve(Format("/patch/2/{0}", kBundle), WebReply::Stalled(patch[1].second));

    int input[2];
    ASSERT_EQ(pipe(input), 0);
    const pid_t child = fork();
    if (child == 0) {
        dup2(input[0], STDIN_FILENO);
        // The child must not keep a write end of its own standard input, or it could never see the
        // end of it.
        close(input[1]);
        execl(ProgramPath("playtest").c_str(), "playtest", "--data-dir", m_Data.Path().c_str(), "--assets",
              m_Assets.Path().c_str(), nullptr);
        // Reached only if execl fails. _exit ends the copied process without running the test
        // program's exit handlers or flushing its buffers a second time.
        _exit(127);
    }
    close(input[0]);
    // The last wait outlasts the 30 second limit below, so the script does not end before the
    // kill.
    const std::string lines = Format("wait 1\n{0}wait 60\n", kTapUpdate);
    ASSERT_EQ(write(input[1], lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The table in the data folder equals the patched one once the first file is through. The time
    // limit keeps a launch that never patches from hanging the test.
    while (Platform(kTable) != patch[0].second && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(input[1]);
    // Shows that the process was still running when it was killed and had not ended by itself, for
    // example with 127.
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(Platform(kTable), patch[0].second) << "the kill came before the first file";
    EXPECT_NE(Platform(kBundle), patch[1].second);
    // The record still names version 1 although one file is already new, so the next launch finds
    // the update still to be done.
    EXPECT_THAT(Platform("local_versionconfig.json"), testing::HasSubstr("resversion,1\n"));
    EXPECT_EQ(Platform("game_save.zeb"), save);

    m_Web.Serve(Format("/patch/2/{0}", kBundle), {patch[1].second});
    {
        Driver driver(Options());
        Run(driver, Format("wait 1\n{0}until login_wnd\n", kTapUpdate));
        EXPECT_EQ(ButtonText("btnReg"), "Defend!");
    }
    EXPECT_EQ(Platform(kBundle), patch[1].second);
    EXPECT_THAT(Platform("local_versionconfig.json"), testing::HasSubstr("resversion,2\n"));
    EXPECT_EQ(Platform("game_save.zeb"), save);
}

} // namespace
} // namespace spire
