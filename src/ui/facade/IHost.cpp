#include "ui/facade/IHost.h"

#include "engine/core/Log.h"

namespace spire {

IHost& IHost::Get() {
    if (!s_Host)
        Panic("the host component is not there");
    return *s_Host;
}

} // namespace spire
