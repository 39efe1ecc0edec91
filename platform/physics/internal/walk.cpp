#include "platform/physics/internal/walk.h"

namespace Platform::Physics {
namespace {

/// It stops this far short of what it meets, so that sliding along that does not meet it again.
constexpr float CLEARANCE = 1e-3f;
constexpr int MOST_SLIDES = 5;
constexpr int MOST_ESCAPES = 4;
/// A contact whose normal points up less than this is a wall, and cannot be stood on.
constexpr float LEAST_SUPPORT = 0.05f;
/// How far in from a step's edge its tread is looked for.
constexpr float TREAD_INSET = 0.02f;
/// Lets ground that is built exactly at the slope limit count as walkable.
constexpr float SLOPE_TOLERANCE = 1e-3f;

Vector3 Level(Vector3 v) { return {v.x, 0, v.z}; }

}  // namespace

Walk::Walk(const ColliderTree& colliders, const ColliderProxy& self, const CharacterController& settings)
    : colliders(colliders),
      self(self),
      leastWalkableUp(
          std::max(LEAST_SUPPORT, std::cos(glm::radians(Clamp(settings.slopeLimit, 0, 90))) - SLOPE_TOLERANCE)),
      stepHeight(std::max(0.0f, settings.stepOffset)) {
    const Vector3 halfSize = self.shape->bounds.max, toEnd = UP * (halfSize.y - halfSize.x);
    capsule = {self.pose.position - toEnd, self.pose.position + toEnd, halfSize.x + std::max(0.0f, settings.skinWidth)};
}

void Walk::Go(Vector3 motion, bool wasGrounded) {
    GetFree();
    if (motion.y > 0) GoVertically(motion.y);
    GoAcrossOrStepUp(Level(motion), wasGrounded);
    if (motion.y < 0) GoVertically(motion.y);
}

bool Walk::IsInTheWay(const ColliderProxy& other) const {
    return other.blocks && self.MayMeet(other) && !other.collider->Owner().IsWithin(self.collider->Owner());
}

void Walk::GetFree() {
    for (int i = 0; i < MOST_ESCAPES; ++i) {
        Approach deepest;
        colliders.ForEachIn(capsule.GetBounds(), [&](const ColliderProxy& other) {
            if (!IsInTheWay(other)) return;
            if (const Approach gap = other.GapTo(capsule, 0); gap.distance < deepest.distance) deepest = gap;
        });
        if (deepest.distance == 0) return;

        // Straight up out of the ground, or it would creep downhill.
        const Vector3 way = IsWalkable(deepest.normal) ? UP / deepest.normal.y : deepest.normal;
        const Vector3 push = way * (CLEARANCE - deepest.distance);
        capsule = capsule.Moved(push);
        escape += push;
    }
}

/// Goes straight on until it meets something, and leaves in `motion` what is still to go.
std::optional<Obstacle> Walk::Advance(Vector3& motion) {
    if (IsZero(motion)) return {};
    const float length = glm::length(motion);
    const Vector3 direction = motion / length;
    const auto obstacle = colliders.Sweep(capsule.Moved(state.travel), direction, length + 2 * CLEARANCE,
                                          [this](const ColliderProxy& other) { return IsInTheWay(other); });
    float distance = length;
    if (obstacle) {
        const float closing = -glm::dot(obstacle->hit.normal, direction);
        distance = std::min(length, obstacle->hit.distance - CLEARANCE / closing);
        // One that is already there must not tremble.
        if (distance < CLEARANCE / 4) distance = 0;
    }
    state.travel += direction * distance;
    motion = direction * (length - distance);
    return obstacle;
}

void Walk::Record(const Obstacle& obstacle) {
    const ControllerHit hit{obstacle.proxy->collider, obstacle.hit.point, obstacle.hit.normal};
    const auto isSame = [&](const ControllerHit& earlier) {
        return earlier.collider == hit.collider && !Differ(earlier.normal, hit.normal);
    };
    if (state.hitCount < state.hits.size() && std::ranges::none_of(Hits(), isSame)) state.hits[state.hitCount++] = hit;
}

/// True if something too steep to walk up was in the way.
bool Walk::GoAcross(Vector3 motion) {
    const Vector3 wanted = motion;
    bool blocked = false;
    for (int i = 0; i < MOST_SLIDES; ++i) {
        const std::optional<Obstacle> obstacle = Advance(motion);
        if (!obstacle) break;
        Record(*obstacle);
        const Vector3 normal = obstacle->hit.normal;
        if (IsWalkable(normal)) {
            // Uphill it keeps its heading, and its pace on the map.
            state.grounded = true;
            motion.y = -glm::dot(Level(motion), normal) / normal.y;
        } else {
            // A steep slope counts as an upright wall, or sliding along it would climb it.
            blocked = true;
            motion = ProjectOnPlane(Level(motion), Normalized(Level(normal)));
        }
        // In a corner, each wall would hand it back to the other.
        if (glm::dot(motion, wanted) <= 0) break;
    }
    return blocked;
}

void Walk::GoAcrossOrStepUp(Vector3 motion, bool mayStep) {
    const State before = state;
    if (!GoAcross(motion) || !mayStep || stepHeight == 0) return;
    const State withoutStep = std::exchange(state, before);

    Vector3 rise = UP * stepHeight;
    Advance(rise);
    GoAcross(motion);
    Vector3 drop = UP * (before.travel.y - state.travel.y);
    const std::optional<Obstacle> landing = Advance(drop);

    const float soles = capsule.from.y - capsule.radius + before.travel.y;
    const bool gotFarther = glm::dot(state.travel - withoutStep.travel, Normalized(motion)) > CLEARANCE / 4;
    if (!gotFarther || (landing && (landing->hit.point.y > soles + stepHeight + CLEARANCE || !IsTread(*landing)))) {
        state = withoutStep;
    } else if (landing) {
        state.grounded = true;
        Record(*landing);
    }
}

/// A round foot on the edge of a step has a steep contact, so what counts is the surface just past it.
bool Walk::IsTread(const Obstacle& landing) const {
    if (IsWalkable(landing.hit.normal)) return true;
    const Vector3 past = landing.hit.point - Normalized(Level(landing.hit.normal)) * TREAD_INSET;
    const auto surface = landing.proxy->CastRay({past + UP * 2.0f * TREAD_INSET, -UP}, 4 * TREAD_INSET);
    return surface && IsWalkable(surface->normal);
}

void Walk::GoVertically(float distance) {
    Vector3 motion = UP * distance;
    for (int i = 0; i < MOST_SLIDES; ++i) {
        const std::optional<Obstacle> obstacle = Advance(motion);
        if (!obstacle) return;
        Record(*obstacle);
        const Vector3 normal = obstacle->hit.normal;
        // It stays on any ground, however steep: whether to slide off is for the character to decide.
        if (distance < 0 ? normal.y >= LEAST_SUPPORT : IsWalkable(-normal)) {
            state.grounded |= distance < 0;
            return;
        }
        motion = ProjectOnPlane(motion, normal);
    }
}

}  // namespace Platform::Physics
