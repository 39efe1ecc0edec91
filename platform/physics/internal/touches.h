#pragma once

#include <vector>

#include "platform/physics/internal/collider_proxy.h"
#include "platform/physics/notices.h"

namespace Platform::Physics {

/// Two colliders that touch, or that overlap where one is a volume.
struct Touch {
    /// For a contact, the vectors are as `a` sees them.
    Touch(const ColliderProxy& a, const ColliderProxy& b, Vector3 point = {}, Vector3 normal = {},
          Vector3 relativeVelocity = {});

    /// The two colliders' serials, the lower first. It names the touch, and orders the notices.
    std::pair<std::int64_t, std::int64_t> key;
    /// As the first of them sees it.
    Contact contact;
};

/// Turns the touches of one step after another into notices of what began, stayed and ended.
class TouchLog {
public:
    enum class Kind { Volume, Contact };

    explicit TouchLog(Kind kind) : kind(kind) {}

    const std::vector<Touch>& Previous() const { return previous; }
    /// For this step. Of several between the same two, one counts.
    void Add(const Touch& touch) { current.push_back(touch); }
    /// Ends the step. Listeners may do anything: the log holds only references, and nothing else adds to it.
    void Deliver();

private:
    enum class Phase { Began, Stayed, Ended };

    void TellBoth(const Contact& contact, Phase phase);
    /// False when nobody there listens.
    bool Tell(SceneObject& object, const Contact& contact, Phase phase) const;

    Kind kind;
    std::vector<Touch> previous, current;
    /// Moves on with each step, and whenever a listener has been called and may have changed the world.
    std::uint64_t epoch = 0;
};

}  // namespace Platform::Physics
