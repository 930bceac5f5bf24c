/*
 * Sends the game's queries as GET addresses, with a word as the key and escaped JSON as its value,
 * and reads the replies. `Send` builds the address, `GetFromURL` starts the request and keeps it
 * in `Pending`, and `Update` polls that list and drops what has finished, so no reply arrives
 * unless `Update` is called. The `Read` methods turn a reply into a typed result, in which a
 * failed request and an unusable answer look the same. Ranking queries go through `GetUuid` first,
 * as they need the player's id.
 */
#include "player/web/WebServerRequest.h"

#include "config/GlobalSetting.h"
#include "engine/io/Url.h"
#include "player/PlayerBaseManager.h"

#include <list>

namespace spire {
namespace {

// A list, so that a callback can add a request while `Update` walks it: the other elements and
// iterators stay valid.
struct Pending : Singleton<Pending> {
    std::list<HtmlFromWebReq> m_Reqs;
};
const ResetAfterRun s_Reset([] { WebServerRequest::s_Url.reset(); });

void Send(std::string_view word, std::string_view json, HtmlFromWebReq::ReadDataComplectedEventHandler call = nullptr) {
    WebServerRequest::GetFromURL(Format("{0}/?{1}={2}", WebServerRequest::GetUrl(), word, EscapeUrl(json)),
                                 std::move(call));
}

Json ReadJson(const std::optional<std::string>& reply) {
    // Text that does not parse becomes a default `Json`, so the readers below need no error path
    // for it.
    const Result<Json> json = Json::Parse(reply.value_or(""));
    return json ? *json : Json();
}

void SendStageLog(std::string_view word, int64_t uuid, std::string_view time, int stage, bool isElite) {
    Send(word,
         Json::Record({{"uuid", ToText(uuid)}, {"time", time}, {"stage", ToText(stage)}, {"iselite", ToText(isElite)}})
             .ToText());
}

} // namespace

void WebServerRequest::Update() {
    // Counted first, so that what the callbacks start waits for the next frame.
    std::list<HtmlFromWebReq>& requests = Pending::GetInstance().m_Reqs;
    auto request = requests.begin();
    for (size_t left = requests.size(); left > 0; --left)
        request = request->Update() ? requests.erase(request) : std::next(request);
}

bool WebServerRequest::IsIdle() {
    return Pending::GetInstance().m_Reqs.empty();
}

std::string WebServerRequest::GetUrl() {
    return s_Url ? *s_Url : Global::kWebServer.Text();
}

void WebServerRequest::GetFromURL(std::string url, HtmlFromWebReq::ReadDataComplectedEventHandler call) {
    Pending::GetInstance().m_Reqs.emplace_back(std::move(url), std::move(call)).BeginCreateHtml();
}

void WebServerRequest::UpdateRankData(RankType type, int64_t sortValue) {
    // Without a stored id this runs twice: the first call, with 0 or less, does nothing, and the
    // second reports once the server has given an id. The values are captured by copy, as
    // `UpdateRankData` has returned by then.
    PlayerBaseManager::GetUuid([type, sortValue](int64_t uuid) {
        if (uuid <= 0)
            return;
        // The name is read here rather than captured, so a first report carries the default name
        // that was set along with the id.
        std::string json = Json::Record({{"uuid", uuid},
                                         {"sort_value", sortValue},
                                         {"type", static_cast<int>(type)},
                                         {"name", PlayerBaseManager::GetName()}})
                               .ToText();
        // On the wire this query alone has a blank before its closing brace.
        Send("update", json.insert(json.size() - 1, " "));
    });
}

void WebServerRequest::GetRankData(RankType type, std::function<void(const std::optional<Rank_Data>&)> call) {
    PlayerBaseManager::GetUuid([type, call = std::move(call)](int64_t uuid) {
        // Without a stored id `call` gets nothing at once and is called again after the id request
        // ends, so it must bear more than one call.
        if (uuid <= 0)
            return call(std::nullopt);
        Log::Info("GetRankData start");
        Send("getrank", Json::Record({{"uuid", uuid}, {"type", static_cast<int>(type)}}).ToText(),
             [call](const std::optional<std::string>& reply) {
                 Log::Info("GetRankData receive");
                 call(ReadRanking(reply));
             });
    });
}

void WebServerRequest::ChangeName(std::string_view name, std::string_view oldName, std::function<void(bool)> call) {
    Send("changename", Json::Record({{"name", name}, {"o_name", oldName}}).ToText(),
         [call = std::move(call)](const std::optional<std::string>& reply) { call(ReadNameChanged(reply)); });
}

void WebServerRequest::GenPlayerUuid(std::function<void(int64_t)> call) {
    Send("genuuid", Json::Record({}).ToText(),
         [call = std::move(call)](const std::optional<std::string>& reply) { call(ReadPlayerUuid(reply)); });
}

std::optional<Rank_Data> WebServerRequest::ReadRanking(const std::optional<std::string>& reply) {
    const Json json = ReadJson(reply);
    const Result<Rank_Data> ranking = FromJson<Rank_Data>(json);
    // Any object would otherwise pass for an empty ranking.
    const bool isRanking = !json["type"].IsNull() || !json["rank_list"].IsNull();
    return ranking && isRanking ? std::optional(*ranking) : std::nullopt;
}

bool WebServerRequest::ReadNameChanged(const std::optional<std::string>& reply) {
    // Only a bare JSON `true` counts; a failed request or an object gives false.
    return ReadJson(reply) == Json(true);
}

int64_t WebServerRequest::ReadPlayerUuid(const std::optional<std::string>& reply) {
    const Json json = ReadJson(reply);
    // 0 stands for a failure, which callers of `GetUuid` take as having no id.
    return json.AsInteger() ? *json.AsInteger() : 0;
}

void WebServerRequest::FailLog(int64_t uuid, std::string_view time, int stage, bool isElite) {
    SendStageLog("stage_fail_log", uuid, time, stage, isElite);
}

void WebServerRequest::FirstEnterStage(int64_t uuid, std::string_view time, int stage, bool isElite) {
    SendStageLog("first_stage_log", uuid, time, stage, isElite);
}

} // namespace spire
