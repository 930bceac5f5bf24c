/*
 * Walks through the shipped item table and checks that the effects of each chip and tech piece
 * show up in a normal battle, vanish in an elite one and, for attack, speed and range, grow with
 * the level. EquipOnly writes one piece into the save and rebuilds both buff managers, and Shown
 * then reads the effect back. Both work on global state, so the battle and the save must be set
 * before either is used.
 */
#include "battle/driver/BattleManager.h"
#include "battle/stats/KeJiBuffManager.h"
#include "battle/stats/PiecesBuffManager.h"
#include "battle/towers/Tower.h"
#include "config/rows/t_itemBean.h"
#include "framework/save/SaveManager.h"
#include "growth/pieces/PieceLevels.h"
#include "support/TablesTest.h"

#include <set>

namespace spire {
namespace {

using enum PiecesEffType;

// What a tower or the tech board shows of each kind of effect, in the battle kind of the moment.
double Shown(PiecesEffType kind) {
    // Effects on the whole battle have a getter of their own, which is asked for its number. The
    // others are looked up as buffs.
    switch (kind) {
    case HPBoss血量减少:
        return KeJiBuffManager::GetBossHPSub();
    case HP小怪血量减少:
        return KeJiBuffManager::GetMonsterHPSub();
    case BGLBoss暴击概率:
        return KeJiBuffManager::GetBossBJGL();
    case fx飞行单位伤害:
        return KeJiBuffManager::GetFlyHurt();
    case lx离线收益:
        return KeJiBuffManager::GetLXSY();
    case dl高级道具掉落几率:
        return KeJiBuffManager::GetDaojuDiaoLuo();
    case xh道具消耗:
        return KeJiBuffManager::GetSupplyUseSub();
    case sj自动合成时间:
        return KeJiBuffManager::GetAutoTowerTime();
    case jb购买炮塔金币:
        return KeJiBuffManager::GetBuyTowerSub();
    default:
        break;
    }
    // Counts the places where the buff is found: one for tech and one for each of the four tower
    // types. The callers only ask whether the result is above zero.
    double found = KeJiBuffManager::GetKeJiBuff(kind) != nullptr;
    for (int type = 0; type < 4; ++type)
        found += PiecesBuffManager::GetTowerPiecesBuff(type, kind) != nullptr;
    return found;
}

class ShippedPiecesTest : public TablesTest {
protected:
    ShippedPiecesTest() {
        BattleManager::m_Battle = std::make_unique<IBattle>();
        BattleManager::m_Battle->OnCreate(m_Save);
        SaveManager::GetInstance().InitBattle(m_Save);
    }

    // Alone in the slots, at `level`.
    void EquipOnly(const t_itemBeanHF& item, int level) {
        // Both maps are emptied whatever the item is, or the piece of the previous round would add
        // to the reading.
        m_Save->m_PiecesData.m_Pieces.clear();
        m_Save->m_Save_KeJiPieces.m_Pieces.clear();
        auto piece = std::make_shared<Save_ItemInfo>(Save_ItemInfo{1, item.t_id, 0, level, 0});
        // Written directly into the maps, without the limits and suitability checks of PieceSlots.
        // A chip goes to all four tower types, so it is found whichever type it suits, and the
        // four slots share one record.
        if (item.t_type == static_cast<int>(ItemType::x芯片)) {
            for (int type = 0; type < 4; ++type)
                m_Save->m_PiecesData.m_Pieces[type][0] = piece;
        } else {
            m_Save->m_Save_KeJiPieces.m_Pieces[item.t_child_type][0] = piece;
        }
        // Both are rebuilt each time, because the family that was just emptied would otherwise
        // keep its old effects.
        PiecesBuffManager::UpdatePiecesBuff();
        KeJiBuffManager::UpdateKeJiBuff();
    }

    std::shared_ptr<save_all> m_Save = std::make_shared<save_all>();
};

TEST_F(ShippedPiecesTest, EveryEffectOfAShippedPieceActsInNormalBattlesOnlyAndGrowsWithItsLevel) {
    std::set<int> chipKinds, techKinds;
    for (const int id : t_itemBeanHF::GetKeys()) {
        const t_itemBeanHF& item = *t_itemBeanHF::GetConfig(id);
        const bool chip = item.t_type == static_cast<int>(ItemType::x芯片);
        if (!chip && item.t_type != static_cast<int>(ItemType::k科技))
            continue;
        const Save_ItemInfo first{1, id, 0, 1, 0};
        const t_piecesBeanHF* row = PieceLevels::Row(first);
        ASSERT_TRUE(row) << id;
        int last = 1;
        while (PieceLevels::Row(first, last))
            ++last;
        for (const int kindId : {row->t_eff_type, row->t_eff_type2}) {
            // A negative kind means that the piece has no such effect.
            if (kindId < 0)
                continue;
            const auto kind = static_cast<PiecesEffType>(kindId);
            EXPECT_NE(kind, jn技能充能) << id << ": that effect acts nowhere";
            (chip ? chipKinds : techKinds).insert(kindId);
            EquipOnly(item, 1);
            BattleManager::m_BattleType = BattleType::Normal;
            EXPECT_GT(Shown(kind), 0) << id << " kind " << kindId;
            // Nothing is rebuilt after the switch, so the battle kind has to be checked when the
            // effect is read, not when it is built.
            BattleManager::m_BattleType = BattleType::Elite;
            EXPECT_EQ(Shown(kind), 0) << id << " kind " << kindId << " in an elite battle";
        }
        // The tower's own numbers move with the attack, speed and range pieces, and more at the last level.
        if (row->t_eff_type == static_cast<int>(g攻击力增加) || row->t_eff_type == static_cast<int>(s攻击速度增加) ||
            row->t_eff_type == static_cast<int>(j攻击距离增加)) {
            // Sets the battle kind itself, since the loop above ends in an elite battle. The
            // interval is negated so that a larger value is better in all three fields.
            const auto stat = [&] {
                BattleManager::m_BattleType = BattleType::Normal;
                return std::tuple(Tower::GetTowerAtk(1001, 1, nullptr), -Tower::GetAttackInterval(1001, 1),
                                  Tower::GetAttackRange(1001, 1));
            };
            m_Save->m_PiecesData.m_Pieces.clear();
            m_Save->m_Save_KeJiPieces.m_Pieces.clear();
            PiecesBuffManager::UpdatePiecesBuff();
            KeJiBuffManager::UpdateKeJiBuff();
            const auto bare = stat();
            EquipOnly(item, 1);
            const auto low = stat();
            EquipOnly(item, last);
            const auto high = stat();
            // Tuples compare field by field and the first difference decides. A range piece
            // therefore passes only if attack and interval stay equal and the range grows.
            EXPECT_GT(low, bare) << id;
            EXPECT_GT(high, low) << id;
        }
    }
    // Sets count a kind once however many pieces carry it, so these totals change as soon as a
    // kind loses its last shipped piece or a new one appears.
    EXPECT_EQ(chipKinds.size(), 13u) << "a chip for every chip effect";
    EXPECT_EQ(techKinds.size(), 14u) << "tech for every tech effect that acts";
}

} // namespace
} // namespace spire
