/*
 * Hands the key from the scene and the name of its own object to `AttributionMgr::init` at
 * `Start`; events tracked before then are dropped.
 */
#include "player/analytics/AttributionObject.h"

#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "player/analytics/AttributionMgr.h"

namespace spire {

const RegisterComponent<AttributionObject> s_AttributionObject("AttributionObject");

void AttributionObject::Describe(Fields& fields) {
    fields("devKey", m_DevKey);
}

void AttributionObject::Start() {
    AttributionMgr::init(m_DevKey, GetObject().Name());
}

} // namespace spire
