#pragma once

#include "platform/render/gl/objects.h"

// Things to draw into. Their constructors throw `Error` when the device cannot make them.
namespace Platform::Gl {

/// A picture with depth.
class ColorTarget {
public:
    /// With more than one sample to a pixel, it has to be copied to a plain one before it can be read.
    ColorTarget(glm::ivec2 size, int samples);

    void Bind() const;
    /// 0 is the window.
    void CopyTo(GLuint destination) const;

    const glm::ivec2 size;
    const int samples;
    const Framebuffer framebuffer;

private:
    const Renderbuffer color, depth;
};

/// Depth as the sun sees it. A lookup compares against the four nearest texels and blends the answers.
class ShadowMap {
public:
    explicit ShadowMap(int resolution);

    void Bind() const;

    const int resolution;
    const TextureName texture;

private:
    const Framebuffer framebuffer;
};

/// The six pictures of a reflection probe.
class CubeTarget {
public:
    explicit CubeTarget(int resolution);

    void Bind(int face) const;

    const int resolution;
    const TextureName texture;

private:
    const Framebuffer framebuffer;
    const Renderbuffer depth;
};

}  // namespace Platform::Gl
