#include "battle/combat/DamageCal.h"

#include "engine/core/Statics.h"

namespace spire {
namespace {

const ResetAfterRun s_Reset([] {
    DamageCal::m_ShowHurtNumber = true;
    DamageCal::m_IsBattleFinish = false;
});

} // namespace
} // namespace spire
