// Sizes its rectangle to the text or the layout group on the same object.
#pragma once

#include "engine/ui/layout/LayoutController.h"

namespace spire {

class FitContent : public LayoutController {
public:
    void Describe(Fields& fields) override;

private:
    void Arrange(RectTransform& rect) override;

    bool m_Width = false, m_Height = false;
    // Beyond it a text wraps and shrinks as usual.
    Vec2 m_MaxSize{1e6f};
};

} // namespace spire
