/*
 * Plays a seeded-by-script game up to stage 3 and checks that its save shows no faults, then
 * breaks that save in one way at a time and looks for the matching fault text. The faults go
 * straight into the live save that FaultsOfSave reads, while the towers on the map stay as play
 * left them.
 */
#include "playtest/Monkey.h"
#include "playtest/Options.h"
#include "playtest/Script.h"

#include "battle/driver/BattleManager.h"
#include "battle/towers/Tower.h"
#include "engine/core/Format.h"
#include "framework/save/SaveManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace spire {
namespace {

// The monkey's look at the save finds each kind of fault that a careless player could cause, and none in a save
// that ordinary play left.
TEST(MonkeyTest, FindsANegativePurseAPieceOwnedTwiceAndATowerOffItsRecord) {
    TempFolder data;
    Driver driver(WithoutTutorial(data));
    std::ostringstream out;
    Script script(driver, out);
    script.RunLine("enter");
    script.RunLine("send AddItem 5016 2");
    script.RunLine("bot 3");
    ASSERT_EQ(FaultsOfSave(), std::vector<std::string>{});

    save_all& save = *SaveManager::GetInstance().GetSaveData();
    ASSERT_FALSE(Tower::GetTowers().empty());
    int kind = -1;
    // Ends on the last kind that holds an item, since the faults below call front() on its list,
    // which must not be empty.
    for (const auto& [each, items] : save.m_Bag.m_Items) {
        if (!items.empty())
            kind = each;
    }
    ASSERT_NE(kind, -1) << "the bag is empty";
    const std::pair<std::string_view, std::function<void()>> kFaults[] = {
        {"the gold is -1", [&] { save.m_BattleData.m_Money = -1; }},
        {"the diamonds is -5", [&] { save.m_BattleData.m_Diamond = -5; }},
        {"owned 2 times",
         [&] {
             auto& items = save.m_Bag.m_Items[kind];
             // A second object with equal fields; the next fault instead puts the same pointer in
             // two places.
             items.push_back(std::make_shared<Save_ItemInfo>(*items.front()));
         }},
        {"in two places", [&] { save.m_Save_KeJiPieces.m_Pieces[1][0] = save.m_Bag.m_Items[kind].front(); }},
        {"but its record says", [&] { save.m_CardData.m_TowerSceneInfo.front()->m_AreaId += 1000; }},
        {"has no tower",
         [&] {
             save.m_CardData.m_TowerSceneInfo.push_back(
                 std::make_shared<Save_TowerSceneInfo>(Save_TowerSceneInfo{.m_AreaId = 1, .m_TowerId = 99999}));
         }},
    };
    // Going through JSON makes new items and tower records; a plain copy would share their
    // pointers, and adding 1000 to m_AreaId would alter `before` too.
    const save_all before = *FromJson<save_all>(ToJson(save));
    for (const auto& [name, make] : kFaults) {
        const std::string_view fault = name;
        // Undoes the previous fault, so that it cannot show up in this one's result.
        save = *FromJson<save_all>(ToJson(before));
        make();
        const std::vector<std::string> faults = FaultsOfSave();
        EXPECT_TRUE(std::ranges::any_of(faults, [&](const std::string& line) { return line.find(fault) != line.npos; }))
            << fault << " is not among: " << Join(faults, "; ");
    }
}

} // namespace
} // namespace spire
