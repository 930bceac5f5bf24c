/*
 * Walks a template's tree from the root down, carrying the matrix from each node's space to the
 * template's. Where a node holds shapes, the modeller builds them, the encoded mesh goes into the
 * bundle under a numbered name, and the node's renderer is pointed at that name before the shapes
 * are erased. Curves that shapes follow are looked up by path in the same tree while the walk goes
 * on.
 */
#include "bake/models/ModelCooker.h"

#include "bake/models/Modeller.h"
#include "engine/scene/Fields.h"

#include <algorithm>

namespace spire {
namespace {

// Any element but a node, a rect for instance, counts as unmoved.
Mat4 PlacementOf(const Element& node) {
    if (node.name != "node")
        return Mat4(1);
    return ComposeMatrix(ReadAttribute(node, "pos", Vec3()), FromEuler(ReadAttribute(node, "rot", Vec3())),
                         ReadAttribute(node, "scale", Vec3(1)));
}

// Every node at or below `node` whose children are nodes without nodes of their own is a line of control points.
void CollectLines(const Element& node, const Mat4& toTemplate, Curve& curve) {
    std::vector<Vec3> line;
    for (const Element& child : node.children) {
        if (child.name == "node" && child.FindChild("node"))
            CollectLines(child, toTemplate * PlacementOf(child), curve);
        else if (child.name == "node")
            line.push_back(TransformPoint(toTemplate * PlacementOf(child), {}));
    }
    // A single point makes no line. Leaf nodes beside groups form a line of their own, which comes
    // after the lines of those groups.
    if (line.size() >= 2)
        curve.push_back(std::move(line));
}

// Each part of the path picks the first child of that name. The root's own placement is left out,
// as it is in CookModels, so curves and meshes share one space.
Curve FindCurve(const Element& root, std::string_view path) {
    const Element* node = &root;
    Mat4 toTemplate(1);
    for (const std::string_view name : Split(path, '/')) {
        const auto child = std::ranges::find(node->children, name, [](const Element& e) { return e.Get("name", ""); });
        if (child == node->children.end())
            return {};
        node = &*child;
        toTemplate *= PlacementOf(*node);
    }
    Curve curve;
    CollectLines(*node, toTemplate, curve);
    return curve;
}

bool IsShape(const Element& element) {
    return Modeller::IsShape(element.name);
}

// May add a child, so references to the node's children taken before the call may no longer hold.
Element& RendererOf(Element& node) {
    const auto found = std::ranges::find_if(node.children, [](const Element& child) {
        return child.name == "MeshRenderer" || child.name == "ParticleSystem";
    });
    return found != node.children.end()
               ? *found
               : node.children.emplace_back(Element{.name = "MeshRenderer", .where = node.where});
}

class ModelCooker {
public:
    // The finder keeps a reference to the root, which must outlive the cooker.
    ModelCooker(const Element& root, BundleBuilder& bundle)
        : m_Name(bundle.NameOf(root)),
          m_Bundle(bundle),
          m_Modeller([&root](std::string_view path) { return FindCurve(root, path); }) {}

    void Cook(Element& node, const Mat4& toTemplate) {
        if (std::ranges::any_of(node.children, IsShape)) {
            Element& renderer = RendererOf(node);
            // The shapes are read here, so this has to come before they are erased. Erasing may
            // also shift the renderer among the children, so the reference is not used after that.
            renderer.Set("mesh",
                         "@:" + AddMesh(node, Build(node, toTemplate, ReadAttribute(renderer, "scenery", false))));
            std::erase_if(node.children, IsShape);
        }
        for (Element& child : node.children) {
            if (child.name == "node" || child.name == "rect")
                Cook(child, toTemplate * PlacementOf(child));
        }
    }

private:
    std::vector<MeshData> Build(const Element& node, const Mat4& toTemplate, bool isScenery) {
        // Scenery gets a single level, other models one for each entry of kMeshDetails.
        if (isScenery)
            return {m_Modeller.BuildScenery(node, toTemplate)};
        std::vector<MeshData> levels;
        for (const MeshDetail detail : kMeshDetails)
            levels.push_back(m_Modeller.Build(node, toTemplate, detail));
        return levels;
    }

    const std::string& AddMesh(const Element& node, const std::vector<MeshData>& levels) {
        // The encoded bytes are the key, so equal meshes find the first one's name. The number is
        // the count of distinct meshes so far: two equal nodes both get "_0", and the next
        // different one "_1".
        const auto [entry, isNew] =
            m_Meshes.try_emplace(MeshData::Encode(levels), Format("{0}_{1}", m_Name, m_Meshes.size()));
        if (isNew)
            m_Bundle.Add(node, entry->second, Mesh::kKind, entry->first);
        // The reference stays valid as more meshes come in, since a map does not move its entries.
        return entry->second;
    }

    std::string m_Name;
    BundleBuilder& m_Bundle;
    Modeller m_Modeller;
    // From its bytes to its name.
    std::map<std::string, std::string> m_Meshes;
};

} // namespace

void CookModels(Element& root, BundleBuilder& bundle) {
    ModelCooker(root, bundle).Cook(root, Mat4(1));
}

} // namespace spire
