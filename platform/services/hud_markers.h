#pragma once

#include "platform/base/ordered_map.h"
#include "platform/render/camera.h"
#include "platform/services/placed_service.h"
#include "platform/ui/image.h"

namespace Platform {

/// How each kind of marker looks.
class MarkerConfiguration : public Asset {
public:
    struct Style {
        Ref<Sprite> sprite;
        /// Points right as it is drawn. Without one, a target that is off the screen has no marker.
        Ref<Sprite> arrow;
        Color color;

        void Describe(Fields& fields);
    };

    OrderedMap<std::string, Style> styles;
    /// How far arrows keep from the screen's edges, as a fraction of its height.
    float edgeMargin = 0.05f;

    void Describe(Fields& fields) override;
};

/// While it is enabled, has a marker shown over its object.
class HudMarker : public Component {
public:
    std::string style;
    /// In the world.
    Vector3 offset;

    Vector3 Position() const;

    void Enabled() override;
    void Disabled() override;
    void Describe(Fields& fields) override;
};

/// The marker service. It sits on an overlay canvas, and shows nothing until it has a configuration.
class HudMarkers : public PlacedService<HudMarkers> {
public:
    void Apply(Ref<MarkerConfiguration> newConfiguration) { configuration = newConfiguration; }

    void LateStep() override;

private:
    void Show(const HudMarker& marker, const Camera& camera);
    Image& NextIcon();

    Ref<MarkerConfiguration> configuration;
    std::vector<Ref<Image>> icons;
    std::size_t iconsInUse = 0;
};

}  // namespace Platform
