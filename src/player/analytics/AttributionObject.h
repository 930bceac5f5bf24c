// Starts the analytics. It belongs on an object that exists from launch.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace spire {

class AttributionObject : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;

    // The developer key, which a build sets in the launch scene.
    std::string m_DevKey;
};

} // namespace spire
