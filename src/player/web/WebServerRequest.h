// The client of the game's web server: player ids, rankings, renaming and stage logs.
#pragma once

#include "player/web/HtmlFromWebReq.h"
#include "player/web/Rank_Data.h"

namespace spire {

// Callbacks run on the main thread, from `Update`, and may outlive whoever asked: guard them. A reply that is not
// the JSON expected counts as none. Nothing is tried twice, and no failure is logged.
class WebServerRequest {
public:
    // Once a frame: completes the finished requests in the order they were started.
    static void Update();
    static bool IsIdle();

    // Global setting 37 unless `s_Url` is set. Empty for none: every query then fails at the next poll.
    static std::string GetUrl();
    static void GetFromURL(std::string url, HtmlFromWebReq::ReadDataComplectedEventHandler call = nullptr);

    // Waits for the player's id, and is dropped when none can be had.
    static void UpdateRankData(RankType type, int64_t sortValue);
    // For a player without an id it calls at once with nothing, and again after the attempt to get one.
    static void GetRankData(RankType type, std::function<void(const std::optional<Rank_Data>&)> call);
    // False also without a reply.
    static void ChangeName(std::string_view name, std::string_view oldName, std::function<void(bool)> call);
    // 0 without a reply.
    static void GenPlayerUuid(std::function<void(int64_t)> call);

    static void FailLog(int64_t uuid, std::string_view time, int stage, bool isElite);
    static void FirstEnterStage(int64_t uuid, std::string_view time, int stage, bool isElite);

    // Chosen at launch in place of the global setting.
    static inline std::optional<std::string> s_Url;

    // The readers of the replies, which get nothing for no reply.
    static std::optional<Rank_Data> ReadRanking(const std::optional<std::string>& reply);
    static bool ReadNameChanged(const std::optional<std::string>& reply);
    // 0 for anything but an integer.
    static int64_t ReadPlayerUuid(const std::optional<std::string>& reply);
};

} // namespace spire
