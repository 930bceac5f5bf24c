// The monster collection's questions to the save: which monsters the player has met, and which are new.
#pragma once

#include "framework/save/save_all.h"

#include <vector>

namespace spire {

class CollectManager {
public:
    static constexpr int kPageSize = 9;

    // The running battle's record; null without a battle.
    static Save_Statistics* GetCollectData();
    static int GetUnlockCount();
    static bool IsUnlock(int id);
    static bool IsNew(int id);
    // Drops the monster's new mark.
    static void ViewMonster(int id);

    // Every monster of the table by its place in the collection, in pages of nine.
    static std::vector<std::vector<int>> Pages();
};

} // namespace spire
