#pragma once

#include "platform/base/color.h"
#include "platform/object/layers.h"
#include "platform/render/roster.h"
#include "platform/scene/component.h"

namespace Platform {

/// Shows the world from its object, looking forward, over the whole screen. Scale does not affect it.
class Camera final : public Component {
public:
    /// What it draws over: the environment's sky, `backgroundColor`, or what earlier cameras drew.
    enum class Background { Sky, Color, Keep };

    static constexpr std::string_view MAIN_TAG = "MainCamera";

    /// The oldest enabled camera on an object tagged "MainCamera", if there is one.
    static Ref<Camera> Main();
    /// The enabled cameras, in no particular order.
    static std::span<Camera* const> All() { return Roster<Camera>::All(); }

    /// From the bottom of the screen to the top.
    float fieldOfView = 60;
    bool orthographic = false;
    /// Half the height that an orthographic camera shows.
    float orthographicSize = 5;
    float nearClip = 0.3f, farClip = 1000;
    LayerMask cullingMask = ALL_LAYERS;
    /// Cameras draw in rising order.
    int order = 0;
    Background background = Background::Sky;
    Color backgroundColor = BLACK;

    // A screen point is in pixels from the bottom left. Its z is the distance ahead of the camera, negative behind it.

    /// It starts on the near plane.
    Ray ScreenPointToRay(Vector2 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;
    Vector3 WorldToScreenPoint(Vector3 point) const;

    Matrix4 WorldToView() const;
    Matrix4 Projection() const;

    void Describe(Fields& fields) override;
    void Enabled() override { roster.Join(*this); }
    void Disabled() override { roster.Leave(); }

private:
    /// Half the width and height of what it shows at that distance.
    Vector2 HalfView(float distance) const;
    float Near() const;

    Roster<Camera> roster;
};

}  // namespace Platform
