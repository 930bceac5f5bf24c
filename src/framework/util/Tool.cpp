/*
 * Stateless helpers for layers, coordinates, ray hits and texts. The coordinate functions build on
 * each other: a world point goes to the screen through the world camera, and from there onto a UI
 * rectangle through the UI camera.
 */
#include "framework/util/Tool.h"

#include "engine/core/Format.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/platform/MonoTool.h"

#include <algorithm>

namespace spire {

int64_t Tool::GetTimeStamp() {
    return MonoTool::GetTimeStamp();
}

void Tool::SetLayerWithChild(SceneObject& object, int layer) {
    object.ForEach([layer](SceneObject& each) { each.SetLayer(layer); });
}

Vec2 Tool::WorldToScreenPoint(Vec3 worldPos, const Camera& worldCamera) {
    return Vec2(worldCamera.WorldToScreenPoint(worldPos));
}

Vec2 Tool::ScreenPointToQGUI(const RectTransform& uiParent, Vec2 screenPos, const Camera& uiCamera) {
    // A ray that misses gives (0, 0), which the caller cannot tell from a hit at that point.
    return uiParent.Intersect(uiCamera.ScreenPointToRay(screenPos)).value_or(Vec2(0));
}

Vec2 Tool::QGUIToScreenPoint(const Transform& ui, const Camera& uiCamera) {
    return WorldToScreenPoint(ui.Position(), uiCamera);
}

Vec2 Tool::WorldToQGUIPoint(const RectTransform& uiParent, Vec3 worldPos, const Camera& worldCamera,
                            const Camera& uiCamera) {
    // The two cameras must not be swapped: the first one projects the point, the second casts the
    // ray back into the UI.
    return ScreenPointToQGUI(uiParent, WorldToScreenPoint(worldPos, worldCamera), uiCamera);
}

std::vector<RaycastHit> Tool::ScreenHitWorldObjs(Vec2 screenPos, const Camera& worldCamera, LayerMask mask) {
    auto hits = Physics::RaycastAll(worldCamera.ScreenPointToRay(screenPos), std::numeric_limits<float>::max(), mask);
    SortHits(hits);
    return hits;
}

void Tool::SortHits(std::vector<RaycastHit>& hits) {
    // Nearest first. The sort is not stable, so hits at equal distance come in no fixed order.
    std::ranges::sort(hits, {}, &RaycastHit::distance);
}

bool Tool::IsHitUI() {
    return EventSystem::GetInstance().IsPointerOverUI();
}

std::string Tool::GetAssetName(std::string_view path) {
    // Without a separator the search gives `npos`, and adding 1 wraps to 0, so the whole path is
    // the file name.
    const std::string_view file = path.substr(path.find_last_of("/\\") + 1);
    // Only the last extension goes: "a/b.tar.gz" gives "b.tar". A name without a dot is kept
    // whole.
    return std::string(file.substr(0, file.rfind('.')));
}

std::string Tool::ConvertFloatString(float num, int pointCount) {
    for (int i = 0; i < pointCount; ++i)
        num *= 10;
    // Halves go to the even neighbour: with two places 0.125 becomes 12.5, then 12, and ends as
    // 0.12. A `pointCount` of 0 or less rounds to a whole number.
    num = static_cast<float>(RoundHalfEven(num));
    for (int i = 0; i < pointCount; ++i)
        num /= 10;
    return ToText(num);
}

std::string Tool::ConvertHMSTime(int64_t timeSec) {
    const auto padded = [](int64_t value) { return (value < 10 ? "0" : "") + ToText(value); };
    // A countdown that has run past its end shows 00:00:00.
    timeSec = std::max<int64_t>(timeSec, 0);
    // Hours are not wrapped into days: 3725 gives 01:02:05 and 360000 gives 100:00:00.
    return Format("{0}:{1}:{2}", padded(timeSec / 3600), padded(timeSec / 60 % 60), padded(timeSec % 60));
}

} // namespace spire
