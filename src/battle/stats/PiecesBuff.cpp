/*
 * Creates the effect objects of chips and tech pieces and works out their values. Make picks the
 * class for a kind; the caller then sets m_Cfg and calls Init, which converts the row's number
 * once into the unit that class uses. Most effects afterwards just answer Add, some of them from a
 * monster's health or the number of gunners. PiecesZF and PiecesGW instead count attacks and write
 * a timed bonus into the towers nearby.
 */
#include "battle/stats/PiecesBuff.h"

#include "battle/towers/Tower.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"

namespace spire {
namespace {

constexpr float kRate = 10000;
// A window of rouse or inspire, and the attacks of a type that open the next one.
constexpr float kWindowSeconds = 5;
constexpr int kAttacksPerWindow = 30;
// The effect shows on the others a moment after the tower that set it off.
constexpr int kOthersDelayMs = 100;

template <class T>
std::unique_ptr<PiecesBuff> New() {
    return std::make_unique<T>();
}

} // namespace

// The new object has neither row nor value yet, and until Init has run its bonus is 0.
std::unique_ptr<PiecesBuff> PiecesBuff::Make(PiecesEffType type) {
    using enum PiecesEffType;
    switch (type) {
    case g攻击力增加:
        return New<PiecesAddAtk>();
    case b芯片暴击伤害增加:
        return New<PiecesAddBAtk>();
    case s攻击速度增加:
        return New<PiecesAddSAtk>();
    case j攻击距离增加:
        return New<PiecesAddJAtk>();
    case gw鼓舞:
        return New<PiecesGW>();
    case zf振奋:
        return New<PiecesZF>();
    case rd弱点针对:
        return New<PiecesRD>();
    case jz精准打击:
        return New<PiecesJZ>();
    case jq机枪伤害:
        return New<PiecesJQ>();
    case ph伤害延长:
        return New<PiecesPH>();
    case bs冰冻时间:
        return New<PiecesBS>();
    case pd炮弹多颗:
        return New<PiecesPD>();
    case fw单目标改范围:
        return New<PiecesFW>();
    case bj暴击概率:
        return New<PiecesBJGL>();
    case bj科技暴击伤害:
        return New<PiecesBJSH>();
    default:
        return nullptr;
    }
}

int PiecesBuff::ParamOf(const t_piecesBean& row) {
    const std::optional<int> value = ParseNumber<int>(row.t_param2);
    if (!value)
        Log::Error("t_piecesBean.csv: row {0}: t_param2 \"{1}\" is not a whole number", row.t_id, row.t_param2);
    return value.value_or(0);
}

void PiecesAddAtk::Init() {
    m_Add = Param() / kRate;
}

// Not divided by kRate, unlike the base class: a value of 500 stays 500.
void PiecesBJGL::Init() {
    m_Add = static_cast<float>(Param());
}

void PiecesZF::Init() {
    m_During = kWindowSeconds;
    m_AttackLimite = kAttacksPerWindow;
    m_Add = Param() / kRate;
}

// Attacks inside an open window are not counted and reset the count. A window opened at second 100
// closes at 105, and the first attack from then on is number 1 of the next 30. m_AddTime is 0
// until the first window, hence the test against 0.
void PiecesZF::OnAttack(Tower& owner) {
    const float now = static_cast<float>(Time::Real());
    if (m_AddTime > 0 && now - m_AddTime < m_During) {
        m_AttackCount = 0;
        return;
    }
    if (++m_AttackCount < m_AttackLimite)
        return;
    m_AttackCount = 0;
    m_AddTime = now;
    const float range = Tower::GetAttackRange(owner.GetActorBeanId(), owner.GetStar());
    const Vec3 centre = owner.GetPosition();
    // The loop walks a copy, so a change to the list of towers while an effect is shown cannot
    // break it.
    for (const Tower::Ptr& tower : std::vector<Tower::Ptr>(Tower::GetTowers())) {
        if (Distance(tower->GetPosition(), centre) <= range)
            Open(*tower, tower.get() == &owner);
    }
}

// The tower holds one rouse window, so a newer one replaces its times and value instead of adding
// to them. Tower::GetTowerAtk compares these times with the same real-time clock.
void PiecesZF::Open(Tower& tower, bool isOwner) const {
    tower.m_ZFStarTime = m_AddTime;
    tower.m_ZFEndTime = m_AddTime + m_During;
    tower.m_ZFValue = m_Add;
    tower.ShowZFEff(isOwner ? 0 : kOthersDelayMs);
}

// Separate fields let an inspire window run beside a rouse window on the same tower.
void PiecesGW::Open(Tower& tower, bool isOwner) const {
    tower.m_GWStarTime = m_AddTime;
    tower.m_GWEndTime = m_AddTime + m_During;
    tower.m_GWValue = m_Add;
    tower.ShowGWEff(isOwner ? 0 : kOthersDelayMs);
}

void PiecesRD::Init() {
    m_HP = 0.25;
    m_Add = Param() / 10000.0;
}

double PiecesRD::Add(double hp, double maxHp) const {
    // Exactly a quarter does not count: 249 of 1000 health gets the bonus, 250 does not. The test
    // on maxHp comes first to prevent a division by zero.
    return maxHp > 0 && static_cast<float>(hp) / maxHp < m_HP ? m_Add : 0;
}

void PiecesJZ::Init() {
    m_HP = 0.75;
    m_Add = Param() / 10000.0;
}

double PiecesJZ::Add(double hp, double maxHp) const {
    // Exactly three quarters does not count either: 751 of 1000 gets the bonus, 750 does not.
    return maxHp > 0 && static_cast<float>(hp) / maxHp > m_HP ? m_Add : 0;
}

void PiecesJQ::Init() {
    m_Add = Param() / kRate;
}

float PiecesJQ::Add() const {
    // The gunner itself is taken off, so one alone gets 0, and with three on fight positions a
    // value of 0.1 gives each 0.2.
    return m_Add * static_cast<float>(Tower::GetFightJiQiangCount() - 1);
}

void PiecesPH::Init() {
    // Milliseconds become seconds: 1500 gives 1.5.
    m_Add = Param() / 1000.f;
}

void PiecesPD::Init() {
    // The chance is fixed at one half; the row supplies only the damage share.
    m_Add = 0.5f;
    m_Hurt = Param() / kRate;
}

} // namespace spire
