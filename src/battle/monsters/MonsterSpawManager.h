// The spawner: the stage's spawn rows, each starting at its time on the battle clock and releasing its monsters
// one by one.
#pragma once

#include <cfloat>
#include <cstdint>
#include <string>
#include <vector>

namespace spire {

// One row of a stage's spawn text: "start ms + monster + count + interval ms + path + health + gold".
struct SpawData {
    float m_StartTime = 0;
    int m_MonsterCfgId = 0;
    int m_Count = 0;
    float m_SpawInterval = 0;
    int m_PathId = 0;
    double m_HP = 0;
    int64_t m_Money = 0;
    // The battle clock at the row's last release, and how many it has released.
    float m_LastSpawTime = 0;
    int m_LastSpawCount = 0;
};

class MonsterSpawManager {
public:
    // Parses the rows and appends them, earliest first; the counters start again. A row that cannot be played (no
    // start time, no such monster, no such path once the map is read) is logged and left out, also of the total.
    void Init(const std::string& spaw_monsters);
    // Each play-time frame of a started stage: announces waves and releases what is due.
    void Update();
    // Releases one monster of a row and counts it in the player's statistics.
    void Spaw(SpawData& spawData);
    // Once the map is read: rows on a path that it lacks are logged and leave the stage's total.
    void DropRowsWithoutPath();
    // Forgets the rows.
    void Destroy() { m_SpawDatas.clear(); }
    float GetSpawWaitTime() const { return m_SpawWaitTime; }
    // Whether every row has released all of its monsters.
    bool IsAllSpawned() const;

    std::vector<SpawData> m_SpawDatas;
    // Monsters of this stage killed so far, and the sum of the rows' counts: the win test compares them.
    int m_DeadCount = 0;
    int m_AllCount = 0;
    // The highest wave announced: the number of rows started.
    int m_LastWave = 0;
    // The start of the next row still to come; the largest float before any is known.
    float m_SpawWaitTime = FLT_MAX;

private:
    // Whether this battle's map has been read, so that paths can be checked.
    bool m_MapRead = false;
};

} // namespace spire
