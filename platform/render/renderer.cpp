/*
 * Maps slot numbers to materials, and gives a renderer its own copy of a shared material when it
 * wants to change it. Slot 0 is the `material` field and slot n is `moreMaterials[n - 1]`.
 * `ownMaterial` keeps the copy alive, while `material` refers to it.
 */
#include "platform/render/renderer.h"

#include <fmt/format.h>

#include "platform/base/errors.h"
#include "platform/object/fields.h"

namespace Platform {

void Renderer::CheckSlot(int slot) const {
    if (slot < 0 || slot >= MaterialCount()) throw NotFound(fmt::format("There is no material slot {}", slot));
}

Ref<Material> Renderer::GetMaterial(int slot) const {
    CheckSlot(slot);
    return slot == 0 ? material : moreMaterials[slot - 1];
}

void Renderer::SetMaterial(int slot, Ref<Material> newMaterial) {
    CheckSlot(slot);
    (slot == 0 ? material : moreMaterials[slot - 1]) = newMaterial;
}

void Renderer::TakeCopyOf(Ref<Material> source) {
    ownMaterial = source ? CopyAsset(*source) : Make<Material>();
    ownMaterial->belongsToOneRenderer = true;
    material = *ownMaterial;
}

Material& Renderer::OwnMaterial() {
    // The second test notices that the slot was given another material since the last copy.
    if (!ownMaterial || material.Get() != ownMaterial.get()) {
        TakeCopyOf(material ? material : DefaultMaterial());
        // Resetting `color` to white keeps the tint from counting twice: 0.5 with a tint of 0.5
        // becomes 0.25 in the copy, and is then drawn times 1.
        ownMaterial->color = ownMaterial->color * std::exchange(color, WHITE);
    }
    return *ownMaterial;
}

void Renderer::Describe(Fields& fields) {
    fields("material", material);
    fields("moreMaterials", moreMaterials);
    fields("color", color);
    fields("castShadows", castShadows);
    fields("receiveShadows", receiveShadows);
}

void Renderer::AfterLoad() {
    // A copy of an object must not lean on a material that goes when that object does.
    if (material && material->belongsToOneRenderer) TakeCopyOf(material);
}

}  // namespace Platform
