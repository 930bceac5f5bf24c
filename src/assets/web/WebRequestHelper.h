// A one-shot GET whose answer is a text, whatever happens.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace spire {

class WebRequestHelper : public Component {
public:
    using Callback = std::function<void(const std::string&)>;

    // A failure is answered with this, two blanks, the reason, a line break and whatever was received.
    static constexpr std::string_view kErrorMarker = "ZEBERROR";

    // Always answers in a later frame, unless the component is destroyed first.
    void Request(std::string url, Callback call) { StartRoutine(Fetch(std::move(url), std::move(call))); }

private:
    static Routine Fetch(std::string url, Callback call);
};

} // namespace spire
