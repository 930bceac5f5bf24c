/*
 * Makes an OpenGL name on first request and deletes it on release, but only within the run that
 * made it. A counter that rises after each run is stored beside the name, and a mismatch means the
 * object went with its context. Such a name is not deleted, since its number may by then belong to
 * something else.
 */
#include "engine/render/gpu/GpuObject.h"

#include "engine/core/Statics.h"

#include <epoxy/gl.h>

namespace spire {
namespace {

// The context goes with the run, and takes along whatever an asset that outlives the run still holds.
int s_Run = 1;
const ResetAfterRun s_NextRun([] { ++s_Run; });

} // namespace

bool GpuObject::Exists() const {
    return m_Name != 0 && m_Run == s_Run;
}

unsigned GpuObject::Name() {
    if (Exists())
        return m_Name;
    // A name made in run 1 and asked for in run 2 fails Exists and is replaced below.
    m_Run = s_Run;
    switch (m_Kind) {
    case Kind::Texture:
        glGenTextures(1, &m_Name);
        break;
    case Kind::Buffer:
        glGenBuffers(1, &m_Name);
        break;
    case Kind::VertexArray:
        glGenVertexArrays(1, &m_Name);
        break;
    case Kind::Framebuffer:
        glGenFramebuffers(1, &m_Name);
        break;
    case Kind::Program:
        m_Name = glCreateProgram();
        break;
    }
    return m_Name;
}

void GpuObject::Release() {
    if (!Exists())
        return;
    switch (m_Kind) {
    case Kind::Texture:
        glDeleteTextures(1, &m_Name);
        break;
    case Kind::Buffer:
        glDeleteBuffers(1, &m_Name);
        break;
    case Kind::VertexArray:
        glDeleteVertexArrays(1, &m_Name);
        break;
    case Kind::Framebuffer:
        glDeleteFramebuffers(1, &m_Name);
        break;
    case Kind::Program:
        glDeleteProgram(m_Name);
        break;
    }
    m_Name = 0;
}

} // namespace spire
