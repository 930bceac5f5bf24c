// One line of a monster path: a Bézier curve through control points of the stage scene, sampled into nodes.
#pragma once

#include "engine/scene/Transform.h"

#include <memory>
#include <vector>

namespace spire {

// A point of a path. A walker jumps onto a start node instead of walking to it.
struct MoveNode {
    Vec3 m_Pos;
    bool m_Start = false;
};

using MoveNodes = std::vector<std::shared_ptr<MoveNode>>;

// On the first line of each path of a stage map, put there when the map is read. Its nodes are built once and
// shared by every walker on the path.
class BezierDrawLine : public Component {
public:
    // This line's points, then those of its continuations. Built on first use, or anew with `update`.
    const MoveNodes& GetPoints(bool update = false);
    // Builds the nodes anew.
    void Init() { GetPoints(true); }

    // One point of the curve through the world positions of the control points, at `t` from 0 to 1.
    static Vec3 BezierTransform(const std::vector<Handle<Transform>>& points, float t);
    // De Casteljau's evaluation: the curve of degree n - 1 through n points. One point is itself; none is zero.
    static Vec3 MyBezierVector3(std::vector<Vec3> points, float t);

    // Reads the paths of a stage map: "paths/path_N/line_M/point_K" below `config`, each path a chain of lines
    // with `m_ID` N on its first. Returns the first line of each path, in the order of their ids.
    static std::vector<Handle<BezierDrawLine>> ReadPaths(SceneObject& config);

    int m_ID = 0;
    std::vector<Handle<BezierDrawLine>> m_NextLine;
    std::vector<Handle<Transform>> m_WayPoint;
    int m_PointCount = 100;
    MoveNodes m_LinePointList;
    bool m_ShowRender = false;
};

} // namespace spire
