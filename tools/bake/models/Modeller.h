// Turns shape elements into triangles: places them, repeats them and scatters them. One serves a whole template.
#pragma once

#include "bake/models/Footprints.h"
#include "bake/models/Shapes.h"
#include "bake/models/Surface.h"
#include "engine/core/Random.h"

namespace spire {

class Modeller {
public:
    // `findCurve` answers in the template's space.
    explicit Modeller(CurveFinder findCurve) : m_FindCurve(std::move(findCurve)) {}

    static bool IsShape(std::string_view elementName);

    // All shapes among the node's children, as one mesh in the node's space.
    MeshData Build(const Element& node, const Mat4& nodeToTemplate, MeshDetail detail);
    // The same for scenery, which has one level of detail and is too large to search for buried triangles.
    MeshData BuildScenery(const Element& node, const Mat4& nodeToTemplate);

private:
    struct Context {
        Mat4 placement{1};
        Surface surface;
        bool claims = false;
    };

    void AddAll(const Element& node, const Mat4& nodeToTemplate, MeshDetail detail);
    void Add(const Element& shape, Context context);
    void AddPlaced(ShapeAttributes& attributes, const Context& context);
    void AddPrimitive(ShapeAttributes& attributes, const Context& context);
    void Scatter(ShapeAttributes& attributes, const Context& context);

    CurveFinder m_FindCurve;
    Footprints m_Footprints;
    Mat4 m_NodeToTemplate{1};
    MeshDetail m_Detail = MeshDetail::Fine;
    // One for each primitive.
    std::vector<MeshData> m_Pieces;
};

} // namespace spire
