// How 2D drawing takes part in a frame.
#pragma once

namespace spire {

class Camera;

// The target and the viewport are set before each call. Any other GL state may have changed between calls.
class Overlay {
public:
    virtual ~Overlay() = default;

    // Gathers what this camera sees.
    virtual void Begin(Camera& camera) = 0;
    // Draws what has not been drawn yet of everything with at most this sorting order. Orders come rising, and the
    // last is the largest int.
    virtual void DrawUpTo(int sortingOrder) = 0;
    virtual void End() = 0;
};

} // namespace spire
