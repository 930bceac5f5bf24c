// Drawing as the game sees it: its quality, loose meshes, and pictures of the screen.
#pragma once

#include "engine/core/Math.h"
#include "engine/io/Bitmap.h"

#include <memory>

namespace spire {

class Material;
class Mesh;
class Overlay;

class Graphics {
public:
    static constexpr int kLowQuality = 2;
    static constexpr int kHighQuality = 5;

    // Levels above `kLowQuality` draw what moves with finer meshes, smooth edges and shadows.
    static void SetQualityLevel(int level);
    static int QualityLevel();

    // Shows the mesh in this frame only, to the cameras that see `layer`.
    static void DrawMesh(std::shared_ptr<Mesh> mesh, const Mat4& world, std::shared_ptr<Material> material, int layer);

    // For the rest of the run, which the overlay must last. Null is none.
    static void SetOverlay(Overlay* overlay);

    // Draws every camera into the window. `Engine::Draw` calls it once there is a context.
    static void DrawFrame();
    // Waits until everything asked for has been drawn.
    static void Finish();
    // Of the last frame drawn.
    static int DrawCalls();

    // Draws the scene as it stands, and gives the game's display without any bars at its sides.
    static Bitmap Capture();

    // The least that any frame costs here, in milliseconds: a clear, one blended textured quad over the whole
    // display, and the wait for it. The median of `repeats`. Needs a context.
    static double FloorMilliseconds(int repeats);
};

} // namespace spire
