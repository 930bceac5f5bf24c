/*
 * Drives the message box and the toasts through the real window manager. The dialog tests ask a
 * question with some captions, tap a button slot and compare what the callback was given. The
 * toast tests raise tips and follow them from the shown list `m_Tips` into `m_CacheTips` and back
 * out, so their waits are tuned to the moments at which toasts leave.
 */
#include "ui/common/CommonUIManager.h"
#include "ui/common/TipCtrl.h"
#include "ui/common/WindowTest.h"
#include "ui/common/dialog_wnd.h"
#include "ui/common/tip_wnd.h"

namespace spire {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

class CommonWindowsTest : public WindowTest {
protected:
    // Hidden slots are left out, so the size of the result is the number of buttons that a player
    // sees, in slot order.
    std::vector<std::string> ShownButtons(const WindowPtr& box) const {
        std::vector<std::string> captions;
        for (const std::string slot : {"slot0", "slot1"}) {
            if (In(box, "WindowContent/frame/Menu/" + slot).IsActiveInScene())
                captions.push_back(TextOf(box, "WindowContent/frame/Menu/" + slot + "/txt"));
        }
        return captions;
    }
};

TEST_F(CommonWindowsTest, AMessageBoxShowsOneButtonForEachCaptionAndReportsTheChosenOneOnce) {
    using Captions = std::optional<std::vector<std::string>>;
    // No list at all and an empty list differ: the first gives a single "Ok", the second gives a
    // box without buttons.
    for (const auto& [captions, shown] : {std::pair(Captions({{"A", "B"}}), std::vector<std::string>{"A", "B"}),
                                          {Captions(), {"Ok"}},
                                          {Captions(std::vector<std::string>()), {}}}) {
        auto box = Open<dialog_wnd>();
        std::vector<std::string> chosen;
        box->ShowDialog("Start over?", captions, [&](const std::string& caption) { chosen.push_back(caption); });
        Step();
        EXPECT_EQ(TextOf(box, "WindowContent/frame/board/msg"), "Start over?");
        EXPECT_THAT(ShownButtons(box), ElementsAreArray(shown));
        if (!shown.empty()) {
            // The last visible button is tapped, which is slot1 for two captions and slot0 for
            // one. That is why `shown.back()` is the expected answer.
            TapOn(In(box, shown.size() == 2 ? "WindowContent/frame/Menu/slot1" : "WindowContent/frame/Menu/slot0"));
            EXPECT_THAT(chosen, ElementsAre(shown.back()));
            EXPECT_FALSE(box->IsShown());
        }
        // Nothing was tapped in the round without buttons, so the box is closed here in every
        // round before the next one opens.
        UIManager::CloseWindow(box);
        Wait(1.5);
    }
}

TEST_F(CommonWindowsTest, AMessageBoxThatComesBackFromBeingParkedAsksTheNewQuestion) {
    auto first = Open<dialog_wnd>();
    first->ShowDialog("Leave the stage?", {{"Stay", "Leave"}}, [](const std::string&) {});
    Step();
    TapOn(In(first, "WindowContent/frame/Menu/slot0"));

    const auto second = UIManager::OpenWindowEX<dialog_wnd>();
    // The rest of the test means something only if the manager hands back the same window object,
    // still carrying the state of the first question.
    ASSERT_EQ(second, first);
    std::vector<std::string> chosen;
    // One default button now has to replace the two old captions, and the answer has to reach this
    // callback instead of the first one.
    second->ShowDialog("Start over?", std::nullopt, [&](const std::string& caption) { chosen.push_back(caption); });
    Wait(0.5);
    EXPECT_EQ(TextOf(second, "WindowContent/frame/board/msg"), "Start over?");
    EXPECT_THAT(ShownButtons(second), ElementsAre("Ok"));
    TapOn(In(second, "WindowContent/frame/Menu/slot0"));
    EXPECT_THAT(chosen, ElementsAre("Ok"));
}

TEST_F(CommonWindowsTest, MoreCaptionsThanPlacesAreReportedAndTheFirstAreShown) {
    auto box = Open<dialog_wnd>();
    box->ShowDialog("?", {{"A", "B", "C"}}, nullptr);
    EXPECT_THAT(ShownButtons(box), ElementsAre("A", "B"));
    EXPECT_THAT(m_Log.Errors(), ElementsAre("dialog_wnd has 2 places for buttons, and was given 3: A, B, C"));
}

class ToastsTest : public WindowTest {
protected:
    ToastsTest() {
        CommonUIManager::Init();
        // The window is not complete at once after `Init`. `Tips` dereferences both pointers
        // without a check, so no test may start before they are set.
        EXPECT_TRUE(StepUntil([] { return tip_wnd::GetInstance() && tip_wnd::GetInstance()->m_Msgs; }));
    }

    TipCtrl& Tips() const { return *tip_wnd::GetInstance()->m_Msgs; }
};

TEST_F(ToastsTest, ToastsStackAndLeaveTwoToThreeSecondsLaterToBeShownAgain) {
    for (const char* text : {"one", "two", "three"}) {
        RenderAPI::GRenderEvent().OnShowTip(text);
        Wait(0.3);
    }
    Shoot("toasts");
    ASSERT_EQ(Tips().m_Tips.size(), 3u);
    EXPECT_EQ(RenderAPI::GetText(Tips().m_Tips[2].m_Text.Get()), "three");
    // Kept to recognise the object later, when it lies in the cache and when it is shown again.
    const Handle<SceneObject> first = Tips().m_Tips[0].m_TipGo;
    EXPECT_TRUE(first->IsActiveInScene());
    // Each stands clear of the one after it, the newest at the bottom.
    for (size_t i = 0; i < 2; ++i) {
        const float above = MiddleOf(Tips().m_Tips[i].m_Body->GetObject()).y;
        EXPECT_GT(above - MiddleOf(Tips().m_Tips[i + 1].m_Body->GetObject()).y, 90.f) << i;
    }
    EXPECT_LT(Distance(MiddleOf(Tips().m_Tips[2].m_Body->GetObject()), Vec2(0, 340)), 60.f);

    // The ages are looked at a second apart from the first toast on: the first goes at the third look, the others at
    // the fourth.
    Wait(1);
    // Three waits of 0.3 and this one make about 1.9 seconds, just before the third look. The next
    // 0.2 passes it at about 2.1, when the first toast is two seconds old and the others about 1.7
    // and 1.4. One more second passes the fourth look.
    EXPECT_EQ(Tips().m_Tips.size(), 3u);
    Wait(0.2);
    ASSERT_EQ(Tips().m_CacheTips.size(), 1u);
    EXPECT_EQ(Tips().m_CacheTips[0].m_TipGo, first);
    // A cached toast is moved far up, not destroyed.
    EXPECT_EQ(first->GetTransform().LocalPosition(), Vec3(0, 10000, 0));
    Wait(1);
    EXPECT_TRUE(Tips().m_Tips.empty());
    EXPECT_EQ(Tips().m_CacheTips.size(), 3u);

    tip_wnd::GetInstance()->OnShowTip("four");
    Wait(0.5);
    ASSERT_EQ(Tips().m_Tips.size(), 1u);
    // The toast that was cached first is the first to be used again, which leaves two of the three
    // in the cache.
    EXPECT_EQ(Tips().m_Tips[0].m_TipGo, first);
    EXPECT_EQ(Tips().m_CacheTips.size(), 2u);
    EXPECT_LT(Distance(MiddleOf(Tips().m_Tips[0].m_Body->GetObject()), Vec2(0, 340)), 60.f);
    EXPECT_EQ(first->Parent()->GetComponentsInChildren<Text>(true).size(), 4u);
}

TEST_F(ToastsTest, TheToastWindowStaysUntilTheCommonWindowsAreDestroyed) {
    // This shared pointer keeps the window alive after `Destroy` has emptied the list, so that it
    // can still be asked whether it is shown.
    const WindowPtr window = CommonUIManager::m_AllUIs.at(0);
    EXPECT_EQ(window.get(), tip_wnd::GetInstance());
    EXPECT_EQ(window->GetWindowLayer(), WindowLayer::Top);
    CommonUIManager::Destroy();
    EXPECT_TRUE(CommonUIManager::m_AllUIs.empty());
    EXPECT_FALSE(window->IsShown());
    // The window's listener has to go with it, or a later tip would still be delivered to a closed
    // window.
    EXPECT_TRUE(RenderAPI::GRenderEvent().OnShowTip.IsEmpty());
}

} // namespace
} // namespace spire
