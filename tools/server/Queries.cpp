/*
 * Turns a query word and its JSON text into a status and a body. `AnswerQuery` parses the text
 * into a `Query`, `Dispatch` picks the handler by the word, and the handler reads its members and
 * calls the store. Failures travel as exceptions up to `AnswerQuery`, the one place that turns
 * them into a status.
 */
#include "server/Queries.h"

#include "engine/core/Log.h"
#include "engine/core/Result.h"
#include "engine/core/Strings.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace spire {
namespace {

using JsonValue = nlohmann::ordered_json;

// A type of its own lets `AnswerQuery` tell the sender's mistakes from trouble with the database.
class BadQuery : public Failure {
public:
    using Failure::Failure;
};

// Reads the members of a query, and throws `BadQuery` on any that is missing or of the wrong kind.
class Query {
public:
    // With exceptions turned off, broken JSON parses to a discarded value. That is no object
    // either, so one test refuses both it and valid JSON such as [1].
    Query(std::string word, const std::string& json)
        : m_Word(std::move(word)), m_Members(JsonValue::parse(json, nullptr, false)) {
        if (!m_Members.is_object())
            throw BadQuery("the value is not a JSON object");
    }

    const std::string& Word() const { return m_Word; }

    std::string Text(const char* key) const {
        const auto member = m_Members.find(key);
        if (member == m_Members.end() || !member->is_string())
            throw Unfit(key);
        return *member;
    }

    int64_t Integer(const char* key, int64_t min = INT64_MIN, int64_t max = INT64_MAX) const {
        const auto member = m_Members.find(key);
        const bool isInteger = member != m_Members.end() && member->is_number_integer();
        // Parsed from its digits because a plain conversion would wrap 18446744073709551615 to -1.
        // A value such as 1.0 counts as a float and is refused earlier.
        const auto value = isInteger ? ParseNumber<int64_t>(member->dump()) : std::nullopt;
        if (!value || *value < min || *value > max)
            throw Unfit(key);
        return *value;
    }

    template <class T>
    T NumberInText(const char* key) const {
        const auto value = ParseNumber<T>(Text(key));
        if (!value)
            throw Unfit(key);
        return *value;
    }

    // Takes only these two spellings, so "true" and a bare JSON true are refused.
    bool FlagInText(const char* key) const {
        const std::string text = Text(key);
        if (text != "True" && text != "False")
            throw Unfit(key);
        return text == "True";
    }

    int64_t Uuid() const { return Integer("uuid", 1); }
    // The range is what makes the cast valid, so it must grow together with the `Board`
    // enumerators.
    PlayerStore::Board Board() const { return static_cast<PlayerStore::Board>(Integer("type", 1, 3)); }

private:
    static BadQuery Unfit(const char* key) { return {"\"{0}\" is missing or malformed", key}; }

    std::string m_Word;
    JsonValue m_Members;
};

JsonValue NewId(PlayerStore& store, const Query&) {
    return store.NewPlayer();
}

JsonValue Update(PlayerStore& store, const Query& query) {
    // The game reports 64 bits but reads a ranking's values as 32.
    const auto value = static_cast<int>(std::clamp<int64_t>(query.Integer("sort_value"), INT32_MIN, INT32_MAX));
    // The members are all read before `Report` starts, so a missing name leaves the store
    // untouched.
    store.Report(query.Uuid(), query.Board(), value, query.Text("name"));
    return true;
}

JsonValue GetRank(PlayerStore& store, const Query& query) {
    const PlayerStore::Ranking ranking = store.GetRanking(query.Uuid(), query.Board());
    // Made an array explicitly, so that an empty board gives [] and not null.
    JsonValue rows = JsonValue::array();
    for (const PlayerStore::Entry& entry : ranking.leaders) {
        rows.push_back({{"uuid", entry.uuid},
                        {"tm", entry.reachedAt},
                        {"rank", entry.rank},
                        {"sort_value", entry.value},
                        {"name", entry.name}});
    }
    return {{"type", query.Board()}, {"myrank", ranking.ownRank}, {"rank_list", rows}};
}

// A refused name is still status 200, with false as the body.
JsonValue ChangeName(PlayerStore& store, const Query& query) {
    return store.Rename(query.Text("o_name"), query.Text("name"));
}

JsonValue LogStage(PlayerStore& store, const Query& query) {
    // Two query words share this handler, and the stored word tells their logs apart. Here the id
    // and the stage must come as JSON strings, unlike in the other queries.
    store.Record({query.Word(), query.NumberInText<int64_t>("uuid"), query.Text("time"),
                  query.NumberInText<int>("stage"), query.FlagInText("iselite")});
    return true;
}

JsonValue Dispatch(PlayerStore& store, const Query& query) {
    constexpr std::pair<std::string_view, JsonValue (*)(PlayerStore&, const Query&)> kHandlers[] = {
        {"genuuid", NewId},         {"update", Update},           {"getrank", GetRank},
        {"changename", ChangeName}, {"stage_fail_log", LogStage}, {"first_stage_log", LogStage},
    };
    for (const auto& [word, handler] : kHandlers) {
        if (word == query.Word())
            return handler(store, query);
    }
    throw BadQuery("no such query");
}

} // namespace

QueryAnswer AnswerQuery(PlayerStore& store, const std::string& word, const std::string& json) {
    try {
        return {200, Dispatch(store, Query(word, json)).dump()};
    } catch (const BadQuery& bad) {
        return {400, bad.what()};
    } catch (const std::exception& trouble) {
        // The details go to the log, and the sender gets a fixed sentence.
        Log::Error(trouble.what());
        return {500, "the database cannot be used"};
    }
}

} // namespace spire
