/*
 * Fills the map's build positions and the back area's hatch from their templates, and completes
 * what a template leaves out when the component awakes. The hatch keeps its latest request in
 * m_BackAni, which both filters repeated requests and decides, after a delay, whether the glow
 * shows.
 */
#include "battle/placement/PlacementArea.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace spire {
namespace {

const RegisterComponent<PlacementArea> s_Area("PlacementArea");
const RegisterComponent<PlacementAreaList> s_List("PlacementAreaList");
const RegisterComponent<BackAreaEff> s_Back("BackAreaEff");

// The glow of an open hatch, when the template names none.
constexpr std::string_view kEff = "eff";

} // namespace

// m_TowerId is not a template field: it starts as kNoTower and changes only at run time.
void PlacementArea::Describe(Fields& fields) {
    fields("id", ID);
    fields("type", m_PlacementType);
    fields("wait", m_WaitTowerEff);
    fields("lock", m_LockTowerEff);
    fields("padlock", m_PadlockEff);
    fields("active", m_Active);
}

Vec3 PlacementArea::Position() const {
    return GetTransform().Position();
}

Vec3 PlacementArea::Forward() const {
    return GetTransform().Forward();
}

Quat PlacementArea::Rotation() const {
    return GetTransform().Rotation();
}

void PlacementAreaList::Describe(Fields& fields) {
    fields("areas", Areas);
    fields("activeColor", m_Active_Color);
    fields("inactiveColor", m_Inactive_Color);
}

void PlacementAreaList::Awake() {
    // A list named by the template is kept as it is; nothing found below is added to it.
    if (!Areas.empty())
        return;
    for (PlacementArea* area : GetObject().GetComponentsInChildren<PlacementArea>(true))
        Areas.emplace_back(area);
}

void BackAreaEff::Describe(Fields& fields) {
    fields("openDelay", m_OpenDelayEff);
    fields("closeDelay", m_CloseDelayEff);
    fields("eff", m_Eff);
}

void BackAreaEff::Awake() {
    for (Animator* animator : GetObject().GetComponentsInChildren<Animator>(true))
        m_BackAnimator.emplace_back(animator);
    if (!m_Eff)
        m_Eff = GetObject().Find(kEff);
    // Matches the initial m_BackAni of "close", for which no request would hide the glow.
    if (m_Eff)
        m_Eff->SetActive(false);
}

void BackAreaEff::PlayBackAnimation(const std::string& ani) {
    if (ani == m_BackAni)
        return;
    m_BackAni = ani;
    for (Animator* animator : m_BackAnimator) {
        if (animator)
            animator->Play(ani);
    }
    // The request that stands when the delay is over decides whether the glow shows.
    const float delay = ani == "close" ? m_CloseDelayEff : m_OpenDelayEff;
    // An earlier routine is not stopped here. With the default delays, a close 0.2 seconds after
    // an open hides the glow at 0.5, and the open's routine, due at 1, finds "close" and leaves it
    // hidden.
    StartRoutine(ShowEffAfter(delay));
}

Routine BackAreaEff::ShowEffAfter(float seconds) {
    co_await WaitSeconds(seconds);
    if (m_Eff)
        m_Eff->SetActive(m_BackAni == "open");
}

} // namespace spire
