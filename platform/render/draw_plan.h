#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/view.h"

namespace Platform {

class ReflectionProbe;
class Renderer;
class RibbonRenderer;

/// What one view draws, culled, sorted and gathered into as few draw calls as it can be. It knows nothing of the
/// graphics device, and is good until the world next changes.
class DrawPlan {
public:
    enum class Purpose { Picture, Shadows };

    /// What differs between things that share a draw call.
    struct Instance {
        /// The top three rows of the matrix to the world.
        Vector4 rows[3];
        Color32 color;
        /// Its alpha is the reflectivity.
        Color32 emission;
    };

    /// What they must have in common.
    struct State {
        Material::Blend blend = Material::Blend::Opaque;
        bool lit = false, shadowed = false, reflective = false, doubleSided = false, mirrored = false;
        Texture* texture = nullptr;
        const ReflectionProbe* probe = nullptr;
        const Mesh* mesh = nullptr;
        int part = 0;

        bool operator==(const State&) const = default;
    };

    /// One draw call.
    struct Batch {
        State state;
        Mesh::Part indices;
        std::uint32_t firstInstance, instanceCount;
    };

    void Build(const View& view, Purpose purpose);

    /// The opaque ones, then the transparent from far to near, then the additive.
    std::span<const Batch> Batches() const { return batches; }
    std::span<const Instance> Instances() const { return instances; }

    // For `Renderer::Submit`.
    void AddMesh(Renderer& renderer, const Mesh& mesh);
    void AddRibbon(RibbonRenderer& renderer, const Material& material);

private:
    /// One part of one renderer.
    struct Item {
        State state;
        Instance instance;
        RibbonRenderer* ribbon = nullptr;
        Color ribbonTint;
    };

    /// An item's place in the drawing order.
    struct Turn {
        Material::Blend blend;
        bool isRibbon;
        float nearness;
        int group, renderer;
        std::uint32_t item;

        auto operator<=>(const Turn&) const = default;
    };

    void Add(const Item& item, const Renderer& renderer);
    int GroupOf(const State& state);
    void GatherBatches();

    Purpose purpose = Purpose::Picture;
    Vector3 eye;
    /// Of the renderer that is being submitted.
    Vector3 center;

    std::vector<Item> items;
    std::vector<Turn> turns;
    std::vector<State> groups;
    std::vector<Batch> batches;
    std::vector<Instance> instances;

    const std::shared_ptr<Material> plainWhite = Make<Material>();
    /// Every ribbon of the view is in this one mesh.
    const std::shared_ptr<Mesh> ribbons = Make<Mesh>();
};

}  // namespace Platform
