// Takes the colour out of one graphic.
#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace spire {

class UIGray : public Component {
public:
    bool Gray() const { return m_Gray; }
    void SetGray(bool gray);

    void Describe(Fields& fields) override;
    void Start() override { SetGray(m_Gray); }

    Handle<Graphic> m_Graphics;

private:
    bool m_Gray = false;
};

} // namespace spire
