/*
 * Keeps players, names, scores and stage logs in SQLite tables. The public methods hold the mutex
 * while they use the database, which orders the threads of this process. Changes that take several
 * statements also run in a transaction, which keeps out other processes on the same file.
 */
#include "server/PlayerStore.h"

#include "server/PlayerName.h"

namespace spire {
namespace {

constexpr int64_t kFirstId = 1001;

// A rename does not say who asks for it, so a name has no owner until its player's next report claims it.
constexpr const char* kSchema[] = {
    "CREATE TABLE IF NOT EXISTS players (uuid INTEGER PRIMARY KEY)",
    "CREATE TABLE IF NOT EXISTS names (name TEXT PRIMARY KEY COLLATE NOCASE, uuid INTEGER UNIQUE)",
    "CREATE TABLE IF NOT EXISTS scores (arrival INTEGER PRIMARY KEY AUTOINCREMENT, board INTEGER NOT NULL,"
    " uuid INTEGER NOT NULL, value INTEGER NOT NULL, reached_at INTEGER NOT NULL, UNIQUE (board, uuid))",
    "CREATE TABLE IF NOT EXISTS stage_logs (kind TEXT NOT NULL, uuid INTEGER NOT NULL, time TEXT NOT NULL,"
    " stage INTEGER NOT NULL, is_elite INTEGER NOT NULL)",
};

} // namespace

// Existing tables are left as they are, so reopening a file keeps its data, but a changed column
// here does not reach an old file.
PlayerStore::PlayerStore(const std::string& path) : m_Database(path) {
    for (const char* table : kSchema)
        m_Database.Run(table);
}

// The candidates are 1001 and each successor of a taken id. With 1001, 1002 and 5000 taken, 1003
// and 5001 are free, and 1003 is chosen.
int64_t PlayerStore::NewPlayer() {
    // The lowest free id, so that a report under a huge one uses up nothing.
    constexpr char kSql[] = "INSERT INTO players SELECT min(id)"
                            " FROM (SELECT ?1 AS id UNION ALL SELECT uuid + 1 FROM players WHERE uuid >= ?1)"
                            " WHERE id NOT IN (SELECT uuid FROM players) RETURNING uuid";
    const std::lock_guard lock(m_Mutex);
    return m_Database.Run(kSql, {kFirstId}).at(0).Integer(0);
}

void PlayerStore::Report(int64_t uuid, Board board, int value, const std::string& name) {
    const std::lock_guard lock(m_Mutex);
    m_Database.Atomically([&] {
        // Puts a reported id among the taken ones, so that `NewPlayer` cannot hand it out later.
        m_Database.Run("INSERT OR IGNORE INTO players VALUES (?1)", {uuid});
        GiveName(uuid, name);

        const auto kind = static_cast<int64_t>(board);
        const auto old = m_Database.Run("SELECT value FROM scores WHERE board = ?1 AND uuid = ?2", {kind, uuid});
        // A stored stage of 40 gives way to 45 but not to 30. Power goes from 900 to 850 as well.
        // An equal value writes nothing, so the earlier time and place among equals remain.
        if (old.empty() || value > old[0].Integer(0) || (board == Board::Power && value < old[0].Integer(0))) {
            m_Database.Run("REPLACE INTO scores (board, uuid, value, reached_at) VALUES (?1, ?2, ?3, unixepoch())",
                           {kind, uuid, value});
        }
    });
}

// Runs under the lock and transaction of `Report`, so it must not lock again.
void PlayerStore::GiveName(int64_t uuid, const std::string& name) {
    const auto owner = m_Database.Run("SELECT uuid FROM names WHERE name = ?1 AND uuid NOT NULL", {name});
    // Both columns are unique, so REPLACE removes an ownerless row of this name and also the
    // player's former name, which becomes free.
    if (owner.empty() && IsShowableName(name))
        m_Database.Run("REPLACE INTO names VALUES (?1, ?2)", {name, uuid});
}

PlayerStore::Ranking PlayerStore::GetRanking(int64_t uuid, Board board) {
    // Places are numbered over the whole board before the outer filter. A player at place 250
    // therefore gets that rank, in a row after the 100 leaders. One without a name appears as
    // "#1001".
    constexpr char kSql[] = "SELECT * FROM (SELECT uuid, reached_at, row_number() OVER (ORDER BY value DESC, arrival)"
                            " AS place, value, coalesce(name, '#' || uuid) FROM scores LEFT JOIN names USING (uuid)"
                            " WHERE board = ?1) WHERE place <= ?2 OR uuid = ?3 ORDER BY place";
    const std::lock_guard lock(m_Mutex);
    Ranking ranking;
    for (const auto& row : m_Database.Run(kSql, {static_cast<int64_t>(board), kLeaders, uuid})) {
        const Entry entry{row.Integer(0), row.Integer(1), static_cast<int>(row.Integer(2)),
                          static_cast<int>(row.Integer(3)), row.Text(4)};
        if (entry.uuid == uuid)
            ranking.ownRank = entry.rank;
        if (entry.rank <= kLeaders)
            ranking.leaders.push_back(entry);
    }
    return ranking;
}

bool PlayerStore::Rename(const std::string& oldName, const std::string& newName) {
    bool accepted = false;
    const std::lock_guard lock(m_Mutex);
    m_Database.Atomically([&] {
        // Names compare without regard to ASCII case, so going from "ann" to "Ann" finds only the
        // player's own row and is accepted.
        accepted = IsChoosableName(newName) &&
                   m_Database.Run("SELECT 1 FROM names WHERE name = ?2 AND name <> ?1", {oldName, newName}).empty();
        if (accepted) {
            m_Database.Run("UPDATE names SET name = ?2 WHERE name = ?1", {oldName, newName});
            // Reserves the new name when no row had the old one. After a successful update the row
            // exists, and this does nothing.
            m_Database.Run("INSERT OR IGNORE INTO names VALUES (?1, NULL)", {newName});
        }
    });
    return accepted;
}

void PlayerStore::Record(const StageLog& log) {
    const std::lock_guard lock(m_Mutex);
    m_Database.Run("INSERT INTO stage_logs VALUES (?1, ?2, ?3, ?4, ?5)",
                   {log.kind, log.uuid, log.time, log.stage, int64_t{log.isElite}});
}

std::vector<PlayerStore::StageLog> PlayerStore::StageLogs() {
    const std::lock_guard lock(m_Mutex);
    std::vector<StageLog> logs;
    // Cells are read by position, so the column order in the schema, here and in `Record` must
    // agree.
    for (const auto& row : m_Database.Run("SELECT * FROM stage_logs ORDER BY rowid"))
        logs.push_back(
            {row.Text(0), row.Integer(1), row.Text(2), static_cast<int>(row.Integer(3)), row.Integer(4) != 0});
    return logs;
}

} // namespace spire
