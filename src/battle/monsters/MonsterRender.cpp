/*
 * Registers two components by name during static initialisation and lists, in their Describe
 * methods, the field names under which their handles are exposed.
 */
#include "battle/monsters/MonsterRender.h"

#include "engine/scene/Fields.h"

namespace spire {
namespace {

const RegisterComponent<EntityAgent> s_EntityAgent("EntityAgent");
const RegisterComponent<ZEB::MonsterRender> s_MonsterRender("MonsterRender");

} // namespace

void EntityAgent::Describe(Fields& fields) {
    fields("agent", Agent);
}

void ZEB::MonsterRender::Describe(Fields& fields) {
    fields("firePoint", m_FirePoint);
    fields("animator", m_Animator);
}

} // namespace spire
