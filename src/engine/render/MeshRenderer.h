// Draws a mesh where its object stands.
#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace spire {

class MeshRenderer : public Renderer {
public:
    // The meshes of this object and of the active ones below it as they stand now, as one mesh in its space.
    std::shared_ptr<Mesh> BakePose() const;

    void Submit(DrawList& list) override;
    void Describe(Fields& fields) override;

    std::shared_ptr<Mesh> m_Mesh;
    // Scenery is drawn once, with fine shadows, and kept. Any change to it costs many frames' worth of drawing.
    bool m_IsScenery = false;
    bool m_CastsShadow = true;
};

} // namespace spire
