/*
 * Creates the framebuffers that the renderer draws into: a colour picture with depth, a depth-only
 * shadow map, and a cube with one depth buffer for its faces. Each constructor binds its
 * framebuffer, attaches the storage and then checks that the device accepts it. Binding also sets
 * the viewport to the whole target, and what was bound before is not restored.
 */
#include "platform/render/gl/targets.h"

#include <fmt/format.h>

#include "platform/base/errors.h"

namespace Platform::Gl {
namespace {

// Works on the framebuffer that is bound, so the caller binds first. One sample is passed on as 0,
// which asks for plain storage.
void Attach(GLenum attachment, const Renderbuffer& buffer, GLenum format, glm::ivec2 size, int samples = 1) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

// Leaves the texture bound, which ShadowMap relies on to set its compare mode.
void Allocate(GLenum kind, const TextureName& texture, GLenum format, int resolution) {
    glBindTexture(kind, texture);
    glTexStorage2D(kind, 1, format, resolution, resolution);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) glTexParameteri(kind, filter, GL_LINEAR);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(kind, wrap, GL_CLAMP_TO_EDGE);
}

void BindWhole(const Framebuffer& framebuffer, glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

void CheckComplete(glm::ivec2 size) {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return;
    throw Error(fmt::format("The graphics device cannot draw a picture of {}x{}", size.x, size.y));
}

}  // namespace

ColorTarget::ColorTarget(glm::ivec2 size, int samples) : size(size), samples(samples) {
    Bind();
    Attach(GL_COLOR_ATTACHMENT0, color, GL_RGBA8, size, samples);
    Attach(GL_DEPTH_ATTACHMENT, depth, GL_DEPTH_COMPONENT24, size, samples);
    CheckComplete(size);
}

void ColorTarget::Bind() const { BindWhole(framebuffer, size); }

void ColorTarget::CopyTo(GLuint destination) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    // Both rectangles are the same because OpenGL ES 3.0 demands it when the source has several
    // samples, which are merged here.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

ShadowMap::ShadowMap(int resolution) : resolution(resolution) {
    Allocate(GL_TEXTURE_2D, texture, GL_DEPTH_COMPONENT16, resolution);
    // A sampler2DShadow lookup needs this mode; without it the result is undefined.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    CheckComplete(glm::ivec2(resolution));
}

void ShadowMap::Bind() const { BindWhole(framebuffer, glm::ivec2(resolution)); }

CubeTarget::CubeTarget(int resolution) : resolution(resolution) {
    Allocate(GL_TEXTURE_CUBE_MAP, texture, GL_RGBA8, resolution);
    // Attaches face 0, so that there is a colour image when completeness is checked.
    Bind(0);
    Attach(GL_DEPTH_ATTACHMENT, depth, GL_DEPTH_COMPONENT24, glm::ivec2(resolution));
    CheckComplete(glm::ivec2(resolution));
}

void CubeTarget::Bind(int face) const {
    BindWhole(framebuffer, glm::ivec2(resolution));
    // The face constants follow each other as +X, -X, +Y, -Y, +Z, -Z, so face 2 is +Y. The depth
    // buffer stays the same, so it has to be cleared between faces.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, texture, 0);
}

}  // namespace Platform::Gl
