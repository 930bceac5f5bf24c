// The game logic's utilities: between the world, the screen and controls; ray casts; short texts.
#pragma once

#include "engine/scene/Camera.h"
#include "engine/scene/Physics.h"

namespace spire {

class Tool {
public:
    // One builder that the game logic shares, so that names built again and again cost no allocation: append, take
    // the text, and clear it before returning.
    static inline std::string StringBuilder;

    // Seconds since 1970, rounded half to even.
    static int64_t GetTimeStamp();

    // On the object and all below it, active or not.
    static void SetLayerWithChild(SceneObject& object, int layer);

    static Vec2 WorldToScreenPoint(Vec3 worldPos, const Camera& worldCamera);
    // In the local space of `uiParent`; (0, 0) for a point that misses its plane.
    static Vec2 ScreenPointToQGUI(const RectTransform& uiParent, Vec2 screenPos, const Camera& uiCamera);
    static Vec2 QGUIToScreenPoint(const Transform& ui, const Camera& uiCamera);
    // Where in `uiParent` a control must stand to cover a point of the world.
    static Vec2 WorldToQGUIPoint(const RectTransform& uiParent, Vec3 worldPos, const Camera& worldCamera,
                                 const Camera& uiCamera);

    // Every collider under the screen point, nearest first.
    static std::vector<RaycastHit> ScreenHitWorldObjs(Vec2 screenPos, const Camera& worldCamera,
                                                      LayerMask mask = Layers::kRaycastDefault);
    static void SortHits(std::vector<RaycastHit>& hits);
    // Whether this frame's touch is over a control. False without a touch.
    static bool IsHitUI();

    // "folder/name.ext" gives "name".
    static std::string GetAssetName(std::string_view path);
    // Rounded half to even to `pointCount` decimals, without trailing zeros.
    static std::string ConvertFloatString(float num, int pointCount);
    // "01:02:03". The hours may take more digits; less than no time reads as none.
    static std::string ConvertHMSTime(int64_t timeSec);
};

} // namespace spire
