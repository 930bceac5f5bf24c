/*
 * Works out the player's place in the elite stages from the save and the size of the elite table.
 * While m_LastEliteAward is above 0 a chest waits, which keeps the stage on show one behind and
 * IsAllDone false until OnChestClaimed clears it.
 */
#include "meta/stages/EliteProgress.h"

#include "config/GlobalSetting.h"
#include "config/rows/t_elitelevelBean.h"

namespace spire {

int EliteProgress::GetMapStage(int stage) {
    // With five stages to a map, stage 5 leaves 0 and takes place 5, while stage 6 leaves 1 and
    // takes place 1.
    const int place = stage % kMapStageCount;
    return place == 0 ? kMapStageCount : place;
}

int EliteProgress::GetMapStageStart(int stage) {
    // Stage 8 has place 3, so its map starts at 6.
    return stage - GetMapStage(stage) + 1;
}

int EliteProgress::GetMapCount() {
    // The division drops an unfinished map: 23 rows make 4 maps.
    return static_cast<int>(t_elitelevelBeanHF::GetKeys().size()) / kMapStageCount;
}

int EliteProgress::StageOnShow(const Save_BattleData& data) {
    const int shown = data.m_LastEliteAward > 0 ? data.m_EliteStage - 1 : data.m_EliteStage;
    // Past the last stage of the table the last map stays on show, completed.
    const int last = GetMapCount() * kMapStageCount;
    // The inner max covers an empty table, as clamp needs an upper bound no lower than 1.
    return std::clamp(shown, 1, std::max(last, 1));
}

bool EliteProgress::IsAllDone(const Save_BattleData& data) {
    return data.m_LastEliteAward <= 0 && data.m_EliteStage > GetMapCount() * kMapStageCount;
}

bool EliteProgress::IsReachable(const Save_BattleData& data, int stage) {
    const t_elitelevelBeanHF* row = t_elitelevelBeanHF::GetConfig(stage);
    return row && data.m_MaxStage > row->t_normal_stage;
}

bool EliteProgress::SpendTicket(Save_BattleData& data, int stage) {
    if (data.m_EliteCount <= 0)
        return false;
    data.m_EliteCount -= 1;
    data.m_EliteStage = stage;
    return true;
}

std::vector<std::pair<int, int>> StageRanges::Read() {
    std::vector<std::pair<int, int>> ranges;
    const t_globalBean& row = Global::kStageRanges.Row();
    for (const std::vector<int>& range : row.ParseRecords(row.t_string, 2))
        ranges.emplace_back(range[0], range[1]);
    return ranges;
}

StageRanges::State StageRanges::StateOf(std::pair<int, int> range, int maxStage) {
    if (maxStage > range.second)
        return State::Passed;
    return maxStage >= range.first ? State::Current : State::Locked;
}

} // namespace spire
