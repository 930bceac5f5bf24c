/*
 * Exercises the game server from two sides: through HTTP queries against a live server, and by
 * calling a `PlayerStore` directly. `Ask` escapes a JSON text into the query of a GET and waits
 * for the reply, while `Leaders` flattens a board into strings that a matcher can list. One test
 * runs the built program as a separate process, since exit codes and what survives a restart can't
 * be seen from inside.
 */
#include "server/GameServer.h"

#include "engine/core/Result.h"
#include "engine/io/Url.h"
#include "support/Paths.h"
#include "support/TestWebServer.h"

#include <gmock/gmock.h>

#include <csignal>

namespace spire {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;
using Board = PlayerStore::Board;

HttpRequest Ask(const std::string& server, std::string_view word, std::string_view json) {
    // Unescaped, a `&`, `#` or `+` inside the JSON would be taken as part of the URL's own syntax.
    return FetchNow(Format("{0}/?{1}={2}", server, word, EscapeUrl(json)));
}

std::vector<std::string> Leaders(PlayerStore& store, Board board) {
    std::vector<std::string> lines;
    for (const auto& entry : store.GetRanking(1, board).leaders)
        lines.push_back(Format("{0} {1} {2}", entry.rank, entry.name, entry.value));
    return lines;
}

TEST(GameServer, AnswersTheSixQueries) {
    GameServer server;
    const auto ask = [&](std::string_view word, std::string_view json) { return Ask(server.Url(), word, json).Text(); };

    EXPECT_EQ(ask("genuuid", "{}"), "1001");
    // A player without a score has rank 0, which is no place on the board.
    EXPECT_EQ(ask("getrank", R"({"uuid":1001,"type":3})"), R"({"type":3,"myrank":0,"rank_list":[]})");
    // The value exceeds 32 bits and is expected back as 2147483647, so it is capped and does not
    // wrap.
    ask("update", R"({"uuid":1001,"sort_value":9000000000,"type":3,"name":"Player1001" })");
    // The name mixes characters special to JSON, URLs and SQL with a multi-byte one, and must come
    // back unchanged in the ranking below.
    EXPECT_EQ(ask("changename", R"({"name":"\"&#+=');-- 塔","o_name":"Player1001"})"), "true");
    EXPECT_EQ(ask("changename", R"({"name":"x","o_name":"Player1001"})"), "false");
    const std::string ranking = ask("getrank", R"({"uuid":1001,"type":3})");
    // The value of `tm` is matched by neither check, so the reply is compared from both sides of
    // it.
    EXPECT_THAT(ranking, testing::StartsWith(R"({"type":3,"myrank":1,"rank_list":[{"uuid":1001,"tm":)"));
    EXPECT_THAT(ranking, testing::EndsWith(R"(,"rank":1,"sort_value":2147483647,"name":"\"&#+=');-- 塔"}]})"));

    // The log queries carry every field as a string; the store must hold numbers and booleans, "4"
    // as 4 and "False" as false.
    ask("first_stage_log", R"({"uuid":"0","time":"1/2/2026 10:00:00","stage":"4","iselite":"False"})");
    ask("stage_fail_log", R"({"uuid":"1001","time":"t","stage":"5","iselite":"True"})");
    EXPECT_THAT(server.Store().StageLogs(),
                ElementsAre(testing::FieldsAre("first_stage_log", 0, "1/2/2026 10:00:00", 4, false),
                            testing::FieldsAre("stage_fail_log", 1001, "t", 5, true)));
}

TEST(GameServer, RefusesMalformedQueries) {
    GameServer server;
    // Each pair breaks one rule, among them a quoted number for `getrank`, an id of 2^64 - 1 that
    // no signed 64-bit integer holds, an id of 0, a fraction, a missing `o_name` and a byte that
    // is not UTF-8.
    const std::pair<const char*, const char*> queries[] = {
        {"other", "{}"},
        {"genuuid", ""},
        {"genuuid", "[]"},
        {"getrank", R"({"uuid":1,"type":4})"},
        {"getrank", R"({"uuid":"1","type":1})"},
        {"getrank", R"({"uuid":18446744073709551615,"type":1})"},
        {"update", R"({"uuid":0,"sort_value":1,"type":1,"name":"abc"})"},
        {"update", R"({"uuid":1,"sort_value":1.5,"type":1,"name":"abc"})"},
        {"changename", R"({"name":"abc"})"},
        {"changename", "{\"name\":\"ab\xFF\",\"o_name\":\"\"}"},
        {"stage_fail_log", R"({"uuid":"1","time":"t","stage":"x","iselite":"True"})"},
        {"stage_fail_log", R"({"uuid":"1","time":"t","stage":"1","iselite":"yes"})"},
    };
    for (const auto& [word, json] : queries)
        EXPECT_EQ(Ask(server.Url(), word, json).StatusCode(), 400) << word << json;
    EXPECT_EQ(FetchNow(server.Url()).StatusCode(), 400);
}

TEST(GameServer, SaysWhyItCannotStart) {
    const TempFolder folder;
    const GameServer first;
    // The port is cut from the URL after its last colon. `first` still holds it, so a second
    // server can't bind it.
    EXPECT_THROW(GameServer(":memory:", std::stoi(first.Url().substr(first.Url().rfind(':') + 1))), Failure);
    // Two hundred letters are no database, so opening the file must fail.
    EXPECT_THROW(GameServer(folder.Write("db", std::string(200, 'x'))), Failure);
}

TEST(GameServer, TheProgramEndsCleanlyOnASignalAndRemembersItsPlayers) {
    const TempFolder folder;
    // Both runs share one database: the second signal's run gets 1002 only if the first run stored
    // that 1001 was given out.
    for (const auto& [signal, id] : {std::pair{SIGINT, "1001"}, {SIGTERM, "1002"}}) {
        // `exec` keeps the shell's process id, so the number echoed before it is the server's own,
        // which `popen` does not tell.
        const std::string command =
            Format("echo $$; exec '{0}' --port 0 --db '{1}'", ProgramPath("spirefold-server"), folder.Path("new/db"));
        FILE* output = popen(command.c_str(), "r");
        int process = 0;
        char url[64] = {};
        // Blocks until the server has printed its address, so the query below finds it listening.
        ASSERT_EQ(std::fscanf(output, "%d listening on %63s", &process, url), 2);
        EXPECT_THAT(url, MatchesRegex("http://127.0.0.1:[0-9]+"));
        EXPECT_EQ(Ask(url, "genuuid", "{}").Text(), id);
        kill(process, signal);
        // `pclose` waits for the exit; a process killed by the signal would give a status other
        // than 0.
        EXPECT_EQ(pclose(output), 0);
    }
}

TEST(PlayerStore, RanksByValueThenByArrival) {
    PlayerStore store(":memory:");
    for (const Board board : {Board::NormalStage, Board::Power}) {
        // Ann's later 2 leaves her 9 on `NormalStage` but replaces it on `Power`. Cy repeats an
        // equal 7 after Bo and still keeps the earlier place.
        store.Report(1, board, 9, "Ann");
        store.Report(3, board, 7, "Cy");
        store.Report(2, board, 7, "Bo");
        store.Report(3, board, 7, "Cy");
        store.Report(1, board, 2, "Ann");
    }
    EXPECT_THAT(Leaders(store, Board::NormalStage), ElementsAre("1 Ann 9", "2 Cy 7", "3 Bo 7"));
    EXPECT_THAT(Leaders(store, Board::Power), ElementsAre("1 Cy 7", "2 Bo 7", "3 Ann 2"));

    // Values rise with the ids, so player 1001 has the lowest and ranks `kLeaders + 5`, beyond the
    // end of the list.
    for (int i = 1; i <= PlayerStore::kLeaders + 5; ++i)
        store.Report(1000 + i, Board::EliteStage, i, "");
    store.Report(INT64_MAX, Board::Power, 1, "");
    const auto ranking = store.GetRanking(1001, Board::EliteStage);
    EXPECT_EQ(ranking.ownRank, PlayerStore::kLeaders + 5);
    EXPECT_EQ(std::ssize(ranking.leaders), PlayerStore::kLeaders);
    // The new id continues from the loop's ids and not from `INT64_MAX`, which has no successor.
    EXPECT_EQ(store.NewPlayer(), 1106);
}

TEST(PlayerStore, ANameBelongsToOnePlayer) {
    PlayerStore store(":memory:");
    store.Report(1, Board::Power, 3, "Ann");
    // Names that differ only in case count as the same, so player 2 is listed as "#2".
    store.Report(2, Board::Power, 2, "ann");
    EXPECT_THAT(Leaders(store, Board::Power), ElementsAre("1 Ann 3", "2 #2 2"));

    for (const char* name : {"ANN", "ab", "塔塔塔塔塔塔塔塔塔", " abc", "a\nbc", "<b>x", "ab\u202Ec"})
        EXPECT_FALSE(store.Rename("Player2", name)) << name;
    // Eight of these pass and nine do not, yet the query test renames to twelve mostly ASCII
    // characters, so the limit is no plain count of characters.
    EXPECT_TRUE(store.Rename("Player2", "塔塔塔塔塔塔塔塔"));
    EXPECT_FALSE(store.Rename("Ann", "塔塔塔塔塔塔塔塔")) << "kept for a player who has not reported yet";
    store.Report(2, Board::Power, 2, "塔塔塔塔塔塔塔塔");
    // The clash that refused "ANN" to player 2 does not stop Ann from changing the case of her own
    // name.
    EXPECT_TRUE(store.Rename("Ann", "ANN"));
    EXPECT_THAT(Leaders(store, Board::Power), ElementsAre("1 ANN 3", "2 塔塔塔塔塔塔塔塔 2"));

    EXPECT_TRUE(store.Rename("ANN", "Annie"));
    EXPECT_TRUE(store.Rename("Player3", "Ann")) << "a name that was given up is free";
}

} // namespace
} // namespace spire
