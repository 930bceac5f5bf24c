// Where the player stands in the elite stages, which come in maps of five, and the ranges of the world map.
#pragma once

#include "battle/elite/EliteBattle.h"
#include "framework/save/save_all.h"

#include <utility>
#include <vector>

namespace spire {

class EliteProgress {
public:
    static constexpr int kMapStageCount = EliteBattle::kMapStageCount;

    // The place of stage `s` in its map, 1 to 5.
    static int GetMapStage(int stage);
    // The first stage of the map that holds `stage`.
    static int GetMapStageStart(int stage);
    // The number of whole maps in the elite table.
    static int GetMapCount();

    // The stage on show: the one to fight, or the fifth of a map whose chest waits. After the last stage of the
    // table it is that stage, so the last map shows as completed.
    static int StageOnShow(const Save_BattleData& data);
    // True once every stage of the table is won and its last chest is claimed.
    static bool IsAllDone(const Save_BattleData& data);
    // Whether the normal campaign lets the player fight the elite stage.
    static bool IsReachable(const Save_BattleData& data, int stage);

    // After the chest was claimed.
    static void OnChestClaimed(Save_BattleData& data) { data.m_LastEliteAward = 0; }
    // Spends one ticket on `stage`; false, changing nothing, without tickets.
    static bool SpendTicket(Save_BattleData& data, int stage);
};

// The world map's ranges of normal stages, first and last, in the order of its buttons.
class StageRanges {
public:
    enum class State { Locked, Current, Passed };

    // From global setting 43; a malformed one halts the game, as any malformed table does.
    static std::vector<std::pair<int, int>> Read();
    static State StateOf(std::pair<int, int> range, int maxStage);
};

} // namespace spire
