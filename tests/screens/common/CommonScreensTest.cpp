/*
 * Checks the loading screen, the settings, the full-screen frame and the fit of their texts in
 * four languages. Tests open the real windows, step game time or tap on objects found by their
 * path, and then read back preferences, mixer levels, frame rate settings, toasts and callbacks.
 * Where a window needs a save, a battle is started first; where toasts are read,
 * CommonUIManager::Init has to come first. A restart begins anew with the stored preferences, so
 * windows have to be opened again after it.
 */
#include "battle/combat/DamageCal.h"
#include "battle/driver/BattleManager.h"
#include "config/TextId.h"
#include "engine/io/Preferences.h"
#include "engine/platform/Application.h"
#include "screens/common/full_window_wnd.h"
#include "screens/common/loading_wnd.h"
#include "screens/common/setting_wnd.h"
#include "ui/common/CommonUIManager.h"
#include "ui/common/TipCtrl.h"
#include "ui/common/WindowTest.h"
#include "ui/common/dialog_wnd.h"
#include "ui/common/tip_wnd.h"

namespace spire {
namespace {

using testing::ElementsAre;

class CommonScreensTest : public WindowTest {
protected:
    // A battle on a save, as after the login.
    save_all& StartBattle() {
        auto save = std::make_shared<save_all>();
        BattleManager::m_Battle = std::make_unique<IBattle>();
        BattleManager::m_Battle->OnCreate(save);
        // The local pointer ends here, so callers rely on the battle holding the save. Another
        // StartBattle replaces that battle, and the reference has to be taken anew.
        return *save;
    }

    // The texts come in the order in which the toasts appeared.
    std::vector<std::string> Toasts() const {
        std::vector<std::string> texts;
        for (const TipCtrl::UsingGo& toast : tip_wnd::GetInstance()->m_Msgs->m_Tips)
            texts.push_back(RenderAPI::GetText(toast.m_Text.Get()));
        return texts;
    }
};

// Loading screen

TEST_F(CommonScreensTest, TheLoadingScreenStaysAtLeastASecondAfterItIsToldToCloseAndThenCallsBack) {
    // The delay is in milliseconds and counts only above one second: 200 still closes after 1.0,
    // 3000 after 3.0. The checks below look 0.1 seconds before and after that moment.
    for (const auto& [delay, closesAfter] : {std::pair(200, 1.0), {3000, 3.0}}) {
        int opened = 0, closed = 0;
        loading_wnd::OpenLoading([&] { ++opened; });
        // Fetched while the screen is open and kept, because the lookup gives null once it has
        // closed.
        const auto screen = loading_wnd::GetLoadingWnd();
        ASSERT_TRUE(StepUntil([&] { return screen->IsShown(); }));
        EXPECT_EQ(opened, 1);
        EXPECT_EQ(screen->GetWindowLayer(), WindowLayer::Loading);
        EXPECT_EQ(TextOf(screen, "txttips"), RenderAPI::GetTextByLanId(TextId::kLoadingTip));

        loading_wnd::CloseLoading(delay, [&] { ++closed; });
        Wait(closesAfter - 0.1);
        EXPECT_TRUE(screen->IsShown()) << delay;
        Wait(0.2);
        EXPECT_FALSE(screen->IsShown()) << delay;
        EXPECT_EQ(loading_wnd::GetLoadingWnd(), nullptr);
        EXPECT_EQ(closed, 1);
        Wait(2);
        EXPECT_EQ(opened, 1);
    }
}

TEST_F(CommonScreensTest, OnlyTheLastCallGivenBeforeTheLoadingScreenOpensRuns) {
    std::vector<char> calls;
    loading_wnd::OpenLoading([&] { calls.push_back('a'); });
    // Replaces the call given just before, as the screen is not up yet. Both requests share one
    // window.
    loading_wnd::OpenLoading([&] { calls.push_back('b'); });
    Wait(0.5);
    EXPECT_EQ(UIManager::GetWindow("loading_wnd").size(), 1u);
    EXPECT_THAT(calls, ElementsAre('b'));

    // The screen is already open, so this call is neither run now nor kept for a later opening.
    loading_wnd::OpenLoading([&] { calls.push_back('c'); });
    Wait(0.5);
    EXPECT_THAT(calls, ElementsAre('b'));

    // Twice told to close: the first time up closes it with the second call; the second finds nothing to close.
    loading_wnd::CloseLoading(1000, [&] { calls.push_back('x'); });
    loading_wnd::CloseLoading(1000, [&] { calls.push_back('y'); });
    Wait(1.5);
    EXPECT_THAT(calls, ElementsAre('b', 'y'));

    // It comes back from being parked within the call, and runs the call given to bring it back.
    const WindowPtr parked = UIManager::GetWindow("loading_wnd").at(0);
    // No Wait follows: a parked screen is up again and has run its call by the time OpenLoading
    // returns.
    loading_wnd::OpenLoading([&] { calls.push_back('d'); });
    EXPECT_EQ(loading_wnd::GetLoadingWnd(), parked);
    EXPECT_THAT(calls, ElementsAre('b', 'y', 'd'));
}

// Settings

struct Line {
    std::string_view key;
    bool initially;
};
// In the order of the window, since the index is also the number in the object name: line2 is the
// vsync line.
constexpr Line kLines[] = {
    {"music_enable", true}, {"audio_enable", true}, {"vsync_enable", false}, {"hurt_enable", true}};

TEST_F(CommonScreensTest, TheSettingsShowWhatIsStoredAndSwitchEachLineWhereverItIsTapped) {
    CommonUIManager::Init();
    auto settings = Open<setting_wnd>();
    EXPECT_EQ(BattleManager::m_PlayState, PlayState::Pause);
    const auto line = [&](size_t i) { return "WindowContent/frame/zuiimage_5/layout/line" + ToText(i) + "/btn"; };
    for (size_t i = 0; i < std::size(kLines); ++i) {
        // The fallback of -1 is neither on nor off, so a key that was not stored by now fails the
        // check.
        EXPECT_EQ(Preferences::GetInt(kLines[i].key, -1), kLines[i].initially ? 1 : 0) << kLines[i].key;
        EXPECT_EQ(In(settings, line(i) + "/toggle1").IsActive(), kLines[i].initially) << kLines[i].key;
        EXPECT_EQ(In(settings, line(i) + "/toggle0").IsActive(), !kLines[i].initially) << kLines[i].key;
    }
    EXPECT_EQ(TextOf(settings, line(2) + "/zuitext_1"), RenderAPI::GetTextByLanId(TextId::kSettingVSync));

    const AudioMixer& mixer = *AudioManager::GetInstance().GetMixer();
    for (size_t i = 0; i < std::size(kLines); ++i) {
        // Off the switch as well as on it.
        TapOn(In(settings, i % 2 ? line(i) + "/zuitext_1" : line(i) + "/toggle_bg"));
        EXPECT_EQ(Preferences::GetInt(kLines[i].key, -1), kLines[i].initially ? 0 : 1) << kLines[i].key;
        EXPECT_EQ(In(settings, line(i) + "/toggle_fill").IsActive(), !kLines[i].initially) << kLines[i].key;
    }
    // Every line has been flipped from its first state: music, audio and hurt numbers are off now,
    // vsync is on.
    EXPECT_EQ(mixer.GetFloat("background"), -80);
    EXPECT_EQ(mixer.GetFloat("ui"), -80);
    EXPECT_EQ(mixer.GetFloat("sound3d"), -80);
    EXPECT_EQ(Application::TargetFrameRate(), -1);
    EXPECT_EQ(Application::VSyncCount(), 1);
    EXPECT_FALSE(DamageCal::m_ShowHurtNumber);
    // Four lines were switched, but only vsync brings a toast.
    EXPECT_THAT(Toasts(), ElementsAre(RenderAPI::GetTextByLanId(TextId::kVSyncOn)));

    // This time the tap is on the line as a whole, neither on the switch nor on the label.
    TapOn(In(settings, line(2)));
    TapOn(In(settings, line(0)));
    EXPECT_EQ(Application::TargetFrameRate(), 55);
    EXPECT_EQ(Application::VSyncCount(), 0);
    // Only music was switched back on, and it raises the background level from -80 to 20 without a
    // toast of its own.
    EXPECT_EQ(mixer.GetFloat("background"), 20);
    EXPECT_THAT(Toasts(),
                ElementsAre(RenderAPI::GetTextByLanId(TextId::kVSyncOn), RenderAPI::GetTextByLanId(TextId::kVSyncOff)));

    TapOn(In(settings, "WindowContent/frame/btnClose"));
    EXPECT_FALSE(settings->IsShown());
    EXPECT_EQ(BattleManager::m_PlayState, PlayState::Play);
}

TEST_F(CommonScreensTest, TheSettingsAreKeptAcrossARelaunch) {
    auto settings = Open<setting_wnd>();
    const std::string line = "WindowContent/frame/zuiimage_5/layout/line";
    TapOn(In(settings, line + "0/btn"));
    TapOn(In(settings, line + "2/btn"));

    Restart(Language::kJapanese);
    settings = Open<setting_wnd>();
    EXPECT_FALSE(In(settings, line + "0/btn/toggle1").IsActive());
    EXPECT_TRUE(In(settings, line + "1/btn/toggle1").IsActive());
    EXPECT_TRUE(In(settings, line + "2/btn/toggle1").IsActive());
    // The label shows that the language has changed, while the switches around it kept what was
    // stored.
    EXPECT_EQ(TextOf(settings, line + "0/btn/zuitext_1"), "BGM");
    EXPECT_TRUE(setting_wnd::IsOn(GameSetting::VSync));
    EXPECT_FALSE(setting_wnd::IsOn(GameSetting::Music));
}

// Full-screen frame

TEST_F(CommonScreensTest, TheFrameHoldsAFeaturesWindowAndPausesTheBattleWhileItIsOpen) {
    save_all& save = StartBattle();
    save.m_BattleData.m_Supplies = 3200;
    save.m_BattleData.m_Diamond = 85;

    int opens = 0, closes = 0;
    std::shared_ptr<dialog_wnd> inside;
    auto frame = UIManager::OpenWindowEX<full_window_wnd>();
    frame->SetOpenUICall([&, frame] {
        ++opens;
        inside = UIManager::OpenWindowEX<dialog_wnd>(frame);
    });
    frame->SetBtnCloseUICall([&] {
        ++closes;
        // The frame's close call runs while the inner window is still up; it is gone only after
        // the tap has been handled.
        EXPECT_TRUE(inside->IsShown());
    });
    // The inner window is opened by the frame's open call, so the pointer is empty at first and
    // has to be tested before it is used.
    ASSERT_TRUE(StepUntil([&] { return frame->IsShown() && inside && inside->IsShown(); }));
    // A feature's window leaves the bar free; this one would dim it.
    In(inside, "mask").SetActive(false);
    Wait(0.5);
    EXPECT_EQ(BattleManager::m_PlayState, PlayState::Pause);
    EXPECT_EQ(TextOf(frame, "WindowContent/zuiimage_1_new1/txtMoney"), "3.20K");
    EXPECT_EQ(TextOf(frame, "WindowContent/zuiimage_1_new1/txtDiamond"), "85");
    EXPECT_TRUE(inside->IsChildOf(frame.get()));

    save.m_BattleData.m_Diamond = 1234;
    // Changing the save alone does not refresh the bar; the event does, and within the call, as no
    // step is needed before the text is read.
    RenderAPI::GRenderEvent().OnItemChange(1, 0, 5001, 1);
    EXPECT_EQ(TextOf(frame, "WindowContent/zuiimage_1_new1/txtDiamond"), "1.23K");

    TapOn(In(frame, "WindowContent/zuiimage_1_new1/btnClose"));
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(inside->IsShown());
    EXPECT_TRUE(frame->IsDestroy());
    EXPECT_EQ(BattleManager::m_PlayState, PlayState::Play);
    // The destroyed frame has to be off the event, or the next item change would call into it.
    EXPECT_TRUE(RenderAPI::GRenderEvent().OnItemChange.IsEmpty());

    // A new frame starts without the calls given to the old one, so both counters stay at 1.
    frame = Open<full_window_wnd>();
    EXPECT_EQ(opens, 1);
    TapOn(In(frame, "WindowContent/zuiimage_1_new1/btnClose"));
    EXPECT_EQ(closes, 1);
}

// How they look: every text fits in every language, and pictures of them for people to judge.

TEST_F(CommonScreensTest, EveryTextFitsInEveryLanguage) {
    // The position is the language number given to Restart, so the order must not change; the code
    // itself only names the pictures.
    constexpr const char* kLanguages[] = {"zh", "en", "ja", "ko"};
    for (int language = 0; language < 4; ++language) {
        Restart(language);
        save_all& save = StartBattle();
        save.m_BattleData.m_Supplies = 3200;
        save.m_BattleData.m_Diamond = 85;
        CommonUIManager::Init();
        const auto shot = [&](const WindowPtr& window, std::string_view name) {
            ExpectTextsFit(window);
            Shoot(Format("{0}-{1}", name, kLanguages[language]));
        };

        auto settings = Open<setting_wnd>();
        shot(settings, "setting_wnd");
        // Switching vsync brings up the toast to be pictured. The setting outlives Restart, so the
        // message alternates: on for zh, off for en, and so on.
        TapOn(In(settings, "line2"));
        Wait(0.3);
        shot(tip_wnd::GetInstance()->shared_from_this(), "tip_wnd");
        // Each window is closed before the next opens, so that it does not show in the next
        // picture.
        UIManager::CloseWindow(settings);

        auto box = Open<dialog_wnd>();
        box->ShowDialog(RenderAPI::GetTextByLanId(TextId::kLoadingTip),
                        {{RenderAPI::GetTextByLanId(TextId::kSettingMusic),
                          RenderAPI::GetTextByLanId(TextId::kSettingHurtNumbers)}},
                        nullptr);
        // Gives the new texts a frame to be laid out before they are measured.
        Step();
        shot(box, "dialog_wnd");
        UIManager::CloseWindow(box);

        auto frame = Open<full_window_wnd>();
        shot(frame, "full_window_wnd");
        UIManager::CloseWindow(frame);

        loading_wnd::OpenLoading(nullptr);
        Wait(1);
        shot(loading_wnd::GetLoadingWnd(), "loading_wnd");
    }
    EXPECT_EQ(Log::ErrorCount(), 0);
}

} // namespace
} // namespace spire
