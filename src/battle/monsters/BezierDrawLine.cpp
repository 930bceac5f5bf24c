/*
 * Turns the control points of a stage map into the nodes that monsters walk. ReadPaths finds the
 * lines by name and number, chains them and hands out the first line of each path. The nodes are
 * sampled later, on the first GetPoints, which gathers the whole chain into that first line.
 * Callers get a reference to the component's own list, so a rebuild changes what they read.
 */
#include "battle/monsters/BezierDrawLine.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace spire {
namespace {

const RegisterComponent<BezierDrawLine> s_BezierDrawLine("BezierDrawLine");

// The number after a name's last "_", such as 3 of "path_3"; none for another name.
std::optional<int> NumberOf(const std::string& name, std::string_view stem) {
    if (!name.starts_with(stem))
        return std::nullopt;
    return ParseNumber<int>(std::string_view(name).substr(stem.size()));
}

// Children named stem and a number, by that number.
std::vector<std::pair<int, SceneObject*>> Numbered(SceneObject& parent, std::string_view stem) {
    std::vector<std::pair<int, SceneObject*>> found;
    for (const auto& child : parent.Children()) {
        if (const std::optional<int> number = NumberOf(child->Name(), stem))
            found.emplace_back(*number, child.get());
    }
    // By number and not by name or scene order: "point_10" comes after "point_2".
    std::ranges::sort(found, {}, &std::pair<int, SceneObject*>::first);
    return found;
}

} // namespace

const MoveNodes& BezierDrawLine::GetPoints(bool update) {
    if (!m_LinePointList.empty() && !update)
        return m_LinePointList;
    MoveNodes nodes;
    nodes.reserve(m_PointCount);
    // With 100 points t runs from 0 in steps of 0.01 up to 0.99; 1 itself is not sampled.
    for (int i = 0; i < m_PointCount; ++i)
        nodes.push_back(std::make_shared<MoveNode>(
            MoveNode{BezierTransform(m_WayPoint, static_cast<float>(i) / static_cast<float>(m_PointCount))}));
    if (!nodes.empty())
        nodes.front()->m_Start = true;
    for (const Handle<BezierDrawLine>& next : m_NextLine) {
        // A line linked to itself would recurse without end. The continuation's nodes are shared,
        // not copied, and its first one keeps m_Start, so a walker jumps onto each line of the
        // chain.
        if (next && next.Get() != this) {
            const MoveNodes& more = next->GetPoints(update);
            nodes.insert(nodes.end(), more.begin(), more.end());
        }
    }
    m_LinePointList = std::move(nodes);
    return m_LinePointList;
}

Vec3 BezierDrawLine::BezierTransform(const std::vector<Handle<Transform>>& points, float t) {
    std::vector<Vec3> positions;
    positions.reserve(points.size());
    for (const Handle<Transform>& point : points) {
        // A control point that is gone is left out, and the curve is formed from the rest.
        if (point)
            positions.push_back(point->Position());
    }
    return MyBezierVector3(std::move(positions), t);
}

Vec3 BezierDrawLine::MyBezierVector3(std::vector<Vec3> points, float t) {
    if (points.empty())
        return {};
    for (size_t count = points.size(); count > 1; --count) {
        // Each pass can overwrite in place, as points[i + 1] still has its old value when
        // points[i] is formed. For 0, 4, 4 at t = 0.5 the passes give 2, 4 and then 3.
        for (size_t i = 0; i + 1 < count; ++i)
            points[i] = (1 - t) * points[i] + t * points[i + 1];
    }
    return points.front();
}

std::vector<Handle<BezierDrawLine>> BezierDrawLine::ReadPaths(SceneObject& config) {
    std::vector<Handle<BezierDrawLine>> paths;
    SceneObject* holder = config.Find("paths");
    if (!holder)
        return paths;
    for (const auto& [id, path] : Numbered(*holder, "path_")) {
        std::vector<BezierDrawLine*> lines;
        for (const auto& [number, line] : Numbered(*path, "line_")) {
            BezierDrawLine& drawn = line->GetOrAddComponent<BezierDrawLine>();
            drawn.m_ID = id;
            // GetOrAddComponent can return a component from an earlier reading. Its points, links
            // and nodes are dropped, or the points would pile up and the old nodes would be served
            // again.
            drawn.m_WayPoint.clear();
            for (const auto& [index, point] : Numbered(*line, "point_"))
                drawn.m_WayPoint.emplace_back(&point->GetTransform());
            drawn.m_NextLine.clear();
            drawn.m_LinePointList.clear();
            lines.push_back(&drawn);
        }
        if (lines.empty()) {
            Log::Error("{0} has no lines", path->Path());
            continue;
        }
        // Each line continues into the next, so the first one holds the whole path.
        for (size_t i = 0; i + 1 < lines.size(); ++i)
            lines[i]->m_NextLine = {lines[i + 1]};
        paths.emplace_back(lines.front());
    }
    return paths;
}

} // namespace spire
