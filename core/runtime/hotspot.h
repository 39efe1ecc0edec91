#pragma once

#include "core/runtime/hotspot_plugin.h"
#include "core/runtime/trigger.h"
#include "platform/physics/notices.h"
#include "platform/render/texture.h"
#include "platform/ui/pointer_events.h"

namespace Tessera::Core {

struct HPCursorData : HotspotData {
    Ref<Texture> mouseOverCursor;
    /// The point of that image which clicks.
    Vector2 cursorPosition;

    void Describe(Fields& fields) override;
};

/// Changes the mouse pointer while it is over the hotspot and the player is near enough.
class HPCursor : public IHPComponent<HPCursorData> {
public:
    void HotspotMouseEnter() override;
    void HotspotMouseExit() override;
    void HotspotMouseOver() override { IsWithinConstrainedRadius() ? HotspotMouseEnter() : HotspotMouseExit(); }

private:
    bool HasCursor() const { return data->enabled && data->mouseOverCursor; }
};

struct HPProximityData : HotspotData {
    /// The indicator. Authored as "template".
    Ref<SceneObject> indicatorTemplate;
    Vector3 offset;
    float radius = 1;
    /// Who makes it show: the player, or else `target`.
    bool targetPlayer = true;
    Ref<SceneObject> target;
    /// Made when it is first needed.
    Ref<SceneObject> templateInstance;

    void ChangeState(Transform& parent, bool state);

    void Describe(Fields& fields) override;
};

/// Shows an indicator while someone is near the hotspot.
class HPProximity : public IHPComponent<HPProximityData>, public VolumeListener {
public:
    void Initialize() override;
    void VolumeEntered(Collider& other) override { React(other, true); }
    void VolumeLeft(Collider& other) override { React(other, false); }

    bool HotspotIndicatorIsTarget(const Collider& collider) const;

private:
    void React(const Collider& other, bool isNear);
};

/// Makes an object react to the player's attention, through one plug-in for each way of reacting.
class Hotspot : public Component, public MouseOverHandler {
public:
    /// Head tracking needs characters, which the core does not know. Their module names its plug-in here as it
    /// registers its types.
    template <class TPlugin>
    static void RegisterHeadTrack() {
        using Data = typename TPlugin::Data;
        *headTrack = {[]() -> std::shared_ptr<HotspotData> { return std::make_shared<Data>(); },
                      [](Hotspot& hotspot) {
                          TPlugin::template Create<TPlugin>(hotspot,
                                                            std::static_pointer_cast<Data>(hotspot.headTrackData));
                      }};
    }

    const std::shared_ptr<HPCursor::Data> cursorData = std::make_shared<HPCursor::Data>();
    const std::shared_ptr<HPProximity::Data> proximityData = std::make_shared<HPProximity::Data>();
    /// Null in a program without characters.
    const std::shared_ptr<HotspotData> headTrackData = headTrack->makeData ? headTrack->makeData() : nullptr;
    /// That of its own object, if there is one when it is created.
    Ref<Trigger> trigger;

    void OnMouseEnter() override { TellCursor(&HotspotPlugin::HotspotMouseEnter); }
    void OnMouseOver() override { TellCursor(&HotspotPlugin::HotspotMouseOver); }
    void OnMouseExit() override { TellCursor(&HotspotPlugin::HotspotMouseExit); }

    void Describe(Fields& fields) override;
    void Created() override;
    void Destroyed() override { OnMouseExit(); }

private:
    struct PluginFactory {
        std::shared_ptr<HotspotData> (*makeData)();
        void (*create)(Hotspot&);
    };

    static inline EngineLocal<PluginFactory> headTrack;

    void TellCursor(void (HotspotPlugin::*notice)());
};

}  // namespace Tessera::Core
