/*
 * Turns a layer's name or number into its index.
 */
#include "engine/scene/Layers.h"

#include "engine/core/Strings.h"

namespace spire {

std::optional<int> Layers::FromName(std::string_view name) {
    if (name == "Default")
        return kDefault;
    if (name == "IgnoreRaycast")
        return kIgnoreRaycast;
    if (name == "UI")
        return kUI;
    const auto number = ParseNumber<int>(name);
    // An empty optional compares as less than 0, so text that is no number fails too.
    return number >= 0 && number < kCount ? number : std::nullopt;
}

} // namespace spire
