#pragma once

#include "platform/base/color.h"
#include "platform/render/roster.h"
#include "platform/scene/component.h"

namespace Platform {

/// The sun, which shines along its object's forward axis, or a lamp at its object's position.
class Light final : public Component {
public:
    enum class Kind { Point, Sun };

    static std::span<Light* const> All() { return Roster<Light>::All(); }
    /// The newest enabled one, or null. Only that one shines.
    static const Light* Sun();

    Kind kind = Kind::Point;
    Color color{1, 0.94f, 0.8f};
    float intensity = 1;
    /// Where a point light has faded to nothing.
    float range = 10;
    /// Only the sun does.
    bool castShadows = true;

    void Describe(Fields& fields) override;
    void Enabled() override { roster.Join(*this); }
    void Disabled() override { roster.Leave(); }

private:
    Roster<Light> roster;
};

/// The air around a scene. The defaults are a clear day.
struct Atmosphere {
    /// The sky overhead, and at the horizon. Fog has the horizon's colour, so distant land melts into the sky.
    Color skyColor{0.29f, 0.56f, 0.9f};
    Color horizonColor{0.8f, 0.89f, 0.96f};
    /// The light that reaches faces turned up, and faces turned down, even in shadow.
    Color ambientSky{0.55f, 0.6f, 0.72f};
    Color ambientGround{0.5f, 0.45f, 0.4f};
    /// There is no fog unless it ends beyond its start.
    float fogStart = 120, fogEnd = 600;
    /// How far ahead of the camera there are shadows. The shorter, the sharper.
    float shadowDistance = 180;
};

/// Gives the world its atmosphere. The newest enabled one holds.
class Environment final : public Component, public Atmosphere {
public:
    static const Atmosphere& Current();

    void Describe(Fields& fields) override;
    void Enabled() override { roster.Join(*this); }
    void Disabled() override { roster.Leave(); }

private:
    Roster<Environment> roster;
};

}  // namespace Platform
