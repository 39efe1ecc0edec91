/*
 * Turns pointer and volume notices into a changed mouse pointer and a proximity indicator.
 * `Hotspot::Created` builds the plug-ins, each sharing its settings object with the hotspot.
 * Pointer notices then reach the cursor plug-in through `TellCursor`, while `HPProximity` hears
 * from its own sphere volume.
 */
#include "core/runtime/hotspot.h"

#include "core/services/hooks.h"
#include "platform/device/cursor.h"
#include "platform/scene/instantiate.h"

namespace Tessera::Core {

void HPCursorData::Describe(Fields& fields) {
    HotspotData::Describe(fields);
    fields("mouseOverCursor", mouseOverCursor);
    fields("cursorPosition", cursorPosition);
}

// Distance plays no part here; `HotspotMouseOver` checks it and calls this or the exit.
void HPCursor::HotspotMouseEnter() {
    if (HasCursor()) Cursor::SetImage(data->mouseOverCursor, data->cursorPosition);
}

void HPCursor::HotspotMouseExit() {
    if (HasCursor()) Cursor::SetImage({});
}

void HPProximityData::ChangeState(Transform& parent, bool state) {
    if (!indicatorTemplate) return;
    if (!templateInstance) {
        templateInstance = Instantiate(indicatorTemplate, {.parent = parent.Owner()});
        Transform& place = templateInstance->GetTransform();
        // Set after parenting, so the indicator sits at `offset` from the plug-in's object,
        // unrotated and at scale 1, whatever the template's own transform says.
        place.SetLocalPosition(offset);
        place.SetLocalRotation({});
        place.SetLocalScale(Vector3(1));
    }
    templateInstance->SetActive(state);
}

void HPProximityData::Describe(Fields& fields) {
    HotspotData::Describe(fields);
    fields("template", indicatorTemplate);
    fields("offset", offset);
    fields("radius", radius);
    fields("targetPlayer", targetPlayer);
    fields("target", target);
}

// `enabled` is read once for the volume: switched on later, the plug-in has no collider to bring
// it notices. `React` reads it again for each notice.
void HPProximity::Initialize() {
    if (data->enabled) AddSphereVolume(data->radius, Layer::IGNORE_RAYCAST);
}

bool HPProximity::HotspotIndicatorIsTarget(const Collider& collider) const {
    // Compares object identity, so a collider on a child of the wanted object does not count.
    return &collider.Owner() == (data->targetPlayer ? HookPlayer::HookedObject() : data->target).Get();
}

void HPProximity::React(const Collider& other, bool isNear) {
    if (data->enabled && HotspotIndicatorIsTarget(other)) data->ChangeState(GetTransform(), isNear);
}

void Hotspot::Created() {
    trigger = GetComponent<Trigger>();
    HPCursor::Create<HPCursor>(*this, cursorData);
    HPProximity::Create<HPProximity>(*this, proximityData);
    if (headTrackData) headTrack->create(*this);
}

// `Destroyed` comes here too, through `OnMouseExit`, so that a hotspot that goes away under the
// pointer does not leave its image behind.
void Hotspot::TellCursor(void (HotspotPlugin::*notice)()) {
    if (cursorData->enabled && cursorData->instance) (*cursorData->instance.*notice)();
}

void Hotspot::Describe(Fields& fields) {
    fields("cursorData", *cursorData);
    fields("proximityData", *proximityData);
    if (headTrackData) fields("headTrackData", *headTrackData);
}

}  // namespace Tessera::Core
