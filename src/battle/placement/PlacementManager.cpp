#include "battle/placement/PlacementManager.h"

#include "battle/driver/BattleManager.h"
#include "config/GlobalSetting.h"
#include "engine/core/Strings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Scene.h"
#include "framework/save/SaveManager.h"

namespace spire {
namespace {

using Type = PlacementArea::PlacementType;

// The surface that the mover's touch ray hits.
constexpr Vec3 kColliderSize{2.5f, 0.5f, 2.5f};
// What a tinted material is called, so that it is copied only once.
constexpr std::string_view kOwnMaterial = "zeb_new";

// Where a map keeps its positions, each called "area_" and its id, with its marks below "marks".
constexpr std::string_view kAreasPath = "all_config/areas";
constexpr std::string_view kAreaPrefix = "area_";
constexpr std::string_view kWaitMark = "marks/wait";
constexpr std::string_view kLockMark = "marks/lock";
constexpr std::string_view kPadlock = "marks/padlock";
constexpr std::string_view kHatch = "marks/hatch";
// The ids of a map: idle positions below the back area, fight positions above it.
constexpr int kBackAreaId = 15;

bool IsElite() {
    return BattleManager::GetBattleType() == BattleType::Elite;
}

save_all* Save() {
    return SaveManager::GetInstance().GetSaveData().get();
}

} // namespace

PlacementManager* PlacementManager::Current() {
    IBattle* battle = BattleManager::GetBattle();
    return battle ? battle->GetPlacementManager() : nullptr;
}

void PlacementManager::OnCreate() {
    m_IdleArea.clear();
    m_FightArea.clear();
}

PlacementAreaList* PlacementManager::MarkPositions() {
    SceneObject* holder = Scene::Find(kAreasPath);
    if (!holder)
        return nullptr;
    for (const auto& child : holder->Children()) {
        const std::string_view name = child->Name();
        const std::optional<int> id =
            name.starts_with(kAreaPrefix) ? ParseNumber<int>(name.substr(kAreaPrefix.size())) : std::nullopt;
        if (!id || child->GetComponent<PlacementArea>())
            continue;
        auto& area = child->AddComponent<PlacementArea>();
        area.ID = *id;
        area.m_PlacementType = *id == kBackAreaId  ? Type::BackArea
                               : *id > kBackAreaId ? Type::FightArea
                                                   : Type::IdleArea;
        // A fight position waits for a stage to open it.
        area.m_Active = area.m_PlacementType != Type::FightArea;
        area.m_WaitTowerEff = child->Find(kWaitMark);
        area.m_LockTowerEff = child->Find(kLockMark);
        area.m_PadlockEff = child->Find(kPadlock);
        if (SceneObject* hatch = child->Find(kHatch); hatch && !hatch->GetComponent<BackAreaEff>())
            hatch->AddComponent<BackAreaEff>();
    }
    return &holder->AddComponent<PlacementAreaList>();
}

void PlacementManager::OnLoadMap() {
    if (const t_globalBean* row = Global::kBaseIdleAreas.FindRow())
        m_DefaultIdleCount = row->t_int;
    m_Areas = Scene::FindComponent<PlacementAreaList>();
    // A map names its positions; the first reading makes them.
    if (!m_Areas)
        m_Areas = MarkPositions();
    m_IdleArea.clear();
    m_FightArea.clear();
    if (!m_Areas)
        return;
    std::erase_if(m_Areas->Areas, [](const Handle<PlacementArea>& area) { return !area; });
    for (PlacementArea* area : m_Areas->Areas) {
        area->m_TowerId = PlacementArea::kNoTower;
        area->GetObject().GetOrAddComponent<BoxCollider>().m_Size = kColliderSize;
        switch (area->m_PlacementType) {
        case Type::FightArea:
            m_FightArea.emplace_back(area);
            UpdateAreaState(area);
            break;
        case Type::IdleArea:
            m_IdleArea.emplace_back(area);
            UpdateAreaState(area);
            break;
        case Type::BackArea:
            m_BackArea = area;
            area->m_Active = true;
            m_BackEff = area->GetObject().GetComponentInChildren<BackAreaEff>(true);
            break;
        }
    }
}

void PlacementManager::UpdateAreaState(PlacementArea* area) {
    if (!area || area->m_PlacementType == Type::BackArea)
        return;
    const save_all* save = Save();
    if (area->m_PlacementType == Type::IdleArea) {
        // Idle positions become usable in the order of their ids.
        const int rank = m_IdleArea.empty() || !m_IdleArea.front() ? 1 : area->ID - m_IdleArea.front()->ID + 1;
        const int researched = save ? save->m_TowerResearch.m_IdleAreaCount : 0;
        area->m_Active = IsElite() || researched + m_DefaultIdleCount >= rank;
        if (area->m_LockTowerEff)
            area->m_LockTowerEff->SetActive(!area->m_Active);
        Tint(area->m_WaitTowerEff, area->m_Active);
        return;
    }
    // Only the presence of the key counts: a fight position once unlocked stays so. An elite map opens all of them
    // for its own battle alone, and the map's positions outlive it, so a normal battle reads them anew.
    area->m_Active = IsElite() || (save && save->m_AreaUnlock.m_AreaUnlockId.contains(area->ID));
    if (area->m_WaitTowerEff)
        area->m_WaitTowerEff->SetActive(area->m_Active && area->m_TowerId < 0);
    if (area->m_PadlockEff)
        area->m_PadlockEff->SetActive(!area->m_Active);
    Tint(area->m_LockTowerEff, area->m_Active);
}

void PlacementManager::OpenFightArea(PlacementArea* area) {
    if (!area || area->m_PlacementType != Type::FightArea)
        return;
    if (save_all* save = Save())
        save->m_AreaUnlock.m_AreaUnlockId[area->ID] = true;
    UpdateAreaState(area);
}

void PlacementManager::Tint(SceneObject* mark, bool usable) const {
    if (!mark || !m_Areas)
        return;
    const Color color = usable ? m_Areas->m_Active_Color : m_Areas->m_Inactive_Color;
    for (Renderer* renderer : mark->GetComponentsInChildren<Renderer>(true)) {
        // Copies of its own, so that the tint leaves the material that other positions share alone.
        for (const std::shared_ptr<Material>& material : renderer->OwnMaterials()) {
            material->SetName(std::string(kOwnMaterial));
            material->SetColor(color);
        }
    }
}

const PlacementManager::Areas* PlacementManager::GetPlacementAreas(Type type) const {
    switch (type) {
    case Type::IdleArea:
        return &m_IdleArea;
    case Type::FightArea:
        return &m_FightArea;
    case Type::BackArea:
        break;
    }
    return nullptr;
}

PlacementArea* PlacementManager::GetPlacementArea(int id) const {
    if (!m_Areas)
        return nullptr;
    for (PlacementArea* area : m_Areas->Areas) {
        if (area && area->ID == id)
            return area;
    }
    return nullptr;
}

PlacementManager::Areas PlacementManager::GetAllAreas() const {
    Areas areas;
    if (m_Areas) {
        for (const Handle<PlacementArea>& area : m_Areas->Areas) {
            if (area)
                areas.push_back(area);
        }
    }
    return areas;
}

int PlacementManager::GetIdleAreaCount() {
    const save_all* save = Save();
    const PlacementManager* manager = Current();
    return (save ? save->m_TowerResearch.m_IdleAreaCount : 0) +
           (manager ? manager->m_DefaultIdleCount : PlacementManager().m_DefaultIdleCount);
}

void PlacementManager::PlayBackAnimation(const std::string& ani) {
    if (m_BackEff)
        m_BackEff->PlayBackAnimation(ani);
}

} // namespace spire
