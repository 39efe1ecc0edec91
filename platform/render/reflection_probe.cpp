/*
 * Picks the probe for a point, and numbers the requests for pictures so that a caller can ask
 * later whether its own is done. That is judged by the frame count alone: a request counts as
 * finished once a later frame has begun.
 */
#include "platform/render/reflection_probe.h"

#include <utility>

#include "platform/object/methods.h"
#include "platform/scene/game_time.h"
#include "platform/scene/transform.h"

namespace Platform {

const ReflectionProbe* ReflectionProbe::Covering(Vector3 point) {
    const ReflectionProbe* nearest = nullptr;
    float shortest = INFINITE;
    for (const ReflectionProbe* probe : All()) {
        const float distance = glm::distance(point, probe->GetTransform().Position());
        if (distance > probe->range || distance >= shortest) continue;
        nearest = probe;
        shortest = distance;
    }
    return nearest;
}

int ReflectionProbe::Render() {
    // `latestRender` still holds the last number of an earlier frame here. Requests 1 and 2 in
    // frame 10 and 3 in frame 11 leave `finishedRender` at 2, so 3 waits for frame 12.
    if (std::exchange(askedInFrame, Time::Frame()) != Time::Frame()) finishedRender = latestRender;
    return ++latestRender;
}

bool ReflectionProbe::IsFinished(int renderId) const {
    return renderId <= finishedRender || Time::Frame() > askedInFrame;
}

void ReflectionProbe::Enabled() {
    roster.Join(*this);
    Render();
}

void ReflectionProbe::Describe(Fields& fields) {
    fields("range", range);
    fields("resolution", resolution);
    fields("farClip", farClip);
    fields("cullingMask", cullingMask);
}

void ReflectionProbe::DescribeMethods(Methods& methods) {
    Component::DescribeMethods(methods);
    methods("Render", &ReflectionProbe::Render);
}

}  // namespace Platform
