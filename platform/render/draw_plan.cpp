/*
 * Turns the renderers that a view can see into sorted, instanced draw calls. Build culls them and
 * lets each one submit itself, which comes back through AddMesh or AddRibbon and relies on the
 * purpose, eye and center that Build has set. Each submission is stored as an item with a small
 * sortable turn. Once the turns are sorted, GatherBatches walks them and merges neighbours of
 * equal state.
 */
#include "platform/render/draw_plan.h"

#include "platform/render/line_renderer.h"
#include "platform/render/reflection_probe.h"
#include "platform/scene/transform.h"

namespace Platform {
namespace {

using Blend = Material::Blend;

DrawPlan::Instance MakeInstance(const Matrix4& toWorld, Color color, Color emission) {
    // GLM indexes by column, so transposing makes each index give a row. The last row of such a
    // matrix is 0, 0, 0, 1 and need not be sent.
    const Matrix4 rows = glm::transpose(toWorld);
    return {{rows[0], rows[1], rows[2]}, Color32::From(color), Color32::From(emission)};
}

}  // namespace

void DrawPlan::Build(const View& view, Purpose newPurpose) {
    purpose = newPurpose;
    eye = view.eye;
    items.clear();
    turns.clear();
    groups.clear();

    const Frustum frustum(view.WorldToClip());
    for (Renderer* renderer : Renderer::All()) {
        if (!view.layers.Has(renderer->Owner().GetLayer())) continue;
        if (purpose == Purpose::Shadows && !renderer->castShadows) continue;
        const BoundingBox bounds = renderer->WorldBounds();
        if (!frustum.Touches(bounds)) continue;
        // Has to be set before Submit, since the probe and the distance for sorting are both taken
        // from it.
        center = bounds.Center();
        renderer->Submit(*this);
    }
    // Turns compare field by field in the order they are declared. The item index comes last and
    // is unique, so no two turns tie.
    std::ranges::sort(turns);
    GatherBatches();
}

void DrawPlan::AddMesh(Renderer& renderer, const Mesh& mesh) {
    const Matrix4& toWorld = renderer.GetTransform().WorldMatrix();
    for (int part = 0; part < mesh.PartCount(); ++part) {
        // Parts beyond the last slot share its material.
        const int slot = std::min(part, renderer.MaterialCount() - 1);
        const Ref<Material> given = renderer.GetMaterial(slot);
        const Material& material = given ? *given : *plainWhite;

        State state{.doubleSided = material.doubleSided,
                    .mirrored = glm::determinant(glm::mat3(toWorld)) < 0,
                    .mesh = &mesh,
                    .part = part};
        // For shadows these fields keep their defaults, so parts that differ only in texture or
        // lighting still share a call.
        if (purpose == Purpose::Picture) {
            state.blend = material.blend;
            state.lit = !material.unlit;
            state.shadowed = state.lit && renderer.receiveShadows;
            state.reflective = material.reflectivity > 0;
            state.texture = material.texture.Get();
            state.probe = state.reflective ? ReflectionProbe::Covering(center) : nullptr;
        } else if (material.unlit || material.blend != Blend::Opaque) {
            continue;
        }
        const Color color = slot == 0 ? material.color * renderer.color : material.color;
        Add({state, MakeInstance(toWorld, color, material.emission.WithAlpha(material.reflectivity))}, renderer);
    }
}

void DrawPlan::AddRibbon(RibbonRenderer& renderer, const Material& material) {
    if (purpose == Purpose::Shadows) return;
    const State state{
        .blend = material.blend, .doubleSided = true, .texture = material.texture.Get(), .mesh = ribbons.get()};
    // Ribbons share one white instance, so their colour travels in this tint instead. Emission is
    // added with zero alpha to leave the opacity alone.
    const Color tint = material.color * renderer.color + material.emission.WithAlpha(0);
    Add({state, MakeInstance(Matrix4(1), WHITE, CLEAR), &renderer, tint}, renderer);
}

void DrawPlan::Add(const Item& item, const Renderer& renderer) {
    // Only transparency depends on the order. Ribbons are thin, and go after the meshes so as not to split their calls.
    const bool isSorted = item.state.blend == Blend::Transparent;
    // Negated squares put the farthest first: distance 10 gives -100 and sorts before distance 2
    // at -4. The rest all get 0, so their group decides and equal states end up side by side.
    turns.push_back({item.state.blend, item.ribbon != nullptr, isSorted ? -SquaredLength(center - eye) : 0,
                     GroupOf(item.state), renderer.InstanceId(), std::uint32_t(items.size())});
    items.push_back(item);
}

int DrawPlan::GroupOf(const State& state) {
    // A view has a few dozen at most.
    const auto index = int(std::ranges::find(groups, state) - groups.begin());
    if (index == std::ssize(groups)) groups.push_back(state);
    return index;
}

void DrawPlan::GatherBatches() {
    batches.clear();
    instances.clear();
    // Takes the geometry out of the mesh and clears it, so that its vectors can be filled again
    // without starting from nothing.
    Geometry strips = ribbons->SetGeometry({});
    strips.vertices.clear();
    strips.indices.clear();

    for (const Turn& turn : turns) {
        const auto& [state, instance, ribbon, ribbonTint] = items[turn.item];
        if (batches.empty() || batches.back().state != state) {
            const auto indices =
                ribbon ? Mesh::Part{std::uint32_t(strips.indices.size()), 0} : state.mesh->GetPart(state.part);
            batches.push_back({state, indices, std::uint32_t(instances.size()), 0});
        }
        // A mesh adds an instance to its batch. A ribbon adds triangles to its batch's one instance.
        Batch& batch = batches.back();
        if (ribbon) {
            ribbon->AppendTo(strips, eye, ribbonTint);
            // Ribbons of one batch are appended back to back, so the count runs from the batch's
            // first index: strips of 12 and 6 indices give 18, still with one instance.
            batch.indices.indexCount = std::uint32_t(strips.indices.size()) - batch.indices.firstIndex;
        }
        if (!ribbon || batch.instanceCount == 0) {
            instances.push_back(instance);
            ++batch.instanceCount;
        }
    }
    // The batches point at the mesh itself, so its geometry can follow them, but it has to be back
    // before anything is drawn.
    ribbons->SetGeometry(std::move(strips));
}

}  // namespace Platform
