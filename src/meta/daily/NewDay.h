// What a new day brings, at the entry of the game and also when a day turns while the game runs: the elite tickets
// refilled and the daily tasks drawn anew. The shop's goods and the sign-in look at the day themselves.
#pragma once

#include "framework/save/save_all.h"

#include <cstdint>

namespace spire {

class NewDay {
public:
    // The tickets come back when the last play lay on an earlier UTC day; the play is stamped `now`.
    static void RefillTickets(save_all& save, int64_t now);
    // The day's turn for the running game: the tickets, then the daily tasks. Raises `EventHF::OnNewDay` when it
    // renewed either.
    static void Check();
    // Checks once a second from now on; a second call replaces the first.
    static void Watch();
};

} // namespace spire
