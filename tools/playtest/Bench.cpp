#include "playtest/Bench.h"

#include "battle/driver/BattleManager.h"
#include "battle/monsters/Monster.h"
#include "battle/monsters/MonsterSpawManager.h"
#include "battle/placement/PlacementManager.h"
#include "battle/towers/Tower.h"
#include "config/rows/t_monsterBean.h"
#include "engine/Engine.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/render/Graphics.h"
#include "playtest/Allocations.h"
#include "playtest/Driver.h"
#include "playtest/Script.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace spire {
namespace {

constexpr int kMonsters = 60;
constexpr int kWarmUpFrames = 110;
// At most, until every monster has come out.
constexpr int kMostWarmUpFrames = 4000;
constexpr int kLogicFrames = 330;
constexpr int kDrawnFrames = 55;
// Of each tower type, the first.
constexpr int kTowers[] = {1001, 2001, 3001, 4001};

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point since) {
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

double Quantile(std::vector<double> values, double share) {
    const auto at = values.begin() + static_cast<ptrdiff_t>(share * static_cast<double>(values.size() - 1));
    std::ranges::nth_element(values, at);
    return *at;
}

// Every position usable and filled, the purse full and double speed on for good.
void FillTheBoard() {
    IBattle* battle = BattleManager::m_Battle.get();
    PlacementManager* placement = PlacementManager::Current();
    if (!battle || !placement)
        throw Failure("there is no battle to measure");
    save_all& save = battle->GetInputMessages();
    for (PlacementArea* area : placement->GetAllAreas())
        save.m_AreaUnlock.m_AreaUnlockId[area->ID] = true;
    save.m_TowerResearch.m_IdleAreaCount = 15;
    save.m_BattleData.m_Money = 1'000'000'000;
    save.m_BattleData.m_DoubleSpeedLeftTime = INT_MAX / 2;
    placement->OnLoadMap();

    int next = 0, id = 1'000'000;
    for (PlacementArea* area : placement->GetAllAreas()) {
        if (area->m_PlacementType == PlacementArea::PlacementType::BackArea || area->HoldsTower())
            continue;
        const int level = 1 + next % 4;
        Tower::CreateTower({area->ID, level, kTowers[next++ % std::size(kTowers)], id++, 0});
    }
    Tower::OnDoubleSpeed();
}

// How the monsters that leave are replaced: at once for the logic's measures, spaced in the drawn scene.
enum class Pace {
    // All that are missing at once, from the start of their paths.
    AtOnce,
    // One on a path once the last one there has walked `kSpacing` away. Created at once, the monsters would wait at
    // the start of the path for the stage's first seconds, then set off together, and each kind would walk as a stack
    // of copies, drawn one inside another: not a scene that play shows.
    Spaced,
};

// Closer than any wave brings monsters, so that they crowd, but never one on the spot of another.
constexpr float kSpacing = 0.2f;

// Tops the monsters up to `count`, from the table's first normal ones, along every path, at that pace.
void KeepMonsters(int count, Pace pace = Pace::AtOnce) {
    static std::vector<int> s_Kinds;
    if (s_Kinds.empty()) {
        for (const int key : t_monsterBean::GetKeys()) {
            if (const t_monsterBean* bean = t_monsterBean::GetConfig(key);
                bean && bean->t_monster_type == static_cast<int>(MonsterType::Normal) && s_Kinds.size() < 4)
                s_Kinds.push_back(key);
        }
    }
    // The last monster that came out on each path, and where it came out.
    static std::weak_ptr<Monster> s_Last[2];
    static Vec3 s_LastStart[2];
    for (int i = static_cast<int>(Monster::GetMonsters().size()); i < count && !s_Kinds.empty(); ++i) {
        const int path = Monster::HasPath(i % 2) ? i % 2 : 0;
        if (const std::shared_ptr<Monster> last = s_Last[path].lock();
            pace == Pace::Spaced && last && Distance(last->GetPosition(), s_LastStart[path]) < kSpacing)
            continue;
        const std::shared_ptr<Monster> monster =
            Monster::Create(s_Kinds[static_cast<size_t>(i) % s_Kinds.size()],
                            SpawData{.m_MonsterCfgId = s_Kinds[0], .m_Count = 1, .m_PathId = path, .m_HP = 1e15});
        if (monster) {
            s_Last[path] = monster;
            s_LastStart[path] = monster->GetPosition();
        }
    }
}

// The median and the 99th percentile of a frame's logic, and the allocations of one.
struct Logic {
    double median, p99, allocations;
};

Logic MeasureLogic(Driver& driver, int monsters, int frames) {
    std::vector<double> times;
    const int64_t allocationsBefore = Allocations::Count();
    for (int i = 0; i < frames; ++i) {
        KeepMonsters(monsters);
        const auto start = Clock::now();
        driver.Step();
        times.push_back(Milliseconds(start));
    }
    return {Quantile(times, 0.5), Quantile(times, 0.99),
            static_cast<double>(Allocations::Count() - allocationsBefore) / frames};
}

double MeasureFrames(Driver& driver, int quality) {
    Graphics::SetQualityLevel(quality);
    std::vector<double> times;
    for (int i = 0; i < kDrawnFrames; ++i) {
        KeepMonsters(kMonsters, Pace::Spaced);
        const auto start = Clock::now();
        driver.Step();
        Engine::Current().Draw();
        Graphics::Finish();
        times.push_back(Milliseconds(start));
    }
    return Quantile(times, 0.5);
}

// A ceiling, as a share of a measure taken in the same run, so that a busy or a slow machine moves both alike.
struct Target {
    const char* name;
    double value, measure, share;

    double Ratio() const { return measure > 0 ? value / measure : 0; }
    bool Met() const { return value <= measure * share; }
};

// Each ratio, rounded to hundredths.
Json Ratios(std::span<const Target> targets) {
    Json::Members ratios;
    for (const Target& target : targets)
        ratios.push_back({target.name, std::round(target.Ratio() * 100) / 100});
    return Json::Record(std::move(ratios));
}

// The names of the ratios above their ceilings.
Json Missed(std::span<const Target> targets) {
    Json::Items missed;
    for (const Target& target : targets) {
        if (!target.Met())
            missed.emplace_back(target.name);
    }
    return Json::List(std::move(missed));
}

} // namespace

Status RunBench(Script& script, std::ostream& out) {
    script.RunLine("enter");
    Driver& driver = script.GetDriver();
    Engine::Current().OpenWindow();
    FillTheBoard();
    for (int i = 0; i < kWarmUpFrames || (Monster::GetMonsters().size() < kMonsters && i < kMostWarmUpFrames); ++i) {
        KeepMonsters(kMonsters, Pace::Spaced);
        driver.Step();
    }
    if (const size_t came = Monster::GetMonsters().size(); came < kMonsters)
        return Failure("{0} of the {1} monsters came out along the paths in {2} frames", came, kMonsters,
                       kMostWarmUpFrames);
    const float began = BattleManager::GetBattleTime();
    const double floor = Graphics::FloorMilliseconds(31);
    const int quality = Graphics::QualityLevel();
    const double high = MeasureFrames(driver, Graphics::kHighQuality);
    const int drawCalls = Graphics::DrawCalls();
    const double low = MeasureFrames(driver, Graphics::kLowQuality);
    Graphics::SetQualityLevel(quality);
    const Logic logic = MeasureLogic(driver, kMonsters, kLogicFrames);
    const double rss = Allocations::ResidentMegabytes();
    if (const char* shot = std::getenv("SPIREFOLD_BENCH_SHOT"))
        driver.Shot(shot);
    const Logic tenfold = MeasureLogic(driver, 10 * kMonsters, kLogicFrames / 3);
    // A monster at the gate ends the stage, and the next begins with none.
    if (BattleManager::GetBattleTime() < began)
        return Failure("the stage ended during the measures: a monster reached the gate");

    // Frames and logic in floors, the tenfold board in plain boards, and the counts as they are.
    const Target targets[] = {{"frame_high_floors", high, floor, 12},
                              {"frame_low_floors", low, floor, 8},
                              {"logic_floors", logic.median, floor, 0.5},
                              {"logic_p99_floors", logic.p99, floor, 2},
                              {"logic_10x_boards", tenfold.median, logic.median, 12},
                              {"draw_calls", static_cast<double>(drawCalls), 1, 150},
                              {"rss_mb", rss, 1, 250}};
    out << Json::Record({{"floor_ms", floor},
                         {"frame_high_ms", high},
                         {"frame_low_ms", low},
                         {"logic_ms", logic.median},
                         {"logic_p99_ms", logic.p99},
                         {"logic_10x_ms", tenfold.median},
                         {"draw_calls", drawCalls},
                         {"allocations_per_frame", logic.allocations},
                         {"rss_mb", rss},
                         {"ratios", Ratios(targets)},
                         {"missed", Missed(targets)}})
               .ToText()
        << std::endl;
    return {};
}

} // namespace spire
