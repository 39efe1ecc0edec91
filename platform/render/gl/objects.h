#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <span>

#include "platform/base/maths.h"

// This folder is all that talks to OpenGL ES. Its headers are for `Display` only.
namespace Platform::Gl {

/// Owns one OpenGL object.
template <auto Generate, auto Delete>
class Name {
public:
    Name() { Generate(1, &name); }
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;
    ~Name() { Delete(1, &name); }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using Sampler = Name<glGenSamplers, glDeleteSamplers>;
using TextureName = Name<glGenTextures, glDeleteTextures>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;

/// Replaces all that a buffer holds, and leaves it bound.
template <class T>
void Fill(GLenum target, const Buffer& buffer, std::span<const T> values, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, GLsizeiptr(values.size_bytes()), values.data(), usage);
}

inline const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

/// Points an attribute into the bound array buffer. Bytes are read as 0 to 1.
inline void SetAttribute(GLuint location, int count, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, GLsizei(stride), Offset(offset));
}

inline void SetEnabled(GLenum capability, bool enabled) { enabled ? glEnable(capability) : glDisable(capability); }

inline int Limit(GLenum name) {
    GLint limit = 0;
    glGetIntegerv(name, &limit);
    return limit;
}

}  // namespace Platform::Gl
