// Finds the canvas that all windows are on, and its camera.
#pragma once

#include "engine/ui/canvas/Canvas.h"

namespace spire {

// Both are null while the scene has no such canvas.
class QGUIRoot {
public:
    static Canvas* GlobalCanvas();
    static Camera* UICamera();

private:
    static inline Handle<Canvas> s_GlobalCanvas;
    static inline Handle<Camera> s_UICamera;
};

} // namespace spire
