/*
 * Plays the technology board, the windows that fill its cells and the chip window with taps and
 * drags, and compares marks, labels and toasts with what PieceSlots and the bag hold. A tap on an
 * open board cell leads to the equip window when the cell is empty and to the detail window when
 * it holds a piece. In the equip window a tap on a piece marks it, and btnOK then carries out the
 * operation the window was opened for. Cells and rows are found by object name in tree order, so
 * an index means the place on the board or the position among the rows in sight.
 */
#include "battle/driver/BattleManager.h"
#include "battle/stats/KeJiBuffManager.h"
#include "config/Language.h"
#include "config/TextId.h"
#include "framework/save/SaveManager.h"
#include "growth/pieces/PieceSlots.h"
#include "screens/growth/pieces/keji_pieces_wnd.h"
#include "screens/growth/pieces/keji_wnd.h"
#include "screens/growth/pieces/tower_pieces_wnd.h"
#include "screens/tutorial/GuideManager.h"
#include "ui/behaviours/StartAnimation.h"
#include "ui/common/CommonUIManager.h"
#include "ui/common/TipCtrl.h"
#include "ui/common/WindowTest.h"
#include "ui/common/tip_wnd.h"

namespace spire {
namespace {

constexpr int kFirepower = 3; // the sub-type of board cell 4, which opens first
// Serves both as the index among the board's btnClick objects and as the slot number given to
// PieceSlots, so the two numberings have to agree.
constexpr int kOpenCell = 4;

class PiecesWindowsTest : public WindowTest {
protected:
    PiecesWindowsTest() {
        BattleManager::m_Battle = std::make_unique<IBattle>();
        BattleManager::m_Battle->OnCreate(m_Save);
        SaveManager::GetInstance().InitBattle(m_Save);
        BattleManager::m_BattleType = BattleType::Normal;
        // At stage 1 cell 4 is open, while cell 0 waits for stage 30, so one save offers both an
        // open and a locked cell.
        m_Save->m_BattleData.m_Stage = m_Save->m_BattleData.m_MaxStage = 1;
        CommonUIManager::Init();
        Wait(0.5);
    }
    ~PiecesWindowsTest() override { BattleManager::m_Battle = nullptr; }

    // Returns the item itself, so a test can set its level or find it again in a slot later.
    static BagManager::Item Add(ItemType kind, int cfgId) { return BagManager::AddItem(kind, cfgId, 1); }

    std::string LastToast() const {
        const auto& tips = tip_wnd::GetInstance()->m_Msgs->m_Tips;
        return tips.empty() ? "" : RenderAPI::GetText(tips.back().m_Text.Get());
    }

    // The shown objects of that name below the window, in tree order: the cells of a list, or of the board.
    std::vector<SceneObject*> AllNamed(const WindowPtr& window, std::string_view name) const {
        std::vector<SceneObject*> found;
        window->GetWindowObj()->ForEach([&](SceneObject& object) {
            // Hidden objects are passed over, so marks that are switched off and rows that are out
            // of use do not count. The result holds only for this moment: after a scroll or a
            // filter the same index may mean another piece.
            if (object.Name() == name && object.IsActiveInScene())
                found.push_back(&object);
        });
        return found;
    }
    SceneObject& Nth(const WindowPtr& window, std::string_view name, size_t index) const {
        const std::vector<SceneObject*> all = AllNamed(window, name);
        // An index past the end throws with the window, the name and the index, which says more
        // than a read beyond the vector would.
        return index < all.size() ? *all[index]
                                  : throw Failure("{0} has no {1} #{2}", window->GetWindowName(), name, index);
    }
    // The level labels of the cells that show a choice mark.
    size_t MarksShown(const WindowPtr& window) const { return AllNamed(window, "imgChoose").size(); }

    std::shared_ptr<save_all> m_Save = std::make_shared<save_all>();
};

TEST_F(PiecesWindowsTest, TheBoardLocksCellsByStageAndLightsTheCellThatLedToAClosedWindow) {
    auto board = Open<keji_wnd>();
    // The board pauses the battle on opening. The end of this test checks that closing it lets the
    // battle run again.
    EXPECT_EQ(BattleManager::GetPlayState(), PlayState::Pause);
    // The supplies follow a change made elsewhere while the board is open.
    BagManager::AddMoney(ItemType::b补给, 1500);
    EXPECT_EQ(TextOf(board, "txtMoney"), RenderAPI::ToLargeNum(int64_t{1500}));
    const std::vector<SceneObject*> cells = AllNamed(board, "btnClick");
    ASSERT_EQ(cells.size(), 15u);
    // Cell 0 opens after stage 30, and shows its stage.
    TapOn(*cells[0]);
    EXPECT_EQ(LastToast(), Language::Text(TextId::kTechCellLocked, 30));
    EXPECT_TRUE(UIManager::GetWindow("keji_pieces_equip_wnd").empty());
    EXPECT_TRUE(Nth(board, "imgLock0", 0).IsActiveInScene());

    TapOn(*cells[kOpenCell]);
    const auto equip = UIManager::GetWindow("keji_pieces_equip_wnd");
    ASSERT_EQ(equip.size(), 1u);
    // The window is already in the manager's list before it is shown, so frames are run until it
    // is.
    ASSERT_TRUE(StepUntil([&] { return equip.front()->IsShown(); }));
    EXPECT_TRUE(equip.front()->IsChildOf(board.get()));
    EXPECT_TRUE(In(equip.front(), "txtNoPieces").IsActiveInScene());
    UIManager::CloseWindow(equip.front());
    Wait(0.2);
    // The light is on 0.2 seconds after the equip window closes and gone 1.2 seconds later.
    EXPECT_EQ(AllNamed(board, "active_eff").size(), 1u);
    Wait(1.2);
    EXPECT_EQ(AllNamed(board, "active_eff").size(), 0u);

    // Closing the board while a cell is lit stops the light and lets the battle go on.
    TapOn(*cells[kOpenCell]);
    UIManager::CloseWindow(UIManager::GetWindow("keji_pieces_equip_wnd").front());
    Wait(0.2);
    board->OnCloseWindow();
    // Longer than the light lasts, so anything it still had waiting would come due in this time,
    // with the board already closed.
    Wait(1.5);
    EXPECT_EQ(BattleManager::GetPlayState(), PlayState::Play);
}

TEST_F(PiecesWindowsTest, ChoosingMovesTheOneMarkAndAConfirmTappedTwiceEquipsOnce) {
    const BagManager::Item first = Add(ItemType::k科技, 5016);
    const BagManager::Item second = Add(ItemType::k科技, 5017);
    Add(ItemType::k科技, 5012); // another sub-type, which this cell does not take
    auto board = Open<keji_wnd>();
    TapOn(Nth(board, "btnClick", kOpenCell));
    const WindowPtr equip = UIManager::GetWindow("keji_pieces_equip_wnd").front();
    Wait(0.5);
    // Three pieces are in the bag, but 5012 is of another sub-type and must not be listed.
    ASSERT_EQ(AllNamed(equip, "btnChoose").size(), 2u);
    EXPECT_FALSE(In(equip, "btnOK").GetComponent<ZUIButton>()->IsInteractable());
    TapOn(Nth(equip, "btnChoose", 0));
    TapOn(Nth(equip, "btnChoose", 1));
    // For an equip the second choice takes the mark from the first. When strengthening, marks add
    // up instead.
    EXPECT_EQ(MarksShown(equip), 1u);
    // The better piece is listed first, so the second cell is 5016.
    EXPECT_EQ(TextOf(equip, "txtName"), Language::Text(2005016));

    const SceneObject& ok = In(equip, "btnOK");
    // Both taps land before any time passes, so the second one meets the window just as the first
    // left it.
    Tap(MiddleOf(ok));
    Tap(MiddleOf(ok));
    Wait(0.5);
    EXPECT_EQ(LastToast(), Language::Text(TextId::kTechEquipped));
    // The very item that was added has to be in the slot, not merely one with the same id.
    EXPECT_EQ(PieceSlots::InSlot(PieceSlots::kTech, kFirepower, kOpenCell), first);
    // The equipped piece no longer counts among the bag's items: of three added, 5017 and 5012 are
    // left.
    EXPECT_EQ(BagManager::GetItems(ItemType::k科技).size(), 2u);
    EXPECT_FALSE(equip->IsShown());
    EXPECT_EQ(TextOf(board, "cell4/txtLevel"), "Lv.1");
    EXPECT_TRUE(KeJiBuffManager::GetKeJiBuff(PiecesEffType::g攻击力增加));
    (void)second;
}

TEST_F(PiecesWindowsTest, AnUnequipTurnsTheChangeIntoAnEquipOfTheSameSlot) {
    const BagManager::Item first = Add(ItemType::k科技, 5016);
    // A level and experience that a newly added piece would not have, so the last check can show
    // that they survive being taken out and put back.
    first->m_Level = 2;
    first->m_Exp = 5;
    ASSERT_EQ(PieceSlots::Put(PieceSlots::kTech, kFirepower, kOpenCell, first->m_ItemId, false),
              PieceSlots::Placed::Equipped);
    Add(ItemType::k科技, 5017);
    auto board = Open<keji_wnd>();
    TapOn(Nth(board, "btnClick", kOpenCell));
    const WindowPtr detail = UIManager::GetWindow("keji_pieces_selop_wnd").front();
    Wait(0.5);
    EXPECT_EQ(TextOf(detail, "txtLevel"), "Lv.2");
    // In the detail window this button does not empty the slot yet. It leads to the equip window
    // in its Change form, where a button of the same name takes the piece out.
    TapOn(In(detail, "btnUnequip"));
    Wait(0.5);
    EXPECT_FALSE(detail->IsShown());
    const auto change =
        std::dynamic_pointer_cast<keji_pieces_equip_wnd>(UIManager::GetWindow("keji_pieces_equip_wnd").front());
    ASSERT_TRUE(change);
    EXPECT_EQ(change->GetOp(), UIPiecesOp::Change);
    EXPECT_TRUE(change->IsChildOf(board.get()));

    TapOn(In(change, "btnUnequip"));
    EXPECT_EQ(LastToast(), Language::Text(TextId::kTechUnequipped));
    // The same window stays open and changes its operation, since the slot it was opened for is
    // now empty.
    EXPECT_EQ(change->GetOp(), UIPiecesOp::Equip);
    EXPECT_FALSE(In(change, "btnUnequip").IsActiveInScene());
    EXPECT_FALSE(PieceSlots::InSlot(PieceSlots::kTech, kFirepower, kOpenCell));
    ASSERT_EQ(AllNamed(change, "btnChoose").size(), 2u) << "the piece taken out is offered again";
    EXPECT_EQ(TextOf(board, "cell4/txtLevel"), "");

    // The better 5017 is listed first, so 5016 is the second row.
    TapOn(Nth(change, "btnChoose", 1));
    TapOn(In(change, "btnOK"));
    EXPECT_EQ(LastToast(), Language::Text(TextId::kTechEquipped));
    const BagManager::Item again = PieceSlots::InSlot(PieceSlots::kTech, kFirepower, kOpenCell);
    ASSERT_TRUE(again);
    EXPECT_EQ(std::tuple(again->m_CfgId, again->m_Level, again->m_Exp), std::tuple(5016, 2, 5));
}

TEST_F(PiecesWindowsTest, MarksFollowThePiecesWhenRowsAreReusedWhileScrolling) {
    const BagManager::Item equipped = Add(ItemType::k科技, 5016);
    ASSERT_NE(PieceSlots::Put(PieceSlots::kTech, kFirepower, kOpenCell, equipped->m_ItemId, false),
              PieceSlots::Placed::Nothing);
    // Far more pieces than fit in sight, so scrolling has to reuse rows. All are alike, so only
    // the marks can tell them apart.
    for (int i = 0; i < 120; ++i)
        Add(ItemType::k科技, 5019);
    auto equip = Open<keji_pieces_equip_wnd>(nullptr, {UIPiecesOp::Strengthen, kFirepower, kOpenCell, equipped});
    EXPECT_FALSE(In(equip, "btnOK").GetComponent<ZUIButton>()->IsInteractable());
    TapOn(Nth(equip, "btnChoose", 0));
    TapOn(Nth(equip, "btnChoose", 1));
    EXPECT_EQ(MarksShown(equip), 2u);
    EXPECT_TRUE(In(equip, "btnOK").GetComponent<ZUIButton>()->IsInteractable());
    EXPECT_EQ(TextOf(equip, "txtLevelUp"), "+1");

    SceneObject& list = In(equip, "loop_list");
    // Each drag covers 460 units, from 200 below the middle of the list to 260 above it. The loop
    // further down makes the same drags the other way and so returns to the first rows.
    for (int i = 0; i < 3; ++i)
        Drag(MiddleOf(list) + Vec2(0, -200), MiddleOf(list) + Vec2(0, 260));
    Wait(1);
    EXPECT_EQ(MarksShown(equip), 0u) << "the rows in sight now stand for other pieces";
    for (int i = 0; i < 3; ++i)
        Drag(MiddleOf(list) + Vec2(0, 260), MiddleOf(list) + Vec2(0, -200));
    Wait(1);
    // The two marks are back, so they are kept with the pieces and not with the row objects that
    // happened to show them.
    EXPECT_EQ(MarksShown(equip), 2u);

    // Unmarking takes the preview back to what it was.
    TapOn(Nth(equip, "btnChoose", 0));
    EXPECT_EQ(MarksShown(equip), 1u);
    // One piece alone does not fill a level, while two gave +1.
    EXPECT_EQ(TextOf(equip, "txtLevelUp"), "");
    // Marked again, so that two pieces are eaten below.
    TapOn(Nth(equip, "btnChoose", 0));

    const SceneObject& ok = In(equip, "btnOK");
    Tap(MiddleOf(ok));
    Tap(MiddleOf(ok));
    // Looked up before any wait, because the flash has to start with the tap itself.
    const SceneObject& flash = In(equip, "up_eff");
    EXPECT_TRUE(flash.IsActiveInScene());
    ASSERT_TRUE(flash.GetComponent<StartAnimation>()->ImageSource);
    EXPECT_TRUE(flash.GetComponent<Image>()->GetSprite());
    Wait(0.8);
    EXPECT_FALSE(flash.IsActiveInScene()) << "it goes once it has played";
    EXPECT_EQ(LastToast(), Language::Text(TextId::kTechStrengthened));
    // The equipped piece is not counted here: 120 less the two eaten is 118. Eating two more would
    // leave 116.
    EXPECT_EQ(BagManager::GetItems(ItemType::k科技).size(), 118u) << "two pieces, eaten once";
    EXPECT_GT(equipped->m_Level, 1);
    // Unlike an equip, strengthening keeps the window open, with no marks since the marked pieces
    // are gone.
    EXPECT_TRUE(equip->IsShown());
    EXPECT_EQ(MarksShown(equip), 0u);
}

TEST_F(PiecesWindowsTest, ChipsAreFilteredByKindAndRefusedWhereTheyDoNotFit) {
    Add(ItemType::x芯片, 6001); // attack, fits every type
    Add(ItemType::x芯片, 6009); // skill, gunners only
    Add(ItemType::x芯片, 6003); // attribute
    auto equip = Open<tower_pieces_equip_wnd>(nullptr, {UIPiecesOp::Equip, 1, 0});
    // The unsuited chip is listed too, with a lock on it, rather than left out.
    EXPECT_EQ(AllNamed(equip, "btnChoose").size(), 3u);
    EXPECT_EQ(AllNamed(equip, "imgLock").size(), 1u);
    // The second row is the locked chip: its tap must explain the refusal and leave no mark.
    TapOn(Nth(equip, "btnChoose", 1));
    EXPECT_EQ(LastToast(), Language::Text(TextId::kEquipRefusedBecause, Language::Text(TextId::kChipUnsuited)));
    EXPECT_EQ(MarksShown(equip), 0u);

    // The filter leaves only the attack chip, so index 0 now stands for 6001.
    TapOn(In(equip, "Toggle1"));
    EXPECT_EQ(AllNamed(equip, "btnChoose").size(), 1u);
    TapOn(Nth(equip, "btnChoose", 0));
    TapOn(In(equip, "btnOK"));
    EXPECT_EQ(LastToast(), Language::Text(TextId::kChipEquipped));
    const BagManager::Item chip = PieceSlots::InSlot(PieceSlots::kChips, 1, 0);
    ASSERT_TRUE(chip);
    EXPECT_EQ(chip->m_CfgId, 6001);
}

TEST_F(PiecesWindowsTest, TheChipsLessonPointsAtAChipThatTheSlotTakes) {
    Add(ItemType::x芯片, 6012); // the better one, listed first, for launchers only
    Add(ItemType::x芯片, 6001);
    GuideManager& guide = GuideManager::GetInstance();
    // Started before the window opens, so that the lesson finds its target as the window fills its
    // list.
    guide.Test(12);
    auto equip = Open<tower_pieces_equip_wnd>(nullptr, {UIPiecesOp::Equip, 0, 0});
    ASSERT_EQ(AllNamed(equip, "imgLock").size(), 1u);
    SceneObject& unsuited = Nth(equip, "btnChoose", 0);
    // The lock and the first button have the same row as parent, which proves that the first chip
    // is the unsuited one.
    EXPECT_TRUE(Nth(equip, "imgLock", 0).IsWithin(*unsuited.Parent()));
    ASSERT_EQ(guide.GetCurrentId(), 1201);
    // Compared by address: the target has to be the second row's own button, not one that merely
    // has the same name.
    EXPECT_EQ(guide.GetCurrentStep()->m_Target0.Get(), &Nth(equip, "btnChoose", 1));
    // The guide is a singleton, so it is switched off to keep the lesson out of the tests that
    // follow.
    guide.SetEnable(false);
}

} // namespace
} // namespace spire
