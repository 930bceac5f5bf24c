// A tower on the map. For now its power rating, which growth and the rankings read without a battle running.
#pragma once

namespace spire {

class Tower {
public:
    // The power of a tower at a star, rounded: its base power grown by each star, with the bonuses of stars 5 and
    // 30. 0 for a tower without a row.
    static double GetFight(int towerCfgId, int star);
};

} // namespace spire
