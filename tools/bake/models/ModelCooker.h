// Turns the shapes written inside a template's nodes into mesh assets.
#pragma once

#include "bake/Cooker.h"

namespace spire {

// Each node's shapes give way to one mesh, which goes to its <MeshRenderer> or <ParticleSystem>. A node with
// neither gets a <MeshRenderer>. Nodes with the same shapes share a mesh, and so a draw call.
void CookModels(Element& root, BundleBuilder& bundle);

} // namespace spire
