// Buffs that a tower's bullets leave on a monster: a slow, a freeze, or damage over time.
#pragma once

#include "assets/bundles/ABRequest.h"
#include "engine/core/Guard.h"
#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"

#include <map>
#include <memory>
#include <vector>

namespace spire {

class Monster;

enum class BuffType : int32_t { Slow = 1, Freeze = 2, Hurt = 3 };

// One buff that a tower's bullets carry, as the tower table writes it: "type + value + ms + interval ms".
struct BuffData {
    BuffType type = BuffType::Slow;
    int keep_time = 0;
    // Ten-thousandths.
    int value = 0;
    // Milliseconds between two ticks of damage.
    int interval = 0;
};

// A buff on one monster, with its effect.
class Buff {
public:
    Buff(Monster& defender, BuffType type);
    ~Buff();
    Buff(const Buff&) = delete;
    Buff& operator=(const Buff&) = delete;

    // At battle creation and release: the effect pools and their requests.
    static void Init();
    static void Destroy();

    // Shows its effect from the pool of its type, or loads it.
    void LoadEff();
    // Puts its effect back into the pool of its type.
    void UnloadEff();
    void SetPosition(Vec3 position);
    // The damage tick of `Hurt`, on scene time.
    void Update();
    // Whether its time on the battle clock has run out since its last refresh.
    bool IsOver() const;

    // The attack of the tower that put it on.
    double m_Fight = 0;
    Monster* m_Defender;
    BuffType m_Type;
    float m_StartTime = 0;
    float m_KeepTime = 0;
    float m_Value = 0;
    float m_Interval = 0;
    double m_LastTime = 0;
    Handle<SceneObject> m_Eff;
    int m_Id = 0;
    bool m_Valide = false;
    Vec3 m_Position;

    static inline int m_IdAll = 0;

private:
    void OnLoadEff(const ResData& data);
    static const std::vector<std::string>& EffRes();

    static inline bool m_EffResRead = false;
    static inline std::vector<std::string> m_EffRes;
    static inline std::map<BuffType, std::vector<Handle<SceneObject>>> m_BuffEffs;
    static inline std::vector<ABRequestPtr> m_ResIdAll;
    Lifetime m_Alive;
};

} // namespace spire
