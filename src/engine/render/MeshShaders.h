// The built-in shaders for meshes and particles, which `Shader::Find` knows as "Lit" and "Unlit".
#pragma once

#include <string>

namespace spire {

// Takes a mesh's vertices and instances to `uViewProjection`.
extern const std::string kMeshVertexShader;

} // namespace spire
