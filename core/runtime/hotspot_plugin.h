#pragma once

#include <memory>

#include "core/tessera.h"
#include "platform/object/fields.h"
#include "platform/scene/transform.h"

namespace Tessera::Core {

class Hotspot;
class HotspotPlugin;

/// The base of a plug-in's settings. They are authored on the hotspot, which shares them with the plug-in.
struct HotspotData {
    virtual ~HotspotData() = default;

    bool enabled = false;
    Ref<Hotspot> hotspot;
    Ref<HotspotPlugin> instance;

    void Setup(Hotspot& owner, HotspotPlugin& plugin);

    virtual void Describe(Fields& fields) { fields("enabled", enabled); }
};

/// The untyped half of `IHPComponent`.
class HotspotPlugin : public Component {
public:
    /// Runs once the plug-in has its data, be that enabled or not.
    virtual void Initialize() {}
    virtual void HotspotMouseEnter() {}
    virtual void HotspotMouseExit() {}
    virtual void HotspotMouseOver() {}

protected:
    static Ref<Component> AddOnChild(Hotspot& hotspot, const TypeInfo& type);
    /// Makes the plug-in's object a trigger volume.
    void AddSphereVolume(float radius, int layer);
    bool IsWithinRadiusOf(Ref<Hotspot> hotspot) const;
};

/// One way in which a hotspot reacts. It lives on a child object of its own.
template <std::derived_from<HotspotData> TData>
class IHPComponent : public HotspotPlugin {
public:
    using IData = HotspotData;
    using Data = TData;

    /// Never null.
    std::shared_ptr<TData> data = std::make_shared<TData>();

    template <class TPlugin>
    static void Create(Hotspot& hotspot, std::shared_ptr<TData> data) {
        TPlugin& plugin = *AddOnChild(hotspot, TypeOf<TPlugin>()).template As<TPlugin>();
        plugin.data = std::move(data);
        plugin.data->Setup(hotspot, plugin);
        plugin.Initialize();
    }

    /// False only when the hotspot's trigger wants the player near, and no player is.
    bool IsWithinConstrainedRadius() const { return IsWithinRadiusOf(data->hotspot); }
};

}  // namespace Tessera::Core
