// Decides which of the player's actions become analytics events, and which go to the web server's stage logs.
#pragma once

#include <cstdint>
#include <string_view>

namespace spire {

// First-time events are marked in the save, so each is sent once a save.
class AttributionMgr {
public:
    // The markers in the save's `m_SDK`. The stage is added to the last three.
    enum DotType {
        首次登陆 = 1,
        首次进入主界面 = 2,
        kEnteredStage = 1'000'000,
        kEnteredEliteStage = 2'000'000,
        kLostStage = 3'000'000,
    };

    static constexpr std::string_view androidPackName = "com.qorvi.tox";

    static void init(std::string_view devKey, std::string_view callbackObject);
    // An id of 0 or less does nothing.
    static void login(int64_t uuid);
    // Once a frame: reports the average frame rate every half minute of the first ten.
    static void Update();

    static void openMainUI();
    static void finishTask(int taskId);
    static void battle_start(int stage, bool isElite);
    static void battle_result(int stage, bool isElite, bool won);
    static void guideShow(int id);
    static void guideClick(int id);
    // Windows tell of their opening here. No event is made of it.
    static void open_func(std::string_view /*funcId*/) {}
};

} // namespace spire
