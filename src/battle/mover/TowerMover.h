// The finger on the map: picking a tower up, dragging it, and dropping it to move, swap, merge or sell it.
#pragma once

#include "battle/placement/PlacementArea.h"
#include "engine/core/Guard.h"

namespace spire {

class Camera;
class Tower;

// `Back` refuses the drop and the tower returns; `NoTower` finds no tower on the start position.
enum class MoveTowerResult : int32_t { Ok = 0, Back = 1, NoTower = 2 };

class TowerMover {
public:
    // What the touch ray of a pick-up hits (layers 0, 9 and 11), and that of a drag (9 and 11).
    static constexpr uint32_t kPickMask = 2561;
    static constexpr uint32_t kDragMask = 2560;
    // Within this of a position's centre, in the ground plane, a touch is on it.
    static constexpr float kReach = 1;
    // The effects that a merge and the merge candidates show.
    static constexpr const char* kMergeEffect = "born_1";
    static constexpr const char* kCandidateEffect = "choosen_1";

    TowerMover() = default;
    TowerMover(const TowerMover&) = delete;
    TowerMover& operator=(const TowerMover&) = delete;
    ~TowerMover();

    // The running battle's; null without a battle.
    static TowerMover* Current();

    // Ends a touch when the application loses the focus.
    void Init();
    void OnLoadMap();
    // The touch of this frame, in play time only.
    void Update();
    void OnMouseLeftDownEx(Vec2 mousePos);
    void OnMouseLeftHoldMoveEx(Vec2 mousePos);
    void OnMouseLeftUpEx(Vec2 mousePos);
    void OnMouseLeftUp(Vec2 mousePos);
    // On losing the focus, the touch ends where the pointer is.
    void OnFocusChanged(bool focus);
    MoveTowerResult MoveTower(int from, int to);
    void Destroy();

    static Camera* GetCamera() { return m_Camera; }
    Tower* GetHeldTower() const;

    // The tutorial's: towers can be picked up only from this position, and dropped only on that one.
    int m_GuideStartAreaId = PlacementArea::kNoTower;
    int m_GuideEndAreaId = PlacementArea::kNoTower;

    static inline Handle<Camera> m_Camera;

private:
    void ShowCandidates();
    void RemoveCandidates();
    void Sell(PlacementArea& from, Tower& tower);
    void Merge(PlacementArea& from, Tower& moving, Tower& staying);
    void Forget();

    Handle<PlacementArea> m_LastClickPlacementArea;
    Handle<PlacementArea> m_LastNearPlacementArea;
    std::weak_ptr<Tower> m_LastClickTower;
    bool m_bStartClickOnUI = false;
    bool m_Touching = false;
    std::vector<Handle<PlacementArea>> m_PlacementAreas;
    std::vector<Handle<SceneObject>> m_ChooseEffs;
    // Ends with the battle, so that a coin that lands later pays nothing.
    Lifetime m_Alive;
    bool m_Subscribed = false;
};

// Plays the effect at a point and the merge sound there: what every merge shows.
void ShowMergeAt(Vec3 position);

} // namespace spire
