#include "engine/core/Handle.h"

#include "engine/core/Log.h"

namespace spire {

Object::Object() {
    if (s_FreeSlots.empty()) {
        s_FreeSlots.push_back(static_cast<uint32_t>(s_Generations.size()));
        s_Generations.push_back(1);
    }
    m_Id = {s_FreeSlots.back(), s_Generations[s_FreeSlots.back()]};
    s_FreeSlots.pop_back();
}

Object::~Object() {
    Retire();
}

void Object::Retire() {
    // A slot whose generations have run out is never handed out again.
    if (IsAlive(m_Id) && ++s_Generations[m_Id.slot] != 0)
        s_FreeSlots.push_back(m_Id.slot);
}

void PanicOnNullHandle() {
    Panic("used a handle that is null or whose object was destroyed");
}

} // namespace spire
