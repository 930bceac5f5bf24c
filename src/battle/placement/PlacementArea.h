// The build positions that a stage map carries: where towers fight, where bought towers wait, and where they are sold.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <array>
#include <climits>

namespace spire {

class Animator;

// One build position, placed on the map by its template.
class PlacementArea : public Component {
public:
    enum class PlacementType : int32_t { FightArea = 0, IdleArea = 1, BackArea = 2 };
    // The tower id of a position that holds no tower, and of no tower at all.
    static constexpr int kNoTower = INT_MIN;

    void Describe(Fields& fields) override;

    Vec3 Position() const;
    // The direction that towers standing here face.
    Vec3 Forward() const;
    Quat Rotation() const;
    bool HoldsTower() const { return m_TowerId != kNoTower; }

    // Unique on the map.
    int ID = 0;
    PlacementType m_PlacementType = PlacementType::IdleArea;
    int m_TowerId = kNoTower;
    // Shown on a free usable fight position; on an idle position it carries the tint.
    Handle<SceneObject> m_WaitTowerEff;
    // Shown on an unusable idle position; on a fight position it carries the tint.
    Handle<SceneObject> m_LockTowerEff;
    // Shown on a fight position while it is not usable, so that it does not look like a free one.
    Handle<SceneObject> m_PadlockEff;
    bool m_Active = true;
};

constexpr auto EnumNames(PlacementArea::PlacementType) {
    return std::array{"fight", "idle", "back"};
}

// Every position of one map, and the tints of usable and unusable ones. A map that names its positions
// "all_config/areas/area_ID" needs none of these components: the battle adds them.
class PlacementAreaList : public Component {
public:
    void Describe(Fields& fields) override;
    // Gathers the positions below it when the template names none.
    void Awake() override;

    std::vector<Handle<PlacementArea>> Areas;
    Color m_Active_Color{1, 1, 1, 1};
    // The theme's slate.
    Color m_Inactive_Color{0.35f, 0.39f, 0.56f, 1};
};

// The hatch of the back area, which opens while a tower is dragged near it.
class BackAreaEff : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;

    // "open" or "close"; asking for the current one again does nothing.
    void PlayBackAnimation(const std::string& ani);
    const std::string& CurrentAnimation() const { return m_BackAni; }

    std::vector<Handle<Animator>> m_BackAnimator;
    std::string m_BackAni = "close";
    float m_OpenDelayEff = 1;
    float m_CloseDelayEff = 0.3f;
    // Shown while the hatch is open.
    Handle<SceneObject> m_Eff;

private:
    Routine ShowEffAfter(float seconds);
};

} // namespace spire
