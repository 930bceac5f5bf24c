/*
 * Compiles and links a pair of shaders on first use, then sets uniforms by name through a list
 * read back from the linked program. Use comes before Set, because linking fills that list and
 * GL's uniform calls act on the program in use. In a new run the object no longer exists, so the
 * next Use links again and lists the uniforms afresh.
 */
#include "engine/render/gpu/Program.h"

#include "engine/core/Log.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>

namespace spire {

bool Program::Uniform::IsTexture() const {
    return type == GL_SAMPLER_2D;
}

void Program::Uniform::Set(Vec4 value) const {
    switch (type) {
    case GL_FLOAT:
        return glUniform1f(location, value.x);
    case GL_FLOAT_VEC2:
        return glUniform2fv(location, 1, &value.x);
    case GL_FLOAT_VEC3:
        return glUniform3fv(location, 1, &value.x);
    case GL_FLOAT_VEC4:
        return glUniform4fv(location, 1, &value.x);
    default:
        // Samplers and integers land here: unit 1 arrives as 1.0 and goes out as the integer that
        // GL demands for a sampler.
        return glUniform1i(location, static_cast<int>(value.x));
    }
}

Program::Program(std::string name, std::string vertex, std::string fragment)
    : m_Name(std::move(name)), m_Vertex(std::move(vertex)), m_Fragment(std::move(fragment)) {}

bool Program::Use() {
    if (!m_Object.Exists())
        m_Linked = Link();
    if (m_Linked)
        glUseProgram(m_Object.Name());
    return m_Linked;
}

void Program::Set(std::string_view uniform, Vec4 value) const {
    if (const Uniform* found = Find(uniform))
        found->Set(value);
}

void Program::Set(std::string_view uniform, const Mat4& value) const {
    // Both glm and GL keep matrices column by column, so nothing is transposed.
    if (const Uniform* found = Find(uniform))
        glUniformMatrix4fv(found->location, 1, GL_FALSE, &value[0].x);
}

bool Program::Link() {
    // Name makes the object before anything compiles, so Exists holds even after a failure and Use
    // does not try and log again in the same run.
    const GLuint program = m_Object.Name();
    if (!Attach(GL_VERTEX_SHADER, m_Vertex) || !Attach(GL_FRAGMENT_SHADER, m_Fragment))
        return false;
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 1024> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        Log::Error("The shader {0} does not link: {1}", m_Name, reason.data());
        return false;
    }
    ListUniforms();
    return true;
}

bool Program::Attach(unsigned stage, const std::string& source) {
    // The version line has to open the source, so it goes in front; GL joins the parts as
    // null-terminated strings.
    const std::array parts{"#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n", source.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, parts.size(), parts.data(), nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) {
        glAttachShader(m_Object.Name(), shader);
    } else {
        std::array<char, 1024> reason{};
        glGetShaderInfoLog(shader, reason.size(), nullptr, reason.data());
        Log::Error("The shader {0} does not compile: {1}", m_Name, reason.data());
    }
    // An attached shader lives on until its program lets go of it; one that failed goes at once.
    glDeleteShader(shader);
    return compiled;
}

void Program::ListUniforms() {
    const GLuint program = m_Object.Name();
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    m_Uniforms.clear();
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 128> name{};
        GLint size = 0;
        GLenum type = 0;
        // Lists only active uniforms: one that the shaders declare but don't need may be absent,
        // and Set then skips it.
        glGetActiveUniform(program, i, name.size(), nullptr, &size, &type, name.data());
        m_Uniforms.push_back({name.data(), glGetUniformLocation(program, name.data()), type});
    }
}

const Program::Uniform* Program::Find(std::string_view uniform) const {
    const auto found = std::ranges::find(m_Uniforms, uniform, &Uniform::name);
    return found == m_Uniforms.end() ? nullptr : &*found;
}

} // namespace spire
