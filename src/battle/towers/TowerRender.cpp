/*
 * Fills in the parts of a tower's model that its data leaves out, searching the object tree by
 * name. Tower then aims by the head and fires from the muzzles found here.
 */
#include "battle/towers/TowerRender.h"

#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"

namespace spire {
namespace {

const RegisterComponent<TowerRender> s_Render("TowerRender");

constexpr std::string_view kHead = "head";
constexpr std::string_view kMuzzle = "muzzle";
constexpr std::string_view kFlash = "flash";
constexpr std::string_view kLabel = "label";

} // namespace

void TowerRender::FireCtrl::Describe(Fields& fields) {
    fields("fire", m_Fire);
    fields("effects", m_FireEffs);
}

void TowerRender::Describe(Fields& fields) {
    fields("header", m_Header);
    fields.Records("fire", m_FirePoint);
    fields("nameSlot", m_NameSlot);
}

void TowerRender::Awake() {
    SceneObject& root = GetObject();
    root.ForEach([this](SceneObject& object) {
        // The first match wins, and a part already set by the data is kept.
        if (!m_Header && object.Name() == kHead)
            m_Header = &object;
        if (!m_NameSlot && object.Name() == kLabel)
            m_NameSlot = &object;
    });
    // Muzzles given by the data replace the search entirely; searching as well could list them
    // twice.
    if (!m_FirePoint.empty())
        return;
    root.ForEach([this](SceneObject& object) {
        if (object.Name() != kMuzzle)
            return;
        FireCtrl& fire = m_FirePoint.emplace_back();
        fire.m_Fire = &object;
        // A muzzle without a flash still fires, with an empty effect list.
        if (SceneObject* flash = object.Find(kFlash))
            fire.m_FireEffs.emplace_back(flash);
    });
}

} // namespace spire
