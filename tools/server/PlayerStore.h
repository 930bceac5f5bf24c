// What the server remembers: players, their names, the three rankings and the stage logs. Safe from any thread.
#pragma once

#include "server/Database.h"

#include <mutex>

namespace spire {

class PlayerStore {
public:
    enum class Board { NormalStage = 1, EliteStage = 2, Power = 3 };

    struct Entry {
        int64_t uuid = 0;
        int64_t reachedAt = 0; // seconds since 1970
        int rank = 0;
        int value = 0;
        std::string name;
    };

    struct Ranking {
        int ownRank = 0; // 0 for a player who is not on the board
        std::vector<Entry> leaders;
    };

    struct StageLog {
        std::string kind; // the query word
        int64_t uuid = 0;
        std::string time;
        int stage = 0;
        bool isElite = false;
    };

    static constexpr int kLeaders = 100;

    // Throws when the file cannot be opened or is not a database.
    explicit PlayerStore(const std::string& path);

    int64_t NewPlayer();
    // A stage only ever rises; power is what was last reported. The player takes `name` unless another has it or it
    // cannot be shown. An id from a lost database is welcomed back.
    void Report(int64_t uuid, Board board, int value, const std::string& name);
    // Highest first, and among equals whoever got there first.
    Ranking GetRanking(int64_t uuid, Board board);
    // False when the name is malformed or another's, whatever the case of its ASCII letters.
    bool Rename(const std::string& oldName, const std::string& newName);

    void Record(const StageLog& log);
    std::vector<StageLog> StageLogs();

private:
    void GiveName(int64_t uuid, const std::string& name);

    std::mutex m_Mutex;
    Database m_Database;
};

} // namespace spire
