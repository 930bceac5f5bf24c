// Asks the geolocation service where the player is, once, in the frame after it is added.
#pragma once

#include "engine/io/JsonRecord.h"
#include "engine/scene/Component.h"

#include <functional>

namespace spire {

// Only `None` and `NetError` come of a lookup.
enum class IpState : int32_t { None = -1, NetError = 0, OK = 1, Limited = 2, AllLimit = 3 };

class CheckIp : public Component {
public:
    struct json_country {
        std::string country;
        std::string city;

        SPIRE_JSON_FIELDS(country, city);
    };

    void Start() override;

    // `None` with the reply, or `NetError` with an empty one.
    std::function<void(IpState, const json_country&)> OnWWWCall;
};

} // namespace spire
