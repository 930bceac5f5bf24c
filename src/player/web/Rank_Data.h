// A ranking as the web server sends it. Field names are the keys of its reply.
#pragma once

#include "engine/io/JsonRecord.h"

namespace spire {

enum class RankType { COMMON_STAGE = 1, ELITE_STAGE = 2, POWER = 3 };

struct Plyaer_Rank_data {
    int64_t uuid = 0;
    int64_t tm = 0;
    int rank = 0;
    int sort_value = 0;
    std::string name;

    SPIRE_JSON_FIELDS(uuid, tm, rank, sort_value, name);
};

struct Rank_Data {
    int type = 0; // a `RankType`
    int myrank = 0;
    std::vector<Plyaer_Rank_data> rank_list;

    SPIRE_JSON_FIELDS(type, myrank, rank_list);
};

} // namespace spire
