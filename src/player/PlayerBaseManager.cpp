/*
 * Passes new bests from the event hub to the rankings and fetches the player's id when the save
 * has none. Callers of `GetUuid` queue in `s_Waiting` behind a single request, and `OnUuidAnswer`
 * stores the result before it releases them all.
 */
#include "player/PlayerBaseManager.h"

#include "config/Language.h"
#include "config/TextId.h"
#include "framework/events/RenderEvent.h"
#include "framework/platform/MonoTool.h"
#include "framework/save/SaveManager.h"
#include "player/web/WebServerRequest.h"

#include <cmath>

namespace spire {
namespace {

// All who wait for the one id request in flight.
std::vector<std::function<void(int64_t)>> s_Waiting;
const ResetAfterRun s_Reset([] { s_Waiting.clear(); });

void OnUuidAnswer(int64_t answer) {
    Save_PlayerBaseData& profile = PlayerBaseManager::GetSignData();
    if (profile.m_uuid <= 0) {
        profile.m_uuid = answer;
        profile.m_Name = Language::Text(TextId::kDefaultPlayerName, answer);
    }
    const int64_t uuid = profile.m_uuid;
    // The list is emptied before the callbacks run, so one that calls `GetUuid` again does not
    // grow the list being walked, and after a failure it starts a new request.
    for (const auto& callback : std::exchange(s_Waiting, {}))
        callback(uuid);
}

} // namespace

void PlayerBaseManager::Init(std::function<double()> allTowerFight) {
    // The hub tells of the stage reached; the rankings count stages passed.
    RenderEvent& events = RenderEvent::GetInstance();
    events.OnMaxStageChange.Add([](int stage) { WebServerRequest::UpdateRankData(RankType::COMMON_STAGE, stage - 1); });
    events.OnMaxEliteStageChange.Add(
        [](int stage) { WebServerRequest::UpdateRankData(RankType::ELITE_STAGE, stage - 1); });
    events.OnPowerChange.Add([power = std::move(allTowerFight)] {
        WebServerRequest::UpdateRankData(RankType::POWER, RoundToLong(std::trunc(power())));
    });
}

Save_PlayerBaseData& PlayerBaseManager::GetSignData() {
    return SaveManager::Current().m_BaseData;
}

void PlayerBaseManager::GetUuid(const std::function<void(int64_t)>& callback) {
    const int64_t uuid = GetSignData().m_uuid;
    if (uuid <= 0) {
        if (s_Waiting.empty())
            WebServerRequest::GenPlayerUuid(OnUuidAnswer);
        s_Waiting.push_back(callback);
    }
    callback(uuid);
}

void PlayerBaseManager::ChangeName(std::string name) {
    // On a Wednesday this goes two days back, on a Sunday six. `Date()` then drops the time of
    // day, which `GetMondayDate` keeps.
    SetLastChangeTime(MonoTool::DateTimeToStamp(GetMondayDate(DateTime::Now()).Date()) / 1000);
    SetName(std::move(name));
}

} // namespace spire
