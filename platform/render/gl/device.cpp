/*
 * Keeps the graphics device's copies of meshes and textures, and issues and counts the draw calls.
 * Bind compares the version stored with a copy against the source's and uploads only when they
 * differ. A new copy has no version, so it always uploads. DrawTriangles uses whichever vertex
 * array is bound, so a Bind of the mesh, or a pass's own layout, has to come before it.
 */
#include "platform/render/gl/device.h"

#include <utility>

namespace Platform::Gl {
namespace {

constexpr int ALL_MIP_LEVELS = 1000;

void SetUp(const Sampler& sampler, GLint wrap) {
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
}

/// Filtered like this, a clear pixel's colour does not bleed into its neighbours.
Color32 Premultiplied(Color32 color) {
    // Adding 127 rounds to the nearest: 201 at alpha 128 gives 101, where plain division would
    // give 100.
    const auto scale = [&](int channel) { return std::uint8_t((channel * color.a + 127) / 255); };
    return {scale(color.r), scale(color.g), scale(color.b), color.a};
}

}  // namespace

Device::Device() {
    SetUp(clamping, GL_CLAMP_TO_EDGE);
    SetUp(repeating, GL_REPEAT);
    // Fits premultiplied colours: the source is added as it is, and one with zero alpha purely
    // brightens.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

void Device::Bind(const Mesh& mesh) {
    MeshCopy& copy = meshes[mesh];
    // The vertex array records the index buffer and the attribute pointers, so it has to be bound
    // before they are set below.
    glBindVertexArray(copy.layout);
    if (copy.version == mesh.Version()) return;

    using Vertex = Geometry::Vertex;
    // The exchange yields the old version, which is empty on the first upload. A mesh uploaded
    // again is taken to be one that keeps changing.
    const GLenum usage = std::exchange(copy.version, mesh.Version()) ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    Fill(GL_ARRAY_BUFFER, copy.vertices, std::span(mesh.GetGeometry().vertices), usage);
    Fill(GL_ELEMENT_ARRAY_BUFFER, copy.indices, std::span(mesh.GetGeometry().indices), usage);
    SetAttribute(POSITION, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    SetAttribute(NORMAL, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    SetAttribute(UV, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    SetAttribute(COLOR, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

void Device::Bind(Texture& texture, Wrap wrap) {
    TextureCopy& copy = textures[texture];
    glActiveTexture(GL_TEXTURE0 + IMAGE_UNIT);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    glBindSampler(IMAGE_UNIT, wrap == Wrap::Clamp ? clamping : repeating);
    if (std::exchange(copy.version, texture.Version()) != texture.Version()) Upload(texture);
}

void Device::Upload(Texture& texture) {
    const Bitmap& bitmap = texture.Pixels();
    premultiplied.resize(bitmap.pixels.size());
    std::ranges::transform(bitmap.pixels, premultiplied.begin(), Premultiplied);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 premultiplied.data());
    // A filter that uses mipmaps needs every level up to the maximum to exist. Textures that are
    // not from files get only level 0, so the maximum is lowered to match.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, texture.IsFromFile() ? ALL_MIP_LEVELS : 0);
    if (texture.IsFromFile()) glGenerateMipmap(GL_TEXTURE_2D);
}

void Device::DrawTriangles(Mesh::Part indices, std::uint32_t instanceCount) {
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(indices.indexCount), GL_UNSIGNED_INT,
                            Offset(indices.firstIndex * sizeof(std::uint32_t)), GLsizei(instanceCount));
    ++cost.drawCalls;
    // 36 indices drawn for 10 instances count as 120 triangles.
    cost.triangles += int(indices.indexCount / 3 * instanceCount);
}

void Device::DropDeadCopies() {
    const auto isDead = [](const auto& entry) { return !entry.first; };
    std::erase_if(meshes, isDead);
    std::erase_if(textures, isDead);
}

void Device::DropAllCopies() {
    meshes.clear();
    textures.clear();
    premultiplied = {};
}

}  // namespace Platform::Gl
