// A fragment shader run over the whole target.
#pragma once

#include "engine/render/gpu/DrawState.h"
#include "engine/render/gpu/Program.h"

namespace spire {

class CoverPass {
public:
    // `body` may use `vUv`, must set `oColor`, and reads the textures on the units 0 to 4 as `uInput0` to `uInput4`.
    // A pass that `writesDepth` sets `gl_FragDepth` too, where it is no farther than what the target holds.
    CoverPass(std::string name, std::string_view body, bool writesDepth = false);

    // `parameter` reaches the shader as `uParameter`.
    void Draw(BlendMode blend, Vec4 parameter = {});

private:
    Program m_Program;
    bool m_WritesDepth;
};

} // namespace spire
