/*
 * Tests BagManager on an empty save and a small item table. What is added or taken ends up either
 * as entries in the bag or, for currencies, as balances in m_BattleData, and changes are announced
 * through RenderEvent. The fixture records these events as text in m_Events, so a test can check
 * their order and also that none came.
 */
#include "player/BagManager.h"

#include "framework/events/RenderEvent.h"
#include "framework/save/SaveManager.h"
#include "support/TablesTest.h"

namespace spire {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kGold = 9001, kCard = 1001, kChip = 11, kFineChip = 12, kTech = 21, kUnknown = 404;

class BagManagerTest : public TablesTest {
protected:
    BagManagerTest() {
        std::string rows;
        // The columns are id, type, quality and stack size. Negative types are currencies. A stack
        // size of 1 or 0 gives each piece its own entry; 9 lets pieces share one but is no cap, as
        // 12 cards fit.
        for (const auto& [id, type, quality, stack] : {std::array{kGold, -1, 1, 9},
                                                       {ItemId::kDiamonds, -2, 1, 9},
                                                       {kCard, 3, 1, 9},
                                                       {kChip, 1, 1, 1},
                                                       {kFineChip, 1, 3, 0},
                                                       {kTech, 2, 1, 1}})
            rows += Format("{0},0,,0,{1},{2},{3},0,0,,0,0,\n", id, type, quality, stack);
        Patch("t_itemBean", rows);
        LaunchWithTables().OrThrow();
        SaveManager::GetInstance().InitBattle(std::make_shared<save_all>());
        RenderEvent::GetInstance().OnMoneyChanged.Add([this] { m_Events.push_back("gold"); });
        // The values are type, entry id, item id and change: "1 2 11 3" says that 3 of item 11
        // came and that the last is entry 2.
        RenderEvent::GetInstance().OnItemChange.Add(
            [this](auto... values) { m_Events.push_back(Format("{0} {1} {2} {3}", values...)); });
    }

    std::vector<std::string> m_Events;
};

TEST_F(BagManagerTest, SinglesGetAnEntryEachAndStacksShareOne) {
    // Entry ids count up from 0, so the chips take 0 to 2 and the cards 3. Ids are not used again:
    // once the cards have run out, the next card becomes entry 4.
    EXPECT_EQ(BagManager::AddItem(kChip, 3)->m_ItemId, 2);
    const auto cards = BagManager::AddItem(kCard, 5);
    EXPECT_EQ(BagManager::AddItem(kCard, 7), cards);
    EXPECT_EQ(BagManager::GetItems(ItemType::x芯片).size(), 3u);
    EXPECT_EQ(BagManager::GetItemCount(kCard), 12);

    BagManager::SubItem(cards->m_ItemId, kCard, 2);
    EXPECT_EQ(cards->m_Count, 10);
    BagManager::SubItem(cards->m_ItemId, kCard, 10);
    EXPECT_FALSE(BagManager::GetItemByCfgId(ItemType::p炮塔卡片, kCard));
    BagManager::AddItem(kCard, 1);
    EXPECT_THAT(m_Events, ElementsAre("1 2 11 3", "3 3 1001 5", "3 3 1001 7", "3 3 1001 -10", "3 4 1001 1"));
}

TEST_F(BagManagerTest, CurrenciesAnnounceThemselvesAndMayGoBelowZero) {
    EXPECT_FALSE(BagManager::AddItem(kGold, 5));
    BagManager::SubItem(0, ItemId::kDiamonds, 100);
    BagManager::AddMoney(ItemType::b补给, 3);
    BagManager::AddMoney(ItemType::x勋章, 4);
    // No currency has the type -5, so neither an event nor a balance may follow.
    BagManager::AddMoney(static_cast<ItemType>(-5), 1);
    EXPECT_THAT(m_Events, ElementsAre("gold", "-2 0 9002 -100", "-3 0 9003 3", "-4 0 9004 4"));
    const Save_BattleData& purse = SaveManager::Current().m_BattleData;
    EXPECT_THAT((std::array{purse.m_Money, purse.m_Diamond, purse.m_Supplies, purse.m_Pieces}),
                ElementsAre(5, -100, 3, 4));
}

TEST_F(BagManagerTest, LargeAmountsSaturate) {
    int64_t& gold = SaveManager::Current().m_BattleData.m_Money;
    // Cut to 32 bits this would read as 5, so the count has to be limited before it is narrowed.
    gold = (int64_t{1} << 32) + 5;
    EXPECT_EQ(BagManager::GetItemCount(kGold), INT32_MAX);
    gold = INT64_MAX - 1;
    BagManager::AddItem(kGold, 5);
    EXPECT_EQ(gold, INT64_MAX);
    BagManager::AddItem(kCard, INT32_MAX);
    EXPECT_EQ(BagManager::AddItem(kCard, 1)->m_Count, INT32_MAX);
}

TEST_F(BagManagerTest, WhatIsUnknownOrNothingChangesNothing) {
    EXPECT_FALSE(BagManager::AddItem(kUnknown, 1));
    EXPECT_FALSE(BagManager::AddItem(ItemType::x芯片, kUnknown, 1));
    EXPECT_FALSE(BagManager::AddItem(kChip, 0));
    BagManager::SubItem(0, kUnknown, 1);
    BagManager::SubItem(ItemType::x芯片, 7, 1);
    EXPECT_EQ(BagManager::GetItemCount(kUnknown), 0);
    // CreateItem returns an entry without putting it in the bag, and its count is 1 because chips
    // do not stack. Asking for a type that has no items must not leave a trace in the bag either.
    EXPECT_EQ(BagManager::CreateItem(ItemType::x芯片, kChip, 5)->m_Count, 1);
    EXPECT_THAT(BagManager::GetItems(ItemType::k科技), IsEmpty());
    EXPECT_THAT(BagManager::GetBag().m_Items, IsEmpty());
    EXPECT_THAT(m_Events, IsEmpty());
}

TEST_F(BagManagerTest, CountsPiecesFromALevelAndAQualityUp) {
    // Only the last piece of each pair is raised to 4; the other stays at level 1. From level 4
    // and quality 1 up there is one chip of each kind, from level 1 and quality 3 both fine chips,
    // and from level 2 and quality 2 just the raised fine one.
    for (const int id : {kChip, kFineChip, kTech})
        BagManager::AddItem(id, 2)->m_Level = 4;
    EXPECT_EQ(BagManager::GetChipCountByLevelAndQuality(4, 1), 2);
    EXPECT_EQ(BagManager::GetChipCountByLevelAndQuality(1, 3), 2);
    EXPECT_EQ(BagManager::GetChipCountByLevelAndQuality(2, 2), 1);
    EXPECT_EQ(BagManager::GetTechCountByLevel(4), 1);
}

} // namespace
} // namespace spire
