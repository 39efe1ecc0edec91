/*
 * Measures a curve through the waypoints when enabled, then turns elapsed time into a distance and
 * that distance into a place on the curve. The table of lengths is what keeps the speed even where
 * waypoints are unevenly spaced. It is built only in Enabled, so waypoints or loop changed later
 * leave it out of date until the next enabling.
 */
#include "platform/services/path_animation.h"

#include "platform/object/fields.h"
#include "platform/scene/game_time.h"

namespace Platform {
namespace {

constexpr int SAMPLES_PER_LEG = 32;

}  // namespace

Vector3 PathAnimation::PointAt(float along) const {
    const int count = int(waypoints.size()), leg = int(along);
    // With 4 waypoints, index -1 gives 3 on a loop and 0 on an open path, where the end points are
    // repeated.
    const auto at = [&](int i) { return waypoints[loop ? (i + count) % count : Clamp(i, 0, count - 1)]; };
    const Vector3 a = at(leg - 1), b = at(leg), c = at(leg + 1), d = at(leg + 2);
    // A Catmull-Rom segment from b to c.
    const float t = along - float(leg);
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

void PathAnimation::Enabled() {
    elapsed = 0;
    lengths = {0};
    // A loop has one more leg, back to the start: 3 waypoints give 96 samples looped and 64 open.
    const int samples = (int(waypoints.size()) - (loop ? 0 : 1)) * SAMPLES_PER_LEG;
    for (int i = 0; i < samples; ++i) {
        const Vector3 from = PointAt(float(i) / SAMPLES_PER_LEG), to = PointAt(float(i + 1) / SAMPLES_PER_LEG);
        lengths.push_back(lengths.back() + glm::distance(from, to));
    }
}

void PathAnimation::FrameStep() {
    if (lengths.size() < 2 || waypoints.empty()) return;
    elapsed += Time::Delta();
    if (loop && duration > 0) elapsed = std::fmod(elapsed, duration);
    const float distance = Progress(float(elapsed), duration) * lengths.back();
    // Leaving out both ends of the table keeps next[-1] and *next valid at any distance.
    const auto next = std::lower_bound(lengths.begin() + 1, lengths.end() - 1, distance);
    // With lengths 0, 1, 3 and distance 2, next is entry 2, so the sample is 1 + 0.5 = 1.5.
    const float sample = float(next - lengths.begin() - 1) + InverseLerp(next[-1], *next, distance);
    GetTransform().SetPosition(PointAt(sample / SAMPLES_PER_LEG));
}

void PathAnimation::Describe(Fields& fields) {
    fields("waypoints", waypoints);
    fields("duration", duration);
    fields("loop", loop);
}

}  // namespace Platform
