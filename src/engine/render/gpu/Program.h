// A linked pair of GLSL ES 3.00 shaders and its uniforms.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/gpu/GpuObject.h"

#include <string>
#include <vector>

namespace spire {

class Program {
public:
    struct Uniform {
        std::string name;
        int location = -1;
        unsigned type = 0;

        bool IsTexture() const;
        // Takes as many of the four numbers as the uniform has. For a texture the first is its unit.
        void Set(Vec4 value) const;
    };

    // The sources come without version and precision lines. `name` is for errors.
    Program(std::string name, std::string vertex, std::string fragment);

    // Compiles on first use. A program that does not compile logs why, once, and gives false.
    bool Use();

    // These act on the program in use, and skip a uniform that it lacks.
    void Set(std::string_view uniform, float value) const { Set(uniform, Vec4(value, 0, 0, 0)); }
    void Set(std::string_view uniform, Vec2 value) const { Set(uniform, Vec4(value, 0, 0)); }
    void Set(std::string_view uniform, Vec3 value) const { Set(uniform, Vec4(value, 0)); }
    void Set(std::string_view uniform, Color value) const { Set(uniform, value.ToVec4()); }
    void Set(std::string_view uniform, Vec4 value) const;
    void Set(std::string_view uniform, const Mat4& value) const;
    void SetTextureUnit(std::string_view uniform, int unit) const { Set(uniform, static_cast<float>(unit)); }

    const std::vector<Uniform>& Uniforms() const { return m_Uniforms; }

private:
    bool Link();
    bool Attach(unsigned stage, const std::string& source);
    void ListUniforms();
    const Uniform* Find(std::string_view uniform) const;

    std::string m_Name, m_Vertex, m_Fragment;
    GpuObject m_Object{GpuObject::Kind::Program};
    bool m_Linked = false;
    std::vector<Uniform> m_Uniforms;
};

} // namespace spire
