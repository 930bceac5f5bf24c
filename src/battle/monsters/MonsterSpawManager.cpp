/*
 * Turns a stage's spawn text into rows sorted by start time and releases their monsters against
 * the battle clock. Init parses and sorts the rows, DropRowsWithoutPath weeds them once the map is
 * read, and Update walks them, announcing waves and handing due rows to Spaw. Wherever a monster
 * turns out not to come, m_AllCount is lowered.
 */
#include "battle/monsters/MonsterSpawManager.h"

#include "battle/driver/BattleManager.h"
#include "battle/monsters/Monster.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "ui/facade/RenderAPI.h"

#include <algorithm>

namespace spire {
namespace {

constexpr float kMs = 0.001f;

// One row; none for a row without its start time or with a field that is not a number.
std::optional<SpawData> ParseRow(std::string_view text) {
    const std::vector<std::string_view> fields = Split(text, '+');
    if (Trim(text).empty() || fields.size() > 7)
        return std::nullopt;
    SpawData row;
    bool valid = true;
    // Missing trailing fields keep their defaults, while one that is present but unreadable
    // rejects the row: "2000+12+3" gives 2 s, monster 12, three of them, no interval and path 0.
    const auto read = [&]<class T>(size_t index, T& to) {
        if (index >= fields.size())
            return;
        if (const std::optional<T> value = ParseNumber<T>(Trim(fields[index])))
            to = *value;
        else
            valid = false;
    };
    int startMs = 0, intervalMs = 0;
    read(0, startMs);
    read(1, row.m_MonsterCfgId);
    read(2, row.m_Count);
    read(3, intervalMs);
    read(4, row.m_PathId);
    read(5, row.m_HP);
    read(6, row.m_Money);
    if (!valid)
        return std::nullopt;
    row.m_StartTime = static_cast<float>(startMs) * kMs;
    row.m_SpawInterval = static_cast<float>(intervalMs) * kMs;
    return row;
}

} // namespace

void MonsterSpawManager::Init(const std::string& spaw_monsters) {
    m_DeadCount = 0;
    m_AllCount = 0;
    m_LastWave = 0;
    for (const std::string_view text : Split(spaw_monsters, '|')) {
        const std::optional<SpawData> row = ParseRow(text);
        if (!row) {
            Log::Error("spawn row \"{0}\" is not start ms + monster + count + interval ms + path + health + gold",
                       text);
            continue;
        }
        // A row that cannot release its monsters would keep the stage from ever being won.
        if (!t_monsterBean::GetConfig(row->m_MonsterCfgId)) {
            Log::Error("spawn row \"{0}\": t_monsterBean.csv has no monster {1}", text, row->m_MonsterCfgId);
            continue;
        }
        // Before the map is read no path can be checked, so such rows pass here and
        // DropRowsWithoutPath judges them later.
        if (m_MapRead && !Monster::HasPath(row->m_PathId)) {
            Log::Error("spawn row \"{0}\": the map has no path {1}", text, row->m_PathId);
            continue;
        }
        m_SpawDatas.push_back(*row);
    }
    // Stable, so rows with the same start time keep their order in the text.
    std::ranges::stable_sort(m_SpawDatas, {}, &SpawData::m_StartTime);
    for (const SpawData& row : m_SpawDatas)
        m_AllCount += std::max(row.m_Count, 0);
}

void MonsterSpawManager::DropRowsWithoutPath() {
    m_MapRead = true;
    std::erase_if(m_SpawDatas, [&](const SpawData& row) {
        if (Monster::HasPath(row.m_PathId))
            return false;
        Log::Error("spawn row of monster {0}: the map has no path {1}", row.m_MonsterCfgId, row.m_PathId);
        // Only monsters not yet released leave the total: a row of 10 with 4 out takes away 6.
        m_AllCount -= std::max(row.m_Count - row.m_LastSpawCount, 0);
        return true;
    });
}

void MonsterSpawManager::Update() {
    const float now = BattleManager::m_battleTime;
    int wave = 0;
    for (SpawData& row : m_SpawDatas) {
        if (row.m_StartTime > now) {
            // A stored time that has passed is reset first, or min would keep it and hide the next
            // start.
            if (m_SpawWaitTime < now)
                m_SpawWaitTime = FLT_MAX;
            m_SpawWaitTime = std::min(m_SpawWaitTime, row.m_StartTime);
            continue;
        }
        // Counts started rows, so each is announced once; two that start in the same frame give
        // two waves.
        if (++wave > m_LastWave) {
            m_LastWave = wave;
            RenderAPI::GRenderEvent().OnWaveChanged(wave);
        }
        // The first monster waits for no interval. A row releases at most one monster per call,
        // timed from its last release, so a long frame is not caught up.
        if (row.m_LastSpawCount < row.m_Count &&
            (row.m_LastSpawCount == 0 || now - row.m_LastSpawTime >= row.m_SpawInterval))
            Spaw(row);
    }
}

void MonsterSpawManager::Spaw(SpawData& spawData) {
    const std::shared_ptr<Monster> monster = Monster::Create(spawData.m_MonsterCfgId, spawData);
    // Counted even when Create gives null, or Update would keep trying the same monster.
    spawData.m_LastSpawCount += 1;
    spawData.m_LastSpawTime = BattleManager::m_battleTime;
    if (!monster) {
        // Not there, so never killed: it leaves the total.
        m_AllCount -= 1;
        return;
    }
    IBattle* battle = BattleManager::GetBattle();
    if (!battle)
        return;
    Save_Statistics& statistics = battle->GetInputMessages().m_StatisticsData;
    const int id = spawData.m_MonsterCfgId;
    if (statistics.m_MonsterAppear.contains(id)) {
        statistics.m_MonsterAppear[id] += 1;
    } else {
        statistics.m_MonsterAppear[id] = 1;
        statistics.m_NewMonsterAppear[id] += 1;
    }
}

bool MonsterSpawManager::IsAllSpawned() const {
    return std::ranges::all_of(m_SpawDatas, [](const SpawData& row) { return row.m_LastSpawCount >= row.m_Count; });
}

} // namespace spire
