/*
 * Turns player actions into named events for `AttributionClient` and, for stages, into logs for
 * `WebServerRequest`. `Send` puts the player's id and the time before an event's own values, while
 * `SendBare` passes them on unchanged. The id comes from `login`, so what is sent earlier carries
 * 0. `Mark` keeps first-time markers in the save, whereas `s_State` lasts only for the run.
 */
#include "player/analytics/AttributionMgr.h"

#include "engine/core/Time.h"
#include "framework/platform/MonoTool.h"
#include "framework/save/SaveManager.h"
#include "framework/timers/CounterManager.h"
#include "player/analytics/AttributionClient.h"
#include "player/web/WebServerRequest.h"

#include <cmath>

namespace spire {
namespace {

constexpr int kLastTrackedStage = 60;
// Both the first launch and every run's frame rate are followed in steps like these.
constexpr int kStepSeconds = 30;
constexpr int kStepCount = 20;

struct State {
    int64_t m_uuid = 0;
    double lastTime = 0; // of the last frame-rate event
    int cnt = 1;         // of the next first-launch event
    int fpsCnt = 1;      // of the next frame-rate event
} s_State;
const ResetAfterRun s_Reset([] { s_State = {}; });

// True only the first time for this save.
bool Mark(int marker) {
    // `emplace` leaves an existing marker as it is and then gives false.
    return SaveManager::Current().m_SDK.emplace(marker, true).second;
}

std::string TimeText() {
    return DateTime::Now().ToText();
}

void SendBare(std::string_view name, Json::Members values = {}) {
    AttributionClient::GetInstance().TrackEvent(name, std::move(values));
}

void Send(std::string_view name, Json::Members values = {}) {
    values.insert(values.begin(), {{"玩家uid", ToText(s_State.m_uuid)}, {"打点时间", TimeText()}});
    SendBare(name, std::move(values));
}

bool IsTracked(int stage, bool isElite) {
    return !isElite && stage <= kLastTrackedStage;
}

void SendStage(std::string_view prefix, int stage) {
    Send(Format("{0}{1}", prefix, stage), {{"关卡类型", "普通"}, {"关卡id", ToText(stage)}});
}

void SendGuide(std::string_view prefix, int id) {
    Send(Format("{0}{1}", prefix, id), {{"引导id", ToText(id)}});
}

void TimeFirstLaunch() {
    CounterManager::GetInstance().AddCounter(kStepSeconds * 1000, kStepCount, [] {
        const int step = s_State.cnt++;
        Send(Format("首次运行计时_{0}", kStepSeconds * step), {{"计时", ToText(10 * step)}});
    });
}

std::string FrameRateBucket(double average) {
    // Rounds up to a ten and names the range by its ends: 27.3 gives 30 and so 20-30, exactly 30
    // still does, and 30.1 gives 40, which becomes 30+.
    const int top = static_cast<int>(std::ceil(average / 10)) * 10;
    return top > 30 ? "30+" : Format("{0}-{1}", top - 10, top);
}

} // namespace

void AttributionMgr::init(std::string_view devKey, std::string_view callbackObject) {
    AttributionClient::GetInstance().Init(
        {std::string(devKey), std::string(androidPackName), std::string(callbackObject)});
}

void AttributionMgr::login(int64_t uuid) {
    if (uuid <= 0)
        return;
    // Set first, because `Send` reads the id from the state.
    s_State.m_uuid = uuid;
    const bool first = Mark(首次登陆);
    if (first)
        TimeFirstLaunch();
    Send(first ? "首次启动" : "每次启动");
    SendBare("af_login", {{"af_uuid", ToText(uuid)}, {"af_tm", ToText(MonoTool::GetTimeStamp())}});
}

void AttributionMgr::Update() {
    const double now = Time::Real();
    if (now > kStepSeconds * kStepCount || now - s_State.lastTime < kStepSeconds)
        return;
    // Averaged over the whole run, not since the last event: 1,500 frames in 60 seconds make 25,
    // which the second event reports as 60fps20-30.
    const double average = static_cast<double>(Time::FrameCount()) / now;
    SendBare(Format("{0}fps{1}", s_State.fpsCnt++ * kStepSeconds, FrameRateBucket(average)));
    s_State.lastTime = now;
}

void AttributionMgr::openMainUI() {
    Send(Mark(首次进入主界面) ? "首次进入主界面" : "每次进入主界面");
}

void AttributionMgr::finishTask(int taskId) {
    Send("完成任务", {{"任务id", ToText(taskId)}});
}

void AttributionMgr::battle_start(int stage, bool isElite) {
    // Normal stage 12 has the marker 1,000,012 and elite stage 12 has 2,000,012, so the two do not
    // meet while stage numbers stay below 1,000,000. A repeat visit ends here, before the server
    // log as well.
    if (!Mark((isElite ? kEnteredEliteStage : kEnteredStage) + stage))
        return;
    WebServerRequest::FirstEnterStage(s_State.m_uuid, TimeText(), stage, isElite);
    if (IsTracked(stage, isElite))
        SendStage("首次进入关卡_", stage);
}

void AttributionMgr::battle_result(int stage, bool isElite, bool won) {
    if (won)
        return;
    WebServerRequest::FailLog(s_State.m_uuid, TimeText(), stage, isElite);
    // The server hears of every loss, the analytics only of the first. `IsTracked` comes before
    // `Mark`, so elite stages and those above 60 leave no loss marker in the save.
    if (IsTracked(stage, isElite) && Mark(kLostStage + stage))
        SendStage("首次关卡战败_", stage);
}

void AttributionMgr::guideShow(int id) {
    SendGuide("引导弹出_", id);
}

void AttributionMgr::guideClick(int id) {
    SendGuide("引导点击_", id);
}

} // namespace spire
