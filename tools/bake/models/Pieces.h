// Makes one mesh of a node's primitives, without the triangles that would cost time and show nothing.
#pragma once

#include "engine/render/MeshData.h"

namespace spire {

// Those that lie wholly inside another piece.
void DropBuriedTriangles(std::vector<MeshData>& pieces);
// Those that would hardly show in a blurred shadow.
void DropSmallPieces(std::vector<MeshData>& pieces);
// Vertices that no triangle uses are left out.
MeshData JoinPieces(const std::vector<MeshData>& pieces);

} // namespace spire
