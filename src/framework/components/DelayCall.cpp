/*
 * Waits once after Start, then sets the listed objects in order and raises the event last, so its
 * listeners find the switches done.
 */
#include "framework/components/DelayCall.h"

#include "engine/scene/Fields.h"

namespace spire {

const RegisterComponent<DelayCall> s_DelayCall("DelayCall");

void DelayCall::Describe(Fields& fields) {
    fields("delay", m_DelayTime);
    fields.Records("switch", m_Switches);
}

void DelayCall::Switch::Describe(Fields& fields) {
    fields("object", object);
    fields("active", active);
}

Routine DelayCall::CallLater() {
    co_await WaitSeconds(m_DelayTime);
    for (const Switch& each : m_Switches) {
        // An entry without an object is passed over.
        if (each.object)
            each.object->SetActive(each.active);
    }
    m_Handle();
}

} // namespace spire
