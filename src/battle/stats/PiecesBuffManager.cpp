/*
 * Builds the chip effects of each tower type from the save and hands them out during battle.
 * UpdatePiecesBuff clears the static map and fills it again, keeping only kinds that FitsType
 * allows for the type. Towers of one type share the same effect objects, including the attack
 * count of a rouse or inspire effect. Lookups are refused in an elite battle without touching the
 * map.
 */
#include "battle/stats/PiecesBuffManager.h"

#include "battle/driver/BattleManager.h"
#include "engine/core/Statics.h"
#include "framework/save/SaveManager.h"

namespace spire {
namespace {

const ResetAfterRun s_Reset([] { PiecesBuffManager::m_PiecesBuffs.clear(); });

// Each of these acts on one tower type, or two; the others on every type.
bool FitsType(int towerType, PiecesEffType kind) {
    using enum PiecesEffType;
    switch (kind) {
    case jq机枪伤害:
        return towerType == 0;
    case ph伤害延长:
        return towerType == 1;
    case bs冰冻时间:
        return towerType == 2;
    case pd炮弹多颗:
        return towerType == 3;
    case fw单目标改范围:
        return towerType == 1 || towerType == 2;
    default:
        // This relies on the enum's order: kinds from 0 up to fw单目标改范围 fit every type, and one
        // placed after it is refused.
        return static_cast<int>(kind) >= 0 && kind <= fw单目标改范围;
    }
}

} // namespace

bool PiecesBuffManager::Fits(int tower_type, PiecesEffType pt) {
    return FitsType(tower_type, pt);
}

void PiecesBuffManager::UpdatePiecesBuff() {
    m_PiecesBuffs.clear();
    const save_all* save = SaveManager::GetInstance().GetSaveData().get();
    if (!save)
        return;
    for (const auto& [towerType, slots] : save->m_PiecesData.m_Pieces) {
        PiecesBuffData& data = m_PiecesBuffs[towerType];
        for (const auto& [slot, chip] : slots) {
            // A record that a hand-edited save left empty counts as no chip.
            const t_piecesBean* row = chip ? t_piecesBean::GetConfig(chip->m_CfgId * 100 + chip->m_Level) : nullptr;
            if (!row)
                continue;
            // A chip can carry two kinds. Each is tested by itself, so the second still counts
            // when the first is already present.
            for (const int kindId : {row->t_eff_type, row->t_eff_type2}) {
                const auto kind = static_cast<PiecesEffType>(kindId);
                // The first chip of a kind counts; later ones of the same kind add nothing.
                if (data.m_Dic.contains(kindId) || !FitsType(towerType, kind))
                    continue;
                std::unique_ptr<PiecesBuff> buff = PiecesBuff::Make(kind);
                // A kind without an object is left out of the map, so finding an entry means
                // finding a usable effect.
                if (!buff)
                    continue;
                buff->m_Type = kind;
                buff->m_Cfg = row;
                buff->Init();
                data.m_Dic.emplace(kindId, std::move(buff));
            }
        }
    }
}

// The returned object belongs to the map and is destroyed by the next UpdatePiecesBuff, so callers
// look it up again instead of keeping it.
PiecesBuff* PiecesBuffManager::GetTowerPiecesBuff(int tower_type, PiecesEffType pt) {
    if (BattleManager::GetBattleType() == BattleType::Elite)
        return nullptr;
    const auto data = m_PiecesBuffs.find(tower_type);
    if (data == m_PiecesBuffs.end())
        return nullptr;
    const auto buff = data->second.m_Dic.find(static_cast<int>(pt));
    return buff == data->second.m_Dic.end() ? nullptr : buff->second.get();
}

} // namespace spire
