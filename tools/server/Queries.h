// The six queries of the game: a word and a JSON object in, JSON out.
#pragma once

#include "server/PlayerStore.h"

namespace spire {

struct QueryAnswer {
    int status = 200;
    std::string body; // JSON with status 200, otherwise the reason in words
};

// A malformed query is answered with 400 and changes nothing; trouble with the database with 500.
QueryAnswer AnswerQuery(PlayerStore& store, const std::string& word, const std::string& json);

} // namespace spire
