// The effects of equipped chips and tech pieces, made from a piece's level row.
#pragma once

#include "config/PiecesEffType.h"
#include "config/rows/t_piecesBean.h"

#include <memory>

namespace spire {

class Tower;

class PiecesBuff {
public:
    virtual ~PiecesBuff() = default;

    // Adds another piece of the same kind; most kinds count only their first piece.
    virtual void AddOther(const PiecesBuff& other) = 0;
    // Reads the value from the row.
    virtual void Init() {}
    virtual float Add() const { return 0; }

    // Makes the effect object of a kind, or null for a kind that no object carries.
    static std::unique_ptr<PiecesBuff> Make(PiecesEffType type);
    // The row's value; 0, logged, when it is not a whole number.
    static int ParamOf(const t_piecesBean& row);

    const t_piecesBean* m_Cfg = nullptr;
    PiecesEffType m_Type = PiecesEffType::g攻击力增加;

protected:
    int Param() const { return m_Cfg ? ParamOf(*m_Cfg) : 0; }
};

// A fraction that adds to a formula: attack, critical damage of a chip, speed and range.
class PiecesAddAtk : public PiecesBuff {
public:
    void AddOther(const PiecesBuff& other) override { m_Add += other.Add(); }
    void Init() override;
    float Add() const override { return m_Add; }

    float m_Add = 0;
};

class PiecesAddBAtk : public PiecesAddAtk {};
class PiecesAddSAtk : public PiecesAddAtk {};
class PiecesAddJAtk : public PiecesAddAtk {};

// Critical chance of the tech, in ten-thousandths.
class PiecesBJGL : public PiecesAddAtk {
public:
    void Init() override;
};

// Critical damage of the tech.
class PiecesBJSH : public PiecesAddAtk {};

// Rouse: every 30th attack of the type opens a window of 5 seconds in which the towers around hit harder.
class PiecesZF : public PiecesBuff {
public:
    void AddOther(const PiecesBuff&) override {}
    void Init() override;
    virtual void OnAttack(Tower& owner);

    float m_AddTime = 0;
    float m_During = 0;
    int m_AttackLimite = 0;
    float m_Add = 0;
    int m_AttackCount = 0;

protected:
    virtual void Open(Tower& tower, bool isOwner) const;
};

// Inspire: the same window, which cuts the towers' attack interval.
class PiecesGW : public PiecesZF {
protected:
    void Open(Tower& tower, bool isOwner) const override;
};

// Weak spot: more damage to a monster below a quarter of its health.
class PiecesRD : public PiecesBuff {
public:
    void AddOther(const PiecesBuff&) override {}
    void Init() override;
    virtual double Add(double hp, double maxHp) const;
    using PiecesBuff::Add;

    double m_HP = 0;
    double m_Add = 0;
};

// Precision: more damage to a monster above three quarters of its health.
class PiecesJZ : public PiecesRD {
public:
    void Init() override;
    double Add(double hp, double maxHp) const override;
    using PiecesBuff::Add;
};

// Machine guns: attack for each other gunner on a fight position.
class PiecesJQ : public PiecesBuff {
public:
    void AddOther(const PiecesBuff&) override {}
    void Init() override;
    float Add() const override;

    float m_Add = 0;
};

// Seconds added to the burns of the type's bullets.
class PiecesPH : public PiecesBuff {
public:
    void AddOther(const PiecesBuff&) override {}
    void Init() override;
    float Add() const override { return m_Add; }

    float m_Add = 0;
};

// Seconds added to the slows and freezes of the type's bullets.
class PiecesBS : public PiecesPH {};

// A chance of two more volleys.
class PiecesPD : public PiecesBuff {
public:
    void AddOther(const PiecesBuff&) override {}
    void Init() override;
    float GetRate() const { return m_Add; }
    float GetHurt() const { return m_Hurt; }

    float m_Add = 0;
    float m_Hurt = 0;
};

// Its presence alone turns single hits into hits on an area.
class PiecesFW : public PiecesBuff {
public:
    void AddOther(const PiecesBuff&) override {}
};

} // namespace spire
