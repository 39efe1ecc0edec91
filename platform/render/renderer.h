#pragma once

#include <memory>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/roster.h"
#include "platform/scene/component.h"

namespace Platform {

class DrawPlan;

/// A component that cameras draw. It has one material slot for each part of what it draws.
class Renderer : public Component {
public:
    /// The enabled renderers, in no particular order.
    static std::span<Renderer* const> All() { return Roster<Renderer>::All(); }

    /// The first slot, and the others. They are shared with other objects; an empty one draws plain white.
    Ref<Material> material;
    std::vector<Ref<Material>> moreMaterials;
    /// Multiplies the first slot's colour, so that one material serves for many.
    Color color;
    /// Only what is opaque and lit casts one.
    bool castShadows = true;
    bool receiveShadows = true;

    int MaterialCount() const { return 1 + int(moreMaterials.size()); }
    /// Both throw `NotFound` for a slot that it does not have.
    Ref<Material> GetMaterial(int slot) const;
    void SetMaterial(int slot, Ref<Material> newMaterial);

    /// The first slot's material, to change for this object alone. The first call puts a copy in the slot, and moves
    /// `color` into it.
    Material& OwnMaterial();

    /// Around everything it draws, in the world.
    virtual BoundingBox WorldBounds() = 0;
    /// Adds what it draws to the plan of a view that it is in.
    virtual void Submit(DrawPlan& plan) = 0;

    void Describe(Fields& fields) override;
    void AfterLoad() override;
    void Enabled() override { roster.Join(*this); }
    void Disabled() override { roster.Leave(); }

protected:
    /// What an empty first slot stands for, if not plain white.
    virtual Ref<Material> DefaultMaterial() const { return {}; }

private:
    void CheckSlot(int slot) const;
    void TakeCopyOf(Ref<Material> source);

    std::shared_ptr<Material> ownMaterial;
    Roster<Renderer> roster;
};

}  // namespace Platform
