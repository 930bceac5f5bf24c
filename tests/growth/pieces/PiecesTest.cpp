/*
 * Tests tech pieces and chips on their way from the bag into slots and back, and as food that
 * strengthens another piece. Add puts a record into the bag, PieceSlots moves it by its item id
 * into the save's slot maps, and the buff managers build their effects from those maps. PieceLists
 * and TechBoard read the same save, and PieceLevels turns bag records into experience. A test that
 * patches a table must launch again and then call Enter, which starts over with an empty save.
 */
#include "battle/driver/BattleManager.h"
#include "battle/stats/KeJiBuffManager.h"
#include "battle/stats/PiecesBuffManager.h"
#include "framework/events/EventHF.h"
#include "framework/save/SaveManager.h"
#include "growth/pieces/PieceLevels.h"
#include "growth/pieces/PieceLists.h"
#include "growth/pieces/PieceSlots.h"
#include "support/LogCapture.h"
#include "support/TablesTest.h"

#include <fstream>

namespace spire {
namespace {

// Tech pieces of sub-type 3 (5016, 5017) and 1 (5012); chips that fit every type (6001, 6003), only gunners
// (6009), and one of each kind.
constexpr int kTech = 5016, kOtherTech = 5017, kPrecisionTech = 5012;
constexpr int kChip = 6001, kGunnerChip = 6009, kOtherAttackChip = 6002;

class PiecesTest : public TablesTest {
protected:
    PiecesTest() { Enter(); }

    // Replaces the save as well as the battle, so records and item ids from before the call no
    // longer belong to the current bag.
    void Enter() {
        m_Save = std::make_shared<save_all>();
        BattleManager::m_Battle = std::make_unique<IBattle>();
        BattleManager::m_Battle->OnCreate(m_Save);
        SaveManager::GetInstance().InitBattle(m_Save);
    }

    // The returned pointer is the bag's own record, so setting the level here changes the piece in
    // the bag. Adding the same cfgId twice gives two records with their own item ids, which the
    // tests for limits and sorting rely on.
    static BagManager::Item Add(ItemType kind, int cfgId, int level = 1) {
        BagManager::Item piece = BagManager::AddItem(kind, cfgId, 1);
        piece->m_Level = level;
        return piece;
    }
    // Keeps the order of the list, so the result can check sorting as well as content.
    static std::vector<int> Ids(const BagManager::Items& pieces) {
        std::vector<int> ids;
        for (const BagManager::Item& piece : pieces)
            ids.push_back(piece->m_ItemId);
        return ids;
    }
    // For pieces that came back from a slot: their item id is new, and only the cfgId still tells
    // which they are.
    static std::vector<int> CfgIds(const BagManager::Items& pieces) {
        std::vector<int> ids;
        for (const BagManager::Item& piece : pieces)
            ids.push_back(piece->m_CfgId);
        return ids;
    }

    // The shipped table with one row changed, from the next launch on.
    static void PatchRow(std::string_view stem, std::string_view id, std::string_view row) {
        std::ifstream file(SourcePath(Format("content/tables/{0}.csv", stem)));
        std::string line, rows;
        // Drops the four header lines, since Patch is given data rows only.
        for (int header = 0; header < 4 && std::getline(file, line); ++header) {
        }
        // Reads up to the first empty line or the end of the file. The id is matched together with
        // its comma, so 38 does not also replace a row 380.
        while (std::getline(file, line) && !line.empty())
            rows += (line.starts_with(Format("{0},", id)) ? std::string(row) : line) + "\n";
        Patch(stem, rows);
    }

    // Shared with the battle and SaveManager, so what a test writes here is what the code under
    // test reads.
    std::shared_ptr<save_all> m_Save;
};

TEST_F(PiecesTest, EquippingMovesTheBagRecordItselfAndChangingGivesTheOldOneBackAsANewRecord) {
    const BagManager::Item first = Add(ItemType::k科技, kTech, 3);
    first->m_Exp = 7;
    const BagManager::Item second = Add(ItemType::k科技, kOtherTech);
    const PieceFamily& tech = PieceSlots::kTech;

    EXPECT_EQ(PieceSlots::Put(tech, 3, 4, first->m_ItemId, false), PieceSlots::Placed::Equipped);
    // Compares pointers: the slot holds the very record that was in the bag, not a copy. Its count
    // falls to 0 while it is equipped.
    EXPECT_EQ(PieceSlots::InSlot(tech, 3, 4), first);
    EXPECT_EQ(first->m_Count, 0);
    EXPECT_EQ(Ids(BagManager::GetItems(ItemType::k科技)), std::vector{second->m_ItemId});

    EXPECT_EQ(PieceSlots::Put(tech, 3, 4, second->m_ItemId, true), PieceSlots::Placed::Changed);
    EXPECT_EQ(PieceSlots::InSlot(tech, 3, 4), second);
    const BagManager::Items& bag = BagManager::GetItems(ItemType::k科技);
    ASSERT_EQ(bag.size(), 1u);
    // The replaced piece returns under a new item id, so an id kept from before it was equipped
    // does not find it. Its cfgId, level and experience come along unchanged.
    EXPECT_NE(bag[0]->m_ItemId, first->m_ItemId);
    EXPECT_EQ(std::tuple(bag[0]->m_CfgId, bag[0]->m_Level, bag[0]->m_Exp), std::tuple(kTech, 3, 7));

    const BagManager::Item back = PieceSlots::TakeOut(tech, 3, 4);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->m_CfgId, kOtherTech);
    EXPECT_FALSE(PieceSlots::InSlot(tech, 3, 4));
    // The bag now holds the 5016 that the change gave back and the 5017 just taken out.
    EXPECT_EQ(BagManager::GetItems(ItemType::k科技).size(), 2u);
}

TEST_F(PiecesTest, ASecondTapOfAConfirmOrAnUnequipChangesNothing) {
    const BagManager::Item piece = Add(ItemType::x芯片, kChip);
    const BagManager::Item other = Add(ItemType::x芯片, kOtherAttackChip);
    const PieceFamily& chips = PieceSlots::kChips;
    ASSERT_EQ(PieceSlots::Put(chips, 0, 1, piece->m_ItemId, false), PieceSlots::Placed::Equipped);
    // The first call took the record out of the bag, so its id names nothing there any more. That
    // also stops the same piece from being put into a second slot on the next line.
    EXPECT_EQ(PieceSlots::Put(chips, 0, 1, piece->m_ItemId, false), PieceSlots::Placed::Nothing);
    EXPECT_EQ(PieceSlots::Put(chips, 0, 2, piece->m_ItemId, true), PieceSlots::Placed::Nothing);
    EXPECT_EQ(m_Save->m_PiecesData.m_Pieces.at(0).size(), 1u);

    // Equipping into a slot that is somehow filled still gives its piece back.
    EXPECT_EQ(PieceSlots::Put(chips, 0, 1, other->m_ItemId, false), PieceSlots::Placed::Changed);
    EXPECT_EQ(CfgIds(BagManager::GetItems(ItemType::x芯片)), std::vector{kChip});

    ASSERT_TRUE(PieceSlots::TakeOut(chips, 0, 1));
    EXPECT_FALSE(PieceSlots::TakeOut(chips, 0, 1));
    // Type 3 never had a piece, so it has no slot map at all, and this must give an empty result
    // as an emptied slot does.
    EXPECT_FALSE(PieceSlots::TakeOut(chips, 3, 1));
    EXPECT_EQ(BagManager::GetItems(ItemType::x芯片).size(), 2u);
}

TEST_F(PiecesTest, TechIsLimitedByEqualItemsOfTheSubTypeAndChipsBySuitabilityThenByEqualKinds) {
    const PieceFamily& tech = PieceSlots::kTech;
    const BagManager::Item first = Add(ItemType::k科技, kTech);
    const BagManager::Item twin = Add(ItemType::k科技, kTech);
    EXPECT_EQ(tech.canChoose(3, *twin), CanChooseReason::CanChoose) << "no slot map yet";
    ASSERT_EQ(PieceSlots::Put(tech, 3, 4, first->m_ItemId, false), PieceSlots::Placed::Equipped);
    // The limit is 1, and the piece in the slot that would be changed counts too.
    EXPECT_EQ(tech.canChoose(3, *twin), CanChooseReason::CountLimit);
    EXPECT_EQ(PieceSlots::Put(tech, 3, 4, twin->m_ItemId, true), PieceSlots::Placed::Nothing);
    // The limit counts equal items, not the sub-type: 5017 shares sub-type 3 with the equipped
    // 5016 and may still be chosen.
    EXPECT_EQ(tech.canChoose(3, *Add(ItemType::k科技, kOtherTech)), CanChooseReason::CanChoose);

    const PieceFamily& chips = PieceSlots::kChips;
    const BagManager::Item gunnersOnly = Add(ItemType::x芯片, kGunnerChip);
    EXPECT_EQ(chips.canChoose(1, *gunnersOnly), CanChooseReason::NotInSuit);
    EXPECT_EQ(chips.canChoose(0, *gunnersOnly), CanChooseReason::CanChoose);
    // Two attack chips fill the kind's limit of 2, whichever items they are.
    ASSERT_NE(PieceSlots::Put(chips, 2, 0, Add(ItemType::x芯片, kChip)->m_ItemId, false), PieceSlots::Placed::Nothing);
    ASSERT_NE(PieceSlots::Put(chips, 2, 1, Add(ItemType::x芯片, kOtherAttackChip)->m_ItemId, false),
              PieceSlots::Placed::Nothing);
    // The limit of 2 is reached by 6001 and 6002 together, so a third attack chip is refused,
    // while a chip of another kind still fits.
    EXPECT_EQ(chips.canChoose(2, *Add(ItemType::x芯片, kChip)), CanChooseReason::CountLimit);
    EXPECT_EQ(chips.canChoose(2, *Add(ItemType::x芯片, 6003)), CanChooseReason::CanChoose) << "an attribute chip";
    EXPECT_EQ(chips.canChoose(1, *gunnersOnly), CanChooseReason::NotInSuit) << "whatever the count";
}

TEST_F(PiecesTest, EveryChangeIsAnnouncedAndRebuildsTheEffects) {
    std::vector<std::pair<int, int>> tech, chips, towers;
    EventHF& hub = EventHF::GetInstance();
    hub.OnKeJiPiecesChange.Add(this, [&](int a, int b) { tech.emplace_back(a, b); });
    hub.OnPiecesChange.Add(this, [&](int a, int b) { chips.emplace_back(a, b); });
    hub.OnTowerInfoChange.Add(this, [&](int a, int b) { towers.emplace_back(a, b); });
    // Calls the announcers directly, without a piece in any slot, so just the numbers they send
    // are tested.
    PieceSlots::kTech.announce(3, 4);
    PieceSlots::kChips.announce(2, 1);
    // The handlers hold references to the local vectors, so they have to go before this test
    // returns.
    hub.OnKeJiPiecesChange.RemoveAll(this);
    hub.OnPiecesChange.RemoveAll(this);
    hub.OnTowerInfoChange.RemoveAll(this);
    EXPECT_EQ(tech, (std::vector<std::pair<int, int>>{{3, 4}}));
    // Chips are announced with the tower type plus one, so type 2 goes out as 3, with the slot
    // unchanged. Tech sends its sub-type as it is. Only the chip change also reports a tower
    // change, with 0 as its second number.
    EXPECT_EQ(chips, (std::vector<std::pair<int, int>>{{3, 1}}));
    EXPECT_EQ(towers, (std::vector<std::pair<int, int>>{{3, 0}}));

    // Piece effects act in normal battles only; in another kind the lookup below would find
    // nothing even with the chip in place.
    BattleManager::m_BattleType = BattleType::Normal;
    ASSERT_NE(PieceSlots::Put(PieceSlots::kChips, 0, 0, Add(ItemType::x芯片, kChip)->m_ItemId, false),
              PieceSlots::Placed::Nothing);
    PieceSlots::kChips.rebuild();
    EXPECT_TRUE(PiecesBuffManager::GetTowerPiecesBuff(0, PiecesEffType::g攻击力增加));
    ASSERT_TRUE(PieceSlots::TakeOut(PieceSlots::kChips, 0, 0));
    PieceSlots::kChips.rebuild();
    EXPECT_FALSE(PiecesBuffManager::GetTowerPiecesBuff(0, PiecesEffType::g攻击力增加));
}

TEST_F(PiecesTest, AnEquippedPieceWithoutARowIsSkippedAndStaysInTheSave) {
    // The fields are item id, cfgId, count, level and experience; count 0 is how an equipped piece
    // is stored. No table has a row for 7777.
    auto ghost = std::make_shared<Save_ItemInfo>(Save_ItemInfo{900, 7777, 0, 1, 0});
    m_Save->m_PiecesData.m_Pieces[0][0] = ghost;
    m_Save->m_Save_KeJiPieces.m_Pieces[3][4] = ghost;
    // A slot may exist in the map and hold null, which has to count as empty.
    m_Save->m_Save_KeJiPieces.m_Pieces[3][5] = nullptr;
    // Pushed straight into the bag's list, past AddItem, to get a record there that has no table
    // row.
    BagManager::GetBag().m_Items[static_cast<int>(ItemType::k科技)].push_back(
        std::make_shared<Save_ItemInfo>(Save_ItemInfo{901, 7778, 1, 1, 0}));
    const LogCapture log;
    PiecesBuffManager::UpdatePiecesBuff();
    KeJiBuffManager::UpdateKeJiBuff();
    EXPECT_TRUE(PieceLists::AllTech().empty());
    // The board is asked by cell number alone and finds the piece in sub-type 3's map. It returns
    // the record even without a row, while AllTech leaves out the rowless one in the bag.
    EXPECT_EQ(TechBoard::OnCell(4), ghost);
    EXPECT_FALSE(TechBoard::OnCell(5));
    EXPECT_EQ(PieceSlots::kTech.canChoose(3, *Add(ItemType::k科技, kOtherTech)), CanChooseReason::CanChoose);
    // Its item cannot be given back, so it is not taken out either.
    EXPECT_FALSE(PieceSlots::TakeOut(PieceSlots::kChips, 0, 0));
    EXPECT_EQ(m_Save->m_PiecesData.m_Pieces.at(0).at(0), ghost);
    // The pieces are skipped, but not silently: errors must have been logged.
    EXPECT_FALSE(log.Errors().empty());
}

TEST_F(PiecesTest, TechListsPutTheBestFirstAndFoodIsGroupedBySubTypePairs) {
    const BagManager::Item low = Add(ItemType::k科技, 5018, 1);       // sub-type 3, quality 1
    const BagManager::Item high = Add(ItemType::k科技, 5018, 4);      // the same, higher
    const BagManager::Item better = Add(ItemType::k科技, kOtherTech); // quality 2
    const BagManager::Item sameAsLow = Add(ItemType::k科技, 5018, 1);
    const BagManager::Item logistics = Add(ItemType::k科技, 5011);           // sub-type 6, quality 4
    const BagManager::Item precision = Add(ItemType::k科技, kPrecisionTech); // sub-type 1, quality 2
    // Quality comes first (5017 has 2, 5018 has 1), then the higher level. The two equal pieces
    // keep the order in which they were added.
    EXPECT_EQ(Ids(PieceLists::TechOfSubType(3)),
              (std::vector{better->m_ItemId, high->m_ItemId, low->m_ItemId, sameAsLow->m_ItemId}));
    const std::vector<int> all = Ids(PieceLists::AllTech());
    // Sub-type 1 leads with quality 2 although the sub-type 6 piece has quality 4, so the sub-type
    // decides before the quality does.
    EXPECT_EQ(all.front(), precision->m_ItemId);
    EXPECT_EQ(all[1], logistics->m_ItemId) << "a sub-type 6 piece comes before sub-type 3, whatever its quality";

    Add(ItemType::x芯片, kGunnerChip); // a skill chip
    Add(ItemType::x芯片, kChip);
    EXPECT_EQ(CfgIds(PieceLists::Chips(PiecesItemChildType::All)), (std::vector{kGunnerChip, kChip}));
    EXPECT_EQ(CfgIds(PieceLists::Chips(PiecesItemChildType::Atk)), std::vector{kChip});
}

TEST_F(PiecesTest, TheBoardOpensACellOnceTheHighestStageIsBeyondItsStage) {
    // The second cell lists one stage for each board cell, joined by plus signs: cell 4 gets 10,
    // and cell 5 gets text that is no number.
    PatchRow("t_globalBean", "38", "38,0+20+35+25+10+x,0,cells");
    ASSERT_TRUE(LaunchWithTables());
    Enter();
    const LogCapture log;
    EXPECT_EQ(TechBoard::GetUnlockLevels().size(), 6u);
    m_Save->m_BattleData.m_MaxStage = 10;
    // Reaching stage 10 is not enough for a cell with stage 10; it opens at 11. Cell 0, with stage
    // 0, is open by then.
    EXPECT_TRUE(TechBoard::IsLocked(4));
    EXPECT_FALSE(TechBoard::IsLocked(0));
    m_Save->m_BattleData.m_MaxStage = 11;
    EXPECT_FALSE(TechBoard::IsLocked(4));
    m_Save->m_BattleData.m_MaxStage = 1000;
    // A cell whose stage cannot be read stays locked however high the stage, as do numbers outside
    // the list on both sides.
    EXPECT_TRUE(TechBoard::IsLocked(5)) << "not a number";
    EXPECT_TRUE(TechBoard::IsLocked(6)) << "left out";
    EXPECT_TRUE(TechBoard::IsLocked(-1));
    EXPECT_FALSE(log.Errors().empty());
}

// Item 5016 rises from level 1 by 100 experience and from level 2 by 150; each piece of 5017 gives 80.
class StrengthenTest : public PiecesTest {
protected:
    // Replaces the whole piece table with a few rows, whose last two cells are the experience to
    // the next level and the experience given as food. Without the third row, level 2 is the last
    // one of 5016. The assertion inside ends only this helper, not the test that called it.
    void Levels(bool third) {
        std::string rows = "501601,1,0,-1,2705016,1000,0,,100,10\n501602,2,0,-1,2705016,1200,0,,150,20\n";
        if (third)
            rows += "501603,3,0,-1,2705016,1400,0,,200,30\n";
        rows += "501701,1,2,-1,2705017,600,0,,30,80\n";
        Patch("t_piecesBean", rows);
        ASSERT_TRUE(LaunchWithTables());
        Enter();
        // Item 5016 at level 1 with no experience and count 0, as an equipped piece is stored. It
        // is not in the bag, so it cannot be among its own food.
        m_Strengthened = {1000, kTech, 0, 1, 0};
        for (int i = 0; i < 5; ++i)
            m_Food.push_back(Add(ItemType::k科技, kOtherTech)->m_ItemId);
    }

    Save_ItemInfo m_Strengthened;
    // Item ids rather than records, since Strengthen looks its food up in the bag by id. They are
    // valid only after Levels, which starts a new save.
    std::vector<int> m_Food;
};

TEST_F(StrengthenTest, TwoPiecesRaiseOneLevelAndLeaveTheRest) {
    Levels(true);
    const std::span two(m_Food.data(), 2);
    const PieceLevels::Preview preview = PieceLevels::PreviewStrengthen(m_Strengthened, ItemType::k科技, two);
    // Two pieces give 160; 100 pays level 1 and 60 is left, short of the 150 that level 2 asks
    // for.
    EXPECT_EQ(preview.levelsGained, 1);
    EXPECT_EQ(preview.exp, 60);
    // Marking and unmarking changes nothing.
    EXPECT_EQ(PieceLevels::PreviewStrengthen(m_Strengthened, ItemType::k科技, {}).levelsGained, 0);

    // Starts from level 1 with no experience, so reaching the previewed numbers also shows that
    // the preview changed nothing in the piece.
    PieceLevels::Strengthen(m_Strengthened, ItemType::k科技, two);
    EXPECT_EQ(std::pair(m_Strengthened.m_Level, m_Strengthened.m_Exp), std::pair(2, 60));
    EXPECT_EQ(BagManager::GetItems(ItemType::k科技).size(), 3u);
}

TEST_F(StrengthenTest, AtTheLastLevelItsExperienceIsPaidOnceAndTheLaterPiecesStay) {
    Levels(false);
    EXPECT_EQ(PieceLevels::PreviewStrengthen(m_Strengthened, ItemType::k科技, m_Food).levelsGained, 1);
    PieceLevels::Strengthen(m_Strengthened, ItemType::k科技, m_Food);
    // Three pieces give 240, which leaves 140 at level 2. The fourth makes it 220, the 150 of the
    // last level is paid once, and 70 remains. Feeding stops there, so the fifth piece stays in
    // the bag. The level itself does not rise, which is why the preview counts one level.
    EXPECT_EQ(std::pair(m_Strengthened.m_Level, m_Strengthened.m_Exp), std::pair(2, 70));
    EXPECT_EQ(Ids(BagManager::GetItems(ItemType::k科技)), std::vector{m_Food.back()});
    EXPECT_TRUE(PieceLevels::IsAtLastLevel(m_Strengthened));
}

TEST_F(StrengthenTest, FoodThatIsGoneGivesNothingAndFoodWithoutARowIsStillConsumed) {
    Levels(true);
    // Level 9 of 5017 has no row in the patched table, so this piece is worth nothing as food.
    BagManager::Item rowless = Add(ItemType::k科技, kOtherTech, 9);
    const std::vector<int> food{rowless->m_ItemId, 123456, m_Food[0]};
    PieceLevels::Strengthen(m_Strengthened, ItemType::k科技, food);
    // Only m_Food[0] gives experience. Its 80 stays below the 100 needed, so the level remains 1.
    EXPECT_EQ(std::pair(m_Strengthened.m_Level, m_Strengthened.m_Exp), std::pair(1, 80));
    EXPECT_FALSE(BagManager::GetItemById(ItemType::k科技, rowless->m_ItemId));
    // Of six pieces, the rowless one and m_Food[0] are consumed; the unknown id 123456 takes
    // nothing away.
    EXPECT_EQ(BagManager::GetItems(ItemType::k科技).size(), 4u);
}

} // namespace
} // namespace spire
