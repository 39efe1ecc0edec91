/*
 * Casts a ray each late step while burning, stretches the lines to the hit or to full length, and
 * invokes `onHit` at intervals.
 */
#include "platform/services/beam.h"

#include "platform/object/fields.h"
#include "platform/scene/game_time.h"
#include "platform/scene/transform.h"

namespace Platform {

void Beam::OnSpawned() {
    burning = true;
    // The first report comes a whole interval after spawning, not at once.
    untilReport = hitInterval;
}

void Beam::LateStep() {
    const Ray ray{GetTransform().Position(), GetTransform().Forward()};
    // Both ends at the origin leave the lines without length, and the tip is hidden.
    if (!burning) return Draw(ray.origin, ray.origin, false);
    const std::optional<CastHit> hit = Physics::Raycast(ray, maxBeamLength, {layerMask});
    Draw(ray.origin, hit ? hit->point : ray.At(maxBeamLength), hit.has_value());

    untilReport -= Time::Delta();
    // The countdown runs on while nothing is met, so an overdue beam reports on first contact. A
    // frame in which no time passes reports nothing.
    if (!hit || untilReport > 0 || Time::Delta() == 0) return;
    untilReport = hitInterval;
    onHit.Invoke(*hit);
}

void Beam::Draw(Vector3 from, Vector3 to, bool touches) {
    for (const Ref<LineRenderer> line : lines) {
        if (line) line->positions = {from, to};
    }
    if (!tip) return;
    if (touches) tip->GetTransform().SetPosition(to);
    tip->SetActive(touches);
}

void Beam::Describe(Fields& fields) {
    fields("layerMask", layerMask);
    fields("maxBeamLength", maxBeamLength);
    fields("hitInterval", hitInterval);
    fields("lines", lines);
    fields("tip", tip);
}

}  // namespace Platform
