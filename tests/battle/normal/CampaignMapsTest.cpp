// The shipped maps and stages, as the battle takes them for granted: every map's position ids and the ends of its
// paths, the world map's lands, and the bosses.
#include "assets/bundles/ABLoader.h"
#include "battle/elite/EliteBattle.h"
#include "battle/normal/NormalBattle.h"
#include "config/GlobalSetting.h"
#include "config/rows/t_elitelevelBean.h"
#include "config/rows/t_globalBean.h"
#include "config/rows/t_mapBean.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "support/TablesTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

namespace spire {
namespace {

constexpr int kIdleCount = 15, kBackId = 15, kFirstFight = 17;
constexpr float kSpireRadius = 1.3f;

struct SpawnRow {
    int startMs, monster, count, intervalMs, path, health, gold;
    int LastSpawnMs() const { return startMs + (count - 1) * intervalMs; }
};

template <class Row>
std::vector<SpawnRow> SpawnRows(const Row& row) {
    std::vector<SpawnRow> rows;
    for (const std::vector<int>& r : row.ParseRecords(row.t_spaw_monster, 7))
        rows.push_back({r[0], r[1], r[2], r[3], r[4], r[5], r[6]});
    return rows;
}

// What a map offers to the battle, read from its scene.
struct MapLayout {
    std::map<int, Vec3> areas;
    std::vector<Vec3> pathEnds; // by path id, counting from 0
    Vec3 spire{};
};

class CampaignMapsTest : public TablesTest {
protected:
    CampaignMapsTest() {
        // The tables come from the sources; the built-in bundles that the scenes use from the baked content.
        std::filesystem::create_directory_symlink(AssetsFolder() + "/windows/resources/builtin",
                                                  m_Options.resourcesFolder + "/builtin");
        Scene::KeepAcrossScenes(Scene::Create("GameMain"));
        bool ready = false;
        ABLoader::Initialize([&] { ready = true; });
        EXPECT_TRUE(StepUntil([&] { return ready; }));
    }

    // Every scene that a normal or an elite stage names.
    static std::set<std::string> Scenes() {
        std::set<std::string> scenes;
        for (const int id : t_mapBean::GetKeys())
            scenes.insert(NormalBattle::SceneOf(id));
        for (const int id : t_elitelevelBean::GetKeys())
            scenes.insert(EliteBattle::SceneOf(id));
        return scenes;
    }

    MapLayout Load(const std::string& scene) {
        bool loaded = false, found = false;
        ABLoader::GetInstance().LoadLevel(scene, [&](bool ok) { loaded = true, found = ok; });
        EXPECT_TRUE(StepUntil([&] { return loaded; }));
        EXPECT_TRUE(found) << scene << ": " << testing::PrintToString(m_Log.Errors());
        MapLayout layout;
        if (SceneObject* areas = Scene::Find("all_config/areas"))
            for (const auto& area : areas->Children())
                layout.areas[std::stoi(area->Name().substr(area->Name().find('_') + 1))] =
                    area->GetTransform().Position();
        for (int id = 0;; ++id) {
            SceneObject* path = Scene::Find(Format("all_config/paths/path_{0}", id));
            if (!path || path->Children().empty())
                break;
            const auto& lastLine = *path->Children().back();
            layout.pathEnds.push_back(lastLine.Children().back()->GetTransform().Position());
        }
        if (SceneObject* spire = Scene::Find("spire"))
            layout.spire = spire->GetTransform().Position();
        return layout;
    }
};

// Where the positions lie is the models' test; here, that their ids are those that the battle and the stages name.
TEST_F(CampaignMapsTest, EveryMapHasThePositionIdsThatTheBattleNamesAndItsPathsEndInTheSpire) {
    const auto scenes = Scenes();
    ASSERT_GE(scenes.size(), 5u);
    for (const std::string& scene : scenes) {
        SCOPED_TRACE(scene);
        const MapLayout map = Load(scene);
        for (int id = 0; id < kIdleCount; ++id)
            EXPECT_TRUE(map.areas.contains(id)) << "idle position " << id;
        EXPECT_TRUE(map.areas.contains(kBackId));
        int fights = 0;
        while (map.areas.contains(kFirstFight + fights))
            ++fights;
        EXPECT_GE(fights, 12);
        EXPECT_EQ(map.areas.size(), static_cast<size_t>(kIdleCount + 1 + fights)) << "a position out of the ids";
        ASSERT_FALSE(map.pathEnds.empty());
        for (size_t id = 0; id < map.pathEnds.size(); ++id)
            EXPECT_LT(Distance(map.pathEnds[id], map.spire), kSpireRadius) << "path " << id << " ends outside";
    }
}

TEST_F(CampaignMapsTest, EachButtonOfTheWorldMapHoldsOneMapOfTwentyStagesThatEndsOnABoss) {
    const t_globalBean& setting = Global::kStageRanges.Row();
    const std::vector<std::vector<int>> ranges = setting.ParseRecords(setting.t_string, 2);
    ASSERT_EQ(ranges.size(), 5u);
    std::set<int> maps;
    int next = 1;
    for (const std::vector<int>& range : ranges) {
        SCOPED_TRACE(Format("stages {0} to {1}", range[0], range[1]));
        EXPECT_EQ(range[0], next);
        EXPECT_EQ(range[1] - range[0], 19);
        next = range[1] + 1;
        const int map = t_mapBean::Require(range[0]).t_abname;
        EXPECT_TRUE(maps.insert(map).second) << "a map on two buttons";
        for (int stage = range[0]; stage <= range[1]; ++stage)
            EXPECT_EQ(t_mapBean::Require(stage).t_abname, map) << "stage " << stage;
        EXPECT_EQ(t_mapBean::Require(range[1]).t_boss, 1);
    }
    EXPECT_EQ(static_cast<int>(t_mapBean::GetKeys().size()), next - 1);
}

// The battle clock runs during the loading screen and the banner; a boss box drops only when the boss dies last.
TEST_F(CampaignMapsTest, EveryStageStartsAtFourSecondsAndItsBossOutlivesItsEscort) {
    for (const int stage : t_mapBean::GetKeys()) {
        SCOPED_TRACE(Format("stage {0}", stage));
        const t_mapBean& row = t_mapBean::Require(stage);
        const std::vector<SpawnRow> rows = SpawnRows(row);
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.front().startMs, 4000);
        if (row.t_boss != 1)
            continue;
        const SpawnRow& boss = rows.back();
        for (size_t i = 0; i + 1 < rows.size(); ++i) {
            EXPECT_GT(boss.startMs, rows[i].LastSpawnMs());
            EXPECT_GT(boss.health, rows[i].health);
        }
    }
}

} // namespace
} // namespace spire
