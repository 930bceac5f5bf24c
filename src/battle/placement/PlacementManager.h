// The build positions of the running battle's map, and which of them are usable.
#pragma once

#include "battle/placement/PlacementArea.h"

namespace spire {

class PlacementManager {
public:
    using Areas = std::vector<Handle<PlacementArea>>;

    // The running battle's; null without a battle.
    static PlacementManager* Current();

    void OnCreate();
    // Reads the map's positions, empties them and marks them. Again at every stage restart.
    void OnLoadMap();
    void OnRelease() {}
    // Recomputes whether one position is usable, its marks and its tint. Null and the back area are ignored.
    void UpdateAreaState(PlacementArea* area);
    // Opens a fight position for good: the save's unlock map holds it from now on, as when a stage opens it.
    void OpenFightArea(PlacementArea* area);

    // The idle or the fight positions, in the map's order; null for the back area.
    const Areas* GetPlacementAreas(PlacementArea::PlacementType type) const;
    // The first position with that id, or null.
    PlacementArea* GetPlacementArea(int id) const;
    PlacementArea* GetBackArea() const { return m_BackArea; }
    PlacementAreaList* GetPlacementAreaList() const { return m_Areas; }
    // Every position of the map, empty entries left out; empty before the map is ready.
    Areas GetAllAreas() const;
    int GetDefaultIdleCount() const { return m_DefaultIdleCount; }
    // Usable idle positions: those researched and those that come without research.
    static int GetIdleAreaCount();
    // "open" or "close" to the back area's hatch, when there is one.
    void PlayBackAnimation(const std::string& ani);

    Handle<PlacementAreaList> m_Areas;
    Areas m_IdleArea;
    Areas m_FightArea;
    Handle<PlacementArea> m_BackArea;
    int m_DefaultIdleCount = 7;
    Handle<BackAreaEff> m_BackEff;

private:
    // Puts the components on a map's positions, found by their names, and gives back their list.
    static PlacementAreaList* MarkPositions();
    void Tint(SceneObject* mark, bool usable) const;
};

} // namespace spire
