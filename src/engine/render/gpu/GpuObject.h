// Owns one OpenGL object, made on first use so that runs which draw nothing need no context.
#pragma once

namespace spire {

class GpuObject {
public:
    enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Program };

    explicit GpuObject(Kind kind) : m_Kind(kind) {}
    GpuObject(const GpuObject&) = delete;
    GpuObject& operator=(const GpuObject&) = delete;
    ~GpuObject() { Release(); }

    // False before the first `Name`, and again once the run that made the object has ended.
    bool Exists() const;
    unsigned Name();
    void Release();

private:
    Kind m_Kind;
    unsigned m_Name = 0;
    int m_Run = 0;
};

} // namespace spire
