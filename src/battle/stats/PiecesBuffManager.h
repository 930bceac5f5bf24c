// The chip effects of each tower type, built from the chips equipped in the save.
#pragma once

#include "battle/stats/PiecesBuff.h"
#include "engine/core/OrderedMap.h"

namespace spire {

struct PiecesBuffData {
    OrderedMap<int, std::unique_ptr<PiecesBuff>> m_Dic; // by effect kind
};

class PiecesBuffManager {
public:
    // From the save's chips; the first chip of a kind counts.
    static void UpdatePiecesBuff();
    // Null when the type has no such effect, and in any battle that is not a normal one.
    static PiecesBuff* GetTowerPiecesBuff(int tower_type, PiecesEffType pt);
    // Whether a chip of that kind acts on that tower type at all.
    static bool Fits(int tower_type, PiecesEffType pt);

    static inline OrderedMap<int, PiecesBuffData> m_PiecesBuffs; // by tower type
};

} // namespace spire
