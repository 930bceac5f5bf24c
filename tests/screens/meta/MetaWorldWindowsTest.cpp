/*
 * Opens the collection, world map, elite, ranking, rename and more windows over a running battle
 * with a new save, and checks what the player sees and what the save holds afterwards. The battle
 * sits in static fields, so a restart has to be followed by entering again with the same save.
 * Tests of the ranking and the rename run their own web server, which must be up before the
 * restart because its address goes into the global table. They pump the replies by hand, which
 * lets them tap or close a window before an answer is handled.
 */
#include "battle/driver/BattleManager.h"
#include "battle/elite/EliteBattle.h"
#include "config/TextId.h"
#include "config/rows/t_elitelevelBean.h"
#include "config/rows/t_monsterBean.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/scroll/ListView.h"
#include "framework/platform/MonoTool.h"
#include "framework/save/SaveManager.h"
#include "meta/collect/CollectManager.h"
#include "player/web/WebServerRequest.h"
#include "screens/battle/more/battle_more_wnd.h"
#include "screens/meta/collect/collect_wnd.h"
#include "screens/meta/collect/monster_info_wnd.h"
#include "screens/meta/rank/change_name_wnd.h"
#include "screens/meta/rank/rank_wnd.h"
#include "screens/meta/stages/elite_stage_info_wnd.h"
#include "screens/meta/stages/elite_stage_select_wnd.h"
#include "screens/meta/stages/stage_select_wnd.h"
#include "screens/tutorial/func_open_wnd.h"
#include "support/LogCapture.h"
#include "support/TestWebServer.h"
#include "ui/common/CommonUIManager.h"
#include "ui/common/TipCtrl.h"
#include "ui/common/WindowTest.h"
#include "ui/common/tip_wnd.h"

namespace spire {
namespace {

class MetaWorldWindowsTest : public WindowTest {
protected:
    MetaWorldWindowsTest() { Enter(); }
    // The battle is static and would outlive the test; it goes here, while m_Save still exists.
    ~MetaWorldWindowsTest() override { BattleManager::m_Battle = nullptr; }

    void Enter() {
        BattleManager::m_Battle = std::make_unique<IBattle>();
        BattleManager::m_Battle->OnCreate(m_Save);
        SaveManager::GetInstance().InitBattle(m_Save);
        BattleManager::m_BattleType = BattleType::Normal;
    }

    // From the next run on, the global table holds only these rows.
    void RestartWithGlobals(std::string_view rows) {
        // The rows start on the fifth line, below four empty ones. The file has to be written
        // before Restart, since the tables are read anew by the next run.
        Files::Replace(Format("{0}codeconfig/config/t_globalBean.csv", MonoTool::GetPersistentPath()),
                       Format("\n\n\n\n{0}", rows))
            .OrThrow();
        Restart();
        Enter();
    }

    // The names on the page that the list has come to rest on.
    std::vector<std::string> NamesOnPage(const ListView& list) const {
        std::vector<std::string> names;
        // ShownItem may give null, and then the result is empty. Hidden labels are left out, so an
        // item reused for a page with fewer monsters doesn't report names left over from another.
        if (ListItem* item = list.ShownItem(list.Page())) {
            item->GetObject().ForEach([&](SceneObject& object) {
                if (object.Name() == "TextName" && object.IsActiveInScene())
                    names.push_back(RenderAPI::GetText(object.GetComponent<Text>()));
            });
        }
        return names;
    }

    // Lets replies arrive until `done`, for a while at most.
    void Settle(const std::function<bool()>& done) {
        // Each round waits for the network, hands over the replies and runs a step, at most 40
        // times. Running out of rounds isn't a failure here, so a test has to check its condition
        // again afterwards.
        for (int i = 0; i < 40 && !done(); ++i) {
            WaitForHttp();
            WebServerRequest::Update();
            Step();
        }
    }

    std::shared_ptr<save_all> m_Save = std::make_shared<save_all>();
};

TEST_F(MetaWorldWindowsTest, EveryPageShowsItsOwnMonstersAfterAnyAmountOfSwiping) {
    for (const int id : t_monsterBeanHF::GetKeys())
        m_Save->m_StatisticsData.m_MonsterAppear[id] = 1;
    const auto pages = CollectManager::Pages();
    ASSERT_GE(pages.size(), 3u);
    auto window = Open<collect_wnd>();
    const ListView& list = *Handle(In(window, "page_list").GetComponent<ListView>());
    const Vec2 middle = MiddleOf(In(window, "page_list"));
    // Forth and back across the pages, so that items are given back and taken again for other pages.
    for (const int step : {1, 1, -1, 1, -1, -1, 1, 1, 1, -1, -1, -1}) {
        // For step 1 the finger goes from 160 right of the middle to 160 left of it, and for -1
        // the other way. The names are compared with those of list.Page(), not of a counted page,
        // so a swipe past the last page doesn't upset the test.
        Drag(middle + Vec2(160.f * step, 0), middle - Vec2(160.f * step, 0));
        Wait(1.5);
        std::vector<std::string> expected;
        for (const int id : pages.at(list.Page()))
            expected.push_back(RenderAPI::GetTextByLanId(t_monsterBeanHF::Require(id).t_name));
        EXPECT_EQ(NamesOnPage(list), expected) << "page " << list.Page();
    }
}

// Every monster's details and every elite stage's, as the player reads them.
TEST_F(MetaWorldWindowsTest, EveryMonsterAndEveryEliteStageFitsInEveryLanguage) {
    for (int language = 0; language < 4; ++language) {
        Restart(language);
        Enter();
        for (const int id : t_monsterBeanHF::GetKeys()) {
            auto details = Open<monster_info_wnd>(nullptr, {id});
            // An empty text would pass the check of the fit, so it is ruled out first.
            EXPECT_FALSE(TextOf(details, "desc").empty()) << id;
            ExpectTextsFit(details);
            UIManager::CloseWindow(details);
        }
        for (const int stage : t_elitelevelBeanHF::GetKeys()) {
            auto details = Open<elite_stage_info_wnd>(nullptr, {stage});
            ExpectTextsFit(details);
            UIManager::CloseWindow(details);
        }
    }
}

TEST_F(MetaWorldWindowsTest, TheWorldMapHidesButtonsBeyondItsRangesAndLetsOnlyTheCurrentOneBeTouched) {
    // Two ranges, stages 1 to 20 and 21 to 40, for five lands. Stage 25 lies past the first, which
    // shows as passed, and inside the second, which is the current one; the other three lands have
    // no range and show no stage.
    RestartWithGlobals("43,1+20|21+40,0\n");
    m_Save->m_BattleData.m_MaxStage = 25;
    auto window = Open<stage_select_wnd>();
    const std::array<std::string, 5> lands = {"land0", "land1", "land2", "land3", "land4"};
    std::vector<std::tuple<bool, bool, bool, bool>> shown;
    for (const std::string& land : lands) {
        shown.emplace_back(
            In(window, land + "/stage").IsActiveInScene(), In(window, land + "/imgPassStage").IsActiveInScene(),
            In(window, land + "/btnCurStage").IsActiveInScene(), In(window, land + "/imgLockStage").IsActiveInScene());
    }
    EXPECT_EQ(shown[0], std::tuple(true, true, false, false));
    EXPECT_EQ(shown[1], std::tuple(true, false, true, false));
    for (size_t i = 2; i < shown.size(); ++i)
        EXPECT_FALSE(std::get<0>(shown[i])) << lands[i];
}

// The last land lies below the bottom of the screen: the player scrolls down to it and goes in.
TEST_F(MetaWorldWindowsTest, TheWorldMapScrollsDownToTheLastLandWhoseWayInThenChangesTheMap) {
    m_Save->m_BattleData.m_MaxStage = 81;
    std::vector<BattleType> changes;
    BattleManager::s_ChangeMap = [&](BattleType kind) { changes.push_back(kind); };
    auto window = Open<stage_select_wnd>();
    const SceneObject& way = In(window, "land4/btnCurStage");
    ASSERT_TRUE(way.IsActiveInScene());
    // A point on the screen, taken once before scrolling: the drags start from the same place
    // though land0 itself moves away. Each one pulls the map up by 300.
    const Vec2 middle = MiddleOf(In(window, "land0"));
    for (int i = 0; i < 4; ++i) {
        Drag(middle - Vec2(0, 150), middle + Vec2(0, 150));
        Wait(1);
    }
    TapOn(way);
    Wait(3);
    BattleManager::s_ChangeMap = nullptr;
    EXPECT_EQ(changes, std::vector<BattleType>{BattleType::Normal});
}

TEST_F(MetaWorldWindowsTest, AfterTheLastEliteStageEveryStageShowsWonAndNoneCanBeFought) {
    Save_BattleData& data = m_Save->m_BattleData;
    data.m_MaxStage = 20;
    // As the battle leaves the save when it wins stage 15; the map only shows it.
    data.m_EliteStage = 15;
    // Stage 15 is the last, so the win moves the save on to 16, which has no place on the map, and
    // leaves the award of 1000 to be claimed.
    EliteBattle::OnStageWon(data, 1000);
    auto window = Open<elite_stage_select_wnd>(nullptr, {true});
    EXPECT_EQ(data.m_EliteStage, 16);
    EXPECT_EQ(data.m_LastEliteAward, 1000);
    // First with the award still waiting, then with it taken: neither state may show a current
    // stage or leave a button that can be pressed. A failure prints both values together, so 31
    // means stage3 after the claim.
    for (const bool claimed : {false, true}) {
        if (claimed) {
            data.m_LastEliteAward = 0;
            window->OnUpdateData();
        }
        for (int i = 0; i < 5; ++i) {
            const SceneObject& stage = In(window, Format("stage{0}", i));
            EXPECT_TRUE(In(window, Format("stage{0}/imgPass", i)).IsActiveInScene()) << i << claimed;
            EXPECT_FALSE(In(window, Format("stage{0}/imgCurr", i)).IsActiveInScene()) << i << claimed;
            EXPECT_FALSE(stage.GetComponentInChildren<Button>()->IsInteractable()) << i << claimed;
        }
    }
}

TEST_F(MetaWorldWindowsTest, ARankingShowsOnlyTheReplyForItsTabAndTheOwnValue) {
    TestWebServer web;
    RestartWithGlobals(Format("37,{0},0\n", web.Url()));
    m_Save->m_BaseData.m_uuid = 5;
    m_Save->m_BaseData.m_Name = "Ada";
    // The own value is the last stage passed, one below the highest reached: 13 shows as Stage 12.
    m_Save->m_BattleData.m_MaxStage = 13;
    // The name holds what a formatter, a markup reader or a careless JSON reader would change. Its
    // uuid 7 isn't the player's 5, so the own row has to come from myrank and the save.
    const std::string stages = R"({"type":1,"myrank":4,"rank_list":[{"uuid":7,"tm":1,"rank":1,"sort_value":30,)"
                               R"("name":"<b>{0}</b> & \"Bo\""}]})";
    // The stage ranking answers; the elite one fails, which is no reply.
    web.ServeInTurn("/", {{stages}, {"busy", 503}, {stages}});
    // Opening asks for the stage ranking. The loop below waits for the request without calling
    // WebServerRequest::Update, so the reply is still to be handled when the other tab is tapped.
    auto window = Open<rank_wnd>();
    // The server answers in the order that the queries reach it.
    for (int i = 0; i < 100 && web.Requests().empty(); ++i)
        WaitForHttp();
    TapOn(In(window, "tab1"));
    ASSERT_TRUE(In(window, "tab1").GetComponent<Toggle>()->IsOn());
    // The stage ranking's reply comes while the elite one is chosen.
    Settle([&] { return web.Requests().size() >= 2 && WebServerRequest::IsIdle(); });
    EXPECT_TRUE(In(window, "not_text").IsActiveInScene());
    EXPECT_FALSE(In(window, "myran_item").IsActiveInScene());

    TapOn(In(window, "tab0"));
    Settle([&] { return In(window, "myran_item").IsActiveInScene(); });
    EXPECT_FALSE(In(window, "not_text").IsActiveInScene());
    EXPECT_EQ(TextOf(window, "own_row/value_txt"), "Stage 12");
    EXPECT_EQ(TextOf(window, "own_row/rank_txt"), "4");
    EXPECT_EQ(TextOf(window, "own_row/name"), "Ada");
    ListItem* row = Handle(In(window, "loop_list").GetComponent<ListView>())->ShownItem(0);
    ASSERT_TRUE(row);
    std::string name;
    row->GetObject().ForEach([&](SceneObject& object) {
        if (object.Name() == "name")
            name = RenderAPI::GetText(object.GetComponent<Text>());
    });
    // As it came, neither formatted nor read as markup.
    EXPECT_EQ(name, R"(<b>{0}</b> & "Bo")");
}

TEST_F(MetaWorldWindowsTest, ANameTheServerTookIsKeptEvenWhenTheWindowWasClosedBeforeItsAnswer) {
    TestWebServer web;
    RestartWithGlobals(Format("37,{0},0\n", web.Url()));
    web.Serve("/", {"true"});
    m_Save->m_BaseData.m_Name = "Ada";
    auto rename = Open<change_name_wnd>(nullptr, {std::shared_ptr<rank_wnd>()});
    InputField* input = In(rename, "input").GetComponent<InputField>();

    input->SetText("ab");
    TapOn(In(rename, "btn"));
    EXPECT_TRUE(web.Requests().empty());
    EXPECT_TRUE(rename->IsShown());

    // A raw ampersand would end the parameter in a query, and the space, the quotes and the Korean
    // letter need escaping too. The server answers only true, so the text that is kept can't come
    // from the reply.
    const std::string name = R"(김 "Al" & Co)";
    input->SetText(name);
    TapOn(In(rename, "btn"));
    // The reply hasn't been handled yet, so storing the name can't depend on the window being
    // open.
    UIManager::CloseWindow(rename);
    Settle([&] { return m_Save->m_BaseData.m_Name == name; });
    EXPECT_EQ(m_Save->m_BaseData.m_Name, name);
    EXPECT_GT(m_Save->m_BaseData.m_lastChangeNameTm, 0);
    ASSERT_EQ(web.Requests().size(), 1u);
    EXPECT_THAT(web.Requests()[0], testing::StartsWith("/?changename="));
}

TEST_F(MetaWorldWindowsTest, TheMoreMenuHidesLockedEntriesAndOpensTheRankingOnceThePlayerHasAnId) {
    TestWebServer web;
    RestartWithGlobals(Format("37,{0},0\n", web.Url()));
    // Two queries follow one another: the first fetches an id, 1001, and only then does the second
    // ask for the ranking.
    web.ServeInTurn("/", {{"1001"}, {R"({"type":1,"myrank":0,"rank_list":[]})"}});
    m_Save->m_FuncOpen[static_cast<int>(FuncId::签到)] = true;
    auto menu = battle_more_wnd::GetInstanceAndCreate();
    ASSERT_TRUE(StepUntil([&] { return menu->IsShown(); }));
    Wait(0.5);
    EXPECT_TRUE(In(menu, "sign_btn").IsActiveInScene());
    EXPECT_FALSE(In(menu, "dialy_btn").IsActiveInScene());
    EXPECT_FALSE(In(menu, "collect_red").IsActiveInScene());
    EXPECT_EQ(battle_more_wnd::GetInstanceAndCreate(), menu);

    // Without an id the tap says so, and the ranking waits for the server's answer.
    LogCapture log;
    TapOn(In(menu, "rank_btn"));
    EXPECT_EQ(log.Infos(), std::vector<std::string>{"服务器无法连接"});
    EXPECT_TRUE(UIManager::GetWindow("rank_wnd").empty());
    Settle([&] { return !UIManager::GetWindow("rank_wnd").empty(); });
    EXPECT_EQ(m_Save->m_BaseData.m_uuid, 1001);
    EXPECT_EQ(BattleManager::m_PlayState, PlayState::Pause);
}

TEST_F(MetaWorldWindowsTest, ARefusedNameAndARankingWithoutAServerTellThePlayerSo) {
    TestWebServer web;
    RestartWithGlobals(Format("37,{0},0\n", web.Url()));
    // Neither a name nor an id comes back.
    web.Serve("/", {"busy", 503});
    CommonUIManager::Init();
    // The newest message is the last in the list. With none shown yet this gives an empty text, so
    // it can be polled before the first tip.
    const auto toast = []() -> std::string {
        const auto& tips = tip_wnd::GetInstance()->m_Msgs->m_Tips;
        return tips.empty() ? "" : RenderAPI::GetText(tips.back().m_Text.Get());
    };
    m_Save->m_BaseData.m_Name = "Ada";
    auto rename = Open<change_name_wnd>(nullptr, {std::shared_ptr<rank_wnd>()});
    InputField* input = In(rename, "input").GetComponent<InputField>();
    input->SetText("ab");
    TapOn(In(rename, "btn"));
    // Checked without Settle, as the length is judged before anything is sent. Three letters pass,
    // so the next refusal is the server's.
    EXPECT_EQ(toast(), RenderAPI::GetTextByLanId(TextId::kNameLengthRefused));
    input->SetText("Bob");
    TapOn(In(rename, "btn"));
    Settle([&] { return toast() == RenderAPI::GetTextByLanId(TextId::kNameRefused); });
    EXPECT_EQ(toast(), RenderAPI::GetTextByLanId(TextId::kNameRefused));
    EXPECT_EQ(m_Save->m_BaseData.m_Name, "Ada");
    UIManager::CloseWindow(rename);

    auto menu = battle_more_wnd::GetInstanceAndCreate();
    ASSERT_TRUE(StepUntil([&] { return menu->IsShown(); }));
    Wait(0.5);
    // The save has no id yet, so the tap asks the server for one; its 503 ends in a message in
    // place of the ranking window.
    TapOn(In(menu, "rank_btn"));
    Settle([&] { return toast() == RenderAPI::GetTextByLanId(TextId::kRankingUnreachable); });
    EXPECT_EQ(toast(), RenderAPI::GetTextByLanId(TextId::kRankingUnreachable));
    EXPECT_TRUE(UIManager::GetWindow("rank_wnd").empty());
    CommonUIManager::Destroy();
}

} // namespace
} // namespace spire
