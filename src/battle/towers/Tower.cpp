#include "battle/towers/Tower.h"

#include "config/rows/t_towerBean.h"

#include <cmath>

namespace spire {
namespace {

constexpr double kRate = 10000;
constexpr int kFirstBonusStar = 5;
constexpr int kSecondBonusStar = 30;

} // namespace

double Tower::GetFight(int towerCfgId, int star) {
    const t_towerBeanHF* row = t_towerBeanHF::GetConfig(towerCfgId);
    if (!row)
        return 0;
    const double power = row->t_power * std::pow(1 + row->t_add_atk_star / kRate, star - 1);
    double bonus = 0;
    if (star >= kFirstBonusStar)
        bonus += row->t_unlock_attr5 / kRate;
    if (star >= kSecondBonusStar)
        bonus += row->t_unlock_attr30 / kRate;
    // Ties go to the even neighbour, as every computed game value does.
    return std::nearbyint(power * (1 + bonus));
}

} // namespace spire
