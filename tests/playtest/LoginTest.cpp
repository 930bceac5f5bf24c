/*
 * Launches the game against a local web server and a temporary data folder, then checks who the
 * login lets in, what the title screen and the offline income show, and how the debug
 * configuration is read. The folder is what links launches within a test: one launch leaves its
 * save and its dismissed intro there and the next one finds them, so the order of calls matters.
 * Tests either hand script lines to a helper and judge the JSON state it returns, or keep the
 * driver alive and look at the running game's scene and statics.
 */
#include "app/host/Main.h"
#include "app/procedures/CGamePro_Scene.h"
#include "app/procedures/LoginLogic.h"
#include "app/procedures/StartLogic.h"
#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/scene/Scene.h"
#include "engine/ui/graphics/Text.h"
#include "playtest/Script.h"
#include "support/Paths.h"
#include "support/TestWebServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace spire {
namespace {

// Launches on one data folder, whose global table can point the login at a test server.
class LoginTest : public testing::Test {
protected:
    static constexpr int64_t kNow = 1798500000;

    // The rest of the global table stays as it is shipped.
    void PointAt(const std::string& restrictionHost, const std::string& geolocationHost) {
        std::ifstream shipped(SourcePath("content/tables/t_globalBean.csv"));
        std::string table;
        for (std::string line; std::getline(shipped, line);) {
            // The comma belongs to the match, so a row such as 500 is not taken for row 50.
            if (line.starts_with("50,"))
                line = Format("50,{0},0,host", restrictionHost);
            else if (line.starts_with("51,"))
                line = Format("51,{0},0,geolocation", geolocationHost);
            table += line + "\n";
        }
        // Has to be written before the launch that should use it, as the driver starts on whatever
        // the folder holds.
        m_Data->Write("windows/codeconfig/config/t_globalBean.csv", table);
    }

    std::unique_ptr<Driver> Launch(int64_t now = kNow) {
        DriverOptions options;
        options.game.dataFolder = m_Data->Path();
        options.game.assetsFolder = AssetsFolder();
        options.now = now;
        return std::make_unique<Driver>(options);
    }

    // Runs the lines in a new launch, and gives back its last state.
    Json Play(std::string_view lines, int64_t now = kNow) {
        // The driver lives only as long as this call, so the launch has ended by the time the
        // caller starts another on the same folder.
        const auto driver = Launch(now);
        std::ostringstream out;
        std::istringstream in{std::string(lines) + "\nstate\n"};
        const Status run = Script(*driver, out).RunAll(in);
        EXPECT_TRUE(run) << run.Error();
        const std::string printed = out.str();
        // Finds the last "time" key, then walks back to the brace that opens its object, which
        // skips the output of earlier commands. This relies on no other object opening between
        // that brace and the key.
        const size_t begin = printed.rfind('{', printed.rfind("\"time\""));
        return *Json::Parse(printed.substr(begin));
    }

    // The first launch's intro, tapped away without starting.
    void PastTheIntro() { Play("until login_wnd\nwait 4\ntap login_wnd/m_cartoon\nwait 1"); }

    // The state prints a null save until the game has been entered.
    static bool Entered(const Json& state) { return !state["save"].IsNull(); }

    // Held by pointer so that a test can swap in an empty folder halfway through.
    std::unique_ptr<TempFolder> m_Data = std::make_unique<TempFolder>();
    TestWebServer m_Server;
};

TEST_F(LoginTest, TheRestrictionTextDecidesWhoIsLetInWithoutTheButton) {
    struct Case {
        std::string_view restriction, country, city;
        bool entered, lookedUp;
    };
    for (const Case& test : {
             // The fields are countries, cities and a mode. With mode 2, a player in Osaka, Japan
             // gets in when the city field is empty, but not when it names tokyo, and the location
             // is looked up only where the text lists a country.
             Case{"china|tokyo|1", "", "", true, false},
             Case{"china||0", "", "", false, false},
             Case{"china||3", "", "", false, false},
             Case{"||2", "", "", true, false},
             Case{"china,japan||2", "Japan", "Osaka", true, true},
             Case{"china,japan|tokyo|2", "Japan", "Osaka", false, true},
             // A text that is not the restriction counts as no answer: the player starts by the button.
             Case{"<html>not here</html>", "", "", false, false},
         }) {
        // Each case needs a folder without a save, or the intro that the script taps away would
        // not come up. The previous case's driver is already gone here.
        m_Data = std::make_unique<TempFolder>();
        m_Server.Serve("/ipban.html", {std::string(test.restriction)});
        // Doubled braces print as single ones, giving for example
        // {"country":"Japan","city":"Osaka"}.
        m_Server.Serve("/json", {Format(R"({{"country":"{0}","city":"{1}"}})", test.country, test.city)});
        PointAt(m_Server.Url(), m_Server.Url());
        // The server keeps its requests across cases, so only those after this count belong to the
        // current one.
        const size_t before = m_Server.Requests().size();

        // The restriction is asked for once the intro of the first launch has been tapped away.
        const auto driver = Launch();
        std::ostringstream out;
        std::istringstream in{"until login_wnd\nwait 4\ntap login_wnd/m_cartoon\nwait 3\n"};
        const Status run = Script(*driver, out).RunAll(in);
        ASSERT_TRUE(run) << run.Error();
        const bool entered = GameLogic::s_ActiveProcedure == GameLogic::s_ProcScene.get();
        EXPECT_EQ(entered, test.entered) << test.restriction;
        const auto requests = m_Server.Requests();
        const bool lookedUp =
            std::ranges::any_of(requests.begin() + static_cast<ptrdiff_t>(before), requests.end(),
                                [](const std::string& request) { return request.starts_with("/json"); });
        EXPECT_EQ(lookedUp, test.lookedUp) << test.restriction;
        if (!entered) {
            const SceneObject* notice =
                Scene::Find("GlobalUI/GlobalCanvas/Popup/login_wnd/WindowContent/login_limited");
            // A refusal shows the notice only if the text had the restriction's form; the HTML
            // answer has no bar, so the player is kept out without one.
            const bool known = test.restriction.find('|') != std::string_view::npos;
            EXPECT_EQ(notice && notice->IsActiveInScene(), known) << test.restriction;
        }
    }
}

// The build stamp is written the Chinese way; the title screen shows it, and the version that the last save stored,
// as a date that every language reads.
TEST_F(LoginTest, TheVersionLabelsShowTheBuildStampAsADate) {
    // Leaves a save behind, as one of the labels shows the version stored in it.
    Play("enter\nwait 40");
    const auto driver = Launch();
    std::ostringstream out;
    std::istringstream in{"until login_wnd\nwait 2\n"};
    const Status run = Script(*driver, out).RunAll(in);
    ASSERT_TRUE(run) << run.Error();
    for (const std::string_view label : {"txtLocalVersion", "txtBuildVersion"}) {
        const SceneObject* object =
            Scene::Find(Format("GlobalUI/GlobalCanvas/Popup/login_wnd/WindowContent/{0}", label));
        // A missing object and a missing Text both end up null, so the assertion below names the
        // label in either case.
        const Text* text = object ? object->GetComponent<Text>() : nullptr;
        ASSERT_TRUE(text) << label;
        EXPECT_TRUE(text->GetText().ends_with(" 2020-08-19 15:33:11")) << text->GetText();
    }
}

TEST_F(LoginTest, AServerThatIsDownLeavesTheStartButton) {
    PointAt(TestWebServer::DeadUrl(), TestWebServer::DeadUrl());
    PastTheIntro();
    // The intro was dismissed by the launch before, so this one reaches the login by itself and
    // must stay there when the request fails.
    const Json state = Play("until login_wnd\nwait 2");
    EXPECT_FALSE(Entered(state));
    EXPECT_TRUE(Entered(Play("enter")));
}

TEST_F(LoginTest, AnAbsenceLongerThanTheSettingPaysOfflineIncomeAndAClockSetBackPaysNothing) {
    Play("enter\nwait 2");
    const auto asked = [](const Json& state) {
        return std::ranges::any_of(*state["windows"].AsList(),
                                   [](const Json& name) { return *name.AsString() == "outline_getmoney_wnd"; });
    };
    const auto gold = [](const Json& state) { return *state["save"]["m_BattleData"]["m_Money"].AsInteger(); };
    // One minute away is too short for the income window, and this launch's gold is the baseline
    // for the next.
    const Json near = Play("enter", kNow + 60);
    EXPECT_FALSE(asked(near));
    // The script waits for the window and taps it, and Play fails if a line does; the window is
    // then closed, which is why it is expected to be absent. The absence is just under an hour, as
    // the launch before began at 60 seconds.
    const Json away = Play("enter\nuntil outline_getmoney_wnd\ntap outline_getmoney_wnd/m_btnOk", kNow + 3600);
    EXPECT_FALSE(asked(away));
    EXPECT_GT(gold(away), gold(near));
    // The clock now stands 90,000 seconds before the start of the previous launch (3,600 +
    // 86,400), so the time away is negative.
    const Json back = Play("enter\nwait 2", kNow - 86400);
    EXPECT_FALSE(asked(back));
    EXPECT_TRUE(back["errors"].AsList()->empty());
}

TEST_F(LoginTest, TheDebugConfigurationSwitchesTheLogAndItsFlags) {
    // Three raw bytes, not digits or JSON text. The braces keep the zero in the middle, where a
    // plain literal would end the string. The expectations below read them in order as the log,
    // m_FixBug and m_PingGuoPreviewVersion.
    m_Data->Write("debug_config.json", std::string{1, 0, 1});
    const auto driver = Launch();
    // The host wakes once the update has ended, and its first step, not its waking, activates the start procedure.
    driver->WaitUntil([] { return Main::GetInstance() != nullptr; }, 10, "the host");
    EXPECT_EQ(GameLogic::s_ActiveProcedure, nullptr);
    driver->Step();
    EXPECT_EQ(GameLogic::s_ActiveProcedure, GameLogic::s_ProcStartApp.get());
    ASSERT_NE(Main::GetInstance(), nullptr);
    EXPECT_TRUE(Main::GetInstance()->m_EnableLog);
    EXPECT_FALSE(Main::GetInstance()->m_FixBug);
    EXPECT_TRUE(Main::GetInstance()->m_PingGuoPreviewVersion);
    EXPECT_TRUE(Log::IsEnabled());
}

} // namespace
} // namespace spire
