/*
 * Gives the base its fallbacks: animation and position calls are ignored, while changing
 * visibility throws.
 */
#include "battle/monsters/Entity.h"

#include "engine/core/Result.h"

namespace spire {

void Entity::PlayAnimation(const std::string&, float) {}

void Entity::SetPosition(Vec3) {}

void Entity::SetVisiable(bool) {
    throw Failure("Entity::SetVisiable is not implemented by this kind of entity");
}

} // namespace spire
