/*
 * Builds jointed figures from a table of bones and lets them fall, checking that they hold
 * together, keep to their joint limits and come to rest. Ragdoll adds the bones in table order as
 * kinematic bodies with their colliders off, which leaves a figure standing until Drop frees it.
 * Scene objects are nested as the bones are, so a bone's local pose can be read as the state of
 * its joint.
 */
#include "platform/physics/character_joint.h"
#include "platform/physics/physics.h"
#include "tests/platform/physics/ground.h"

namespace Testing {
namespace {

// The position is relative to the parent bone and is where the joint sits. A length above 0
// chooses the capsule, otherwise `size` makes a box. Limits are in degrees.
struct Bone {
    std::string name, parent;
    Vector3 position;
    /// Its collider: a capsule that hangs down this far, or a box of this size about `center`.
    float length;
    Vector3 size, center;
    float mass, lowTwist, highTwist, swing;
};

// A parent must come before its children, because AddBone looks it up by name among the bones
// already made. The one without a parent gets no joint.
const Bone SKELETON[] = {
    {"hips", "", {0, 1, 0}, 0, {0.4f, 0.2f, 0.25f}, {}, 8},
    {"spine", "hips", {0, 0.1f, 0}, 0, {0.4f, 0.4f, 0.25f}, {0, 0.2f, 0}, 16, -20, 20, 10},
    {"head", "spine", {0, 0.5f, 0}, 0, Vector3(0.2f), {0, 0.1f, 0}, 8, -40, 25, 25},
    {"left thigh", "hips", {-0.11f, -0.05f, 0}, 0.45f, {}, {}, 8, -20, 70, 30},
    {"right thigh", "hips", {0.11f, -0.05f, 0}, 0.45f, {}, {}, 8, -20, 70, 30},
    {"left shin", "left thigh", {0, -0.45f, 0}, 0.48f, {}, {}, 4, -80, 0, 0},
    {"right shin", "right thigh", {0, -0.45f, 0}, 0.48f, {}, {}, 4, -80, 0, 0},
    {"left arm", "spine", {-0.24f, 0.38f, 0}, 0.3f, {}, {}, 6, -10, 70, 50},
    {"right arm", "spine", {0.24f, 0.38f, 0}, 0.3f, {}, {}, 6, -10, 70, 50},
    {"left forearm", "left arm", {0, -0.3f, 0}, 0.35f, {}, {}, 6, 0, 90, 0},
    {"right forearm", "right arm", {0, -0.3f, 0}, 0.35f, {}, {}, 6, 0, 90, 0},
};

/// A standing figure of kinematic bones, which `Drop` lets fall.
class Ragdoll {
public:
    // The root is posed before the bones are added, so they take their places relative to the
    // final pose.
    Ragdoll(Vector3 feet, float yaw) : root(SceneObject::Create("figure")) {
        root->GetTransform().SetPose(feet, AngleAxis(yaw, UP));
        for (const Bone& bone : SKELETON) bodies.push_back(AddBone(bone));
    }

    void Drop(Vector3 velocity) {
        for (const Ref<Rigidbody> body : bodies) {
            body->SetKinematic(false);
            body->GetComponent<Collider>()->SetEnabled(true);
            // This mode adds the same velocity whatever the mass, so the whole figure sets off
            // together.
            body->AddForce(velocity, ForceMode::VelocityChange);
        }
    }

    bool IsAsleep() const {
        return std::ranges::all_of(bodies, [](Ref<Rigidbody> body) { return body->IsSleeping(); });
    }

    Ref<SceneObject> Find(std::string_view name) const {
        return root->FindInTree(Inactive::Skip, [&](SceneObject& object) { return object.Name() == name; });
    }

    /// Positive for a limb that has swung forward.
    float TwistOf(std::string_view name) const {
        // Brings the parent's downward direction into the bone's own frame and measures its angle
        // there, leaving out any sideways part. A turn of 70 degrees about RIGHT gives (0, -0.34,
        // 0.94) and so a twist of -70, a limb swung backward.
        const Vector3 down = glm::conjugate(Find(name)->GetTransform().LocalRotation()) * -UP;
        return glm::degrees(std::atan2(-down.z, -down.y));
    }

    const Ref<SceneObject> root;
    std::vector<Ref<Rigidbody>> bodies;

private:
    Ref<Rigidbody> AddBone(const Bone& bone) {
        const Ref<SceneObject> parent = bone.parent.empty() ? root : Find(bone.parent);
        const auto object = SceneObject::Create(bone.name, parent);
        object->GetTransform().SetLocalPosition(bone.position);
        // Keeps the rays of GroundUnder from landing on a figure instead of the ground.
        object->SetLayer(Layer::IGNORE_RAYCAST);
        if (bone.length > 0) {
            const auto capsule = object->AddComponent<CapsuleCollider>();
            capsule->SetHeight(bone.length);
            capsule->SetRadius(bone.length / 4);
        } else {
            object->AddComponent<BoxCollider>()->SetSize(bone.size);
        }
        // Moves a capsule down by half its length, so that its upper end is at the joint. A box
        // has length 0 and keeps its own center.
        object->GetComponent<Collider>()->SetCenter(bone.center - UP * (bone.length / 2));
        object->GetComponent<Collider>()->SetEnabled(false);

        const auto body = object->AddComponent<Rigidbody>();
        body->SetMass(bone.mass);
        body->SetKinematic(true);
        body->interpolate = true;
        if (parent == root) return body;

        const auto joint = object->AddComponent<CharacterJoint>();
        joint->swingAxis = FORWARD;
        joint->lowTwistLimit = bone.lowTwist;
        joint->highTwistLimit = bone.highTwist;
        // With 0 here as well as below, as for shins and forearms, the joint can only twist, like
        // a hinge.
        joint->swing1Limit = bone.swing;
        joint->swing2Limit = 0;
        // The parent's body already exists, since AddBone finished that bone earlier.
        joint->Connect(parent->GetComponent<Rigidbody>());
        return body;
    }
};

Vector3 GroundUnder(Vector3 point) { return Physics::Raycast({{point.x, 50, point.z}, -UP}).value().point; }

TEST(Ragdoll, FallsWholeWithinItsLimitsAndComesToRest) {
    World world;
    AddHills(world);
    std::vector<Ragdoll> figures;
    for (int i = 0; i < 12; ++i) {
        // Feet are 1 - 0.05 - 0.45 - 0.48 = 0.02 above the figure's origin, so every fourth figure
        // starts with them 0.33 deep.
        const float sunk = i % 4 == 3 ? 0.35f : 0;
        figures.emplace_back(GroundUnder({i * 17 - 100, 0, i * 9 - 50}) - UP * sunk, i * 50.0f);
    }
    world.Step(5);
    // Some start with their shins underground. Some just crumple, some are thrown, and the last is slammed into the
    // ground.
    for (int i = 0; i < 12; ++i) figures[i].Drop(i == 11 ? -UP * 40.0f : Vector3(1, 1.2f, 0.3f) * float(i));
    ASSERT_TRUE(world.StepUntil([&] { return std::ranges::all_of(figures, &Ragdoll::IsAsleep); }, 12 * 60));

    for (const Ragdoll& figure : figures) {
        for (const Bone& bone : SKELETON) {
            SCOPED_TRACE(bone.name);
            const Transform& transform = figure.Find(bone.name)->GetTransform();
            EXPECT_NEAR(transform.Position().y - GroundUnder(transform.Position()).y, 0.3f, 0.35f);
            if (bone.parent.empty()) continue;
            // The joints have to hold: a bone may drift 0.02 at most from its place on its parent.
            EXPECT_THAT(transform.LocalPosition(), IsNear(bone.position, 0.02f));
            EXPECT_GT(figure.TwistOf(bone.name), bone.lowTwist - 8);
            EXPECT_LT(figure.TwistOf(bone.name), bone.highTwist + 8);
        }
    }
}

TEST(Ragdoll, ALimbThatStartsBeyondItsLimitEasesBack) {
    World world;
    // Without gravity, nothing but the joint limit is left to turn the forearm.
    Physics::SetGravity({});
    Ragdoll figure({}, 0);
    figure.Find("left forearm")->GetTransform().SetLocalRotation(AngleAxis(70, RIGHT));
    figure.Drop({});
    world.Step(6);
    // It starts at -70 with a lower limit of 0. After six steps it must still be well outside,
    // which rules out a snap back.
    EXPECT_LT(figure.TwistOf("left forearm"), -40);
    world.StepSeconds(1);
    EXPECT_GT(figure.TwistOf("left forearm"), -3);
}

TEST(Ragdoll, SurvivesBeingTakenApartAndStoodUpInMidFall) {
    World world;
    AddFloor(world);
    Ragdoll figure({}, 0);
    figure.Drop(FORWARD);
    world.Step(20);
    // The left shin hangs from this bone, and the next line takes away a body that the joints of
    // the head and both arms are connected to.
    Destroy(figure.Find("left thigh"));
    Destroy(figure.Find("spine")->GetComponent<Rigidbody>());
    world.Step(20);

    const auto hips = figure.bodies.front();
    hips->SetKinematic(true);
    hips->GetTransform().SetPose({0, 5, 0}, {});
    world.StepSeconds(3);
    EXPECT_EQ(hips->GetTransform().Position(), Vector3(0, 5, 0));
    // The remaining leg hangs straight from the raised hips: 5 - 0.05 - 0.45 = 4.5.
    EXPECT_NEAR(figure.Find("right shin")->GetTransform().Position().y, 4.5f, 0.05f);
}

TEST(Ragdoll, APileFallsTheSameWayWhereverItIsInMemory) {
    const auto run = [](int litter) {
        std::vector<std::string> holes;
        for (int i = 0; i < litter; ++i) holes.emplace_back(16 + i * 37 % 900, ' ');
        // Swapping with an empty string gives the memory back, which clearing would not do. Every
        // other block is freed, so what the world allocates next lands at scattered addresses.
        for (int i = 0; i < litter; i += 2) std::string().swap(holes[i]);

        World world;
        AddFloor(world);
        std::vector<Ragdoll> figures;
        // A figure is about 1.8 tall, so at 2 apart they stand above one another without touching.
        for (int i = 0; i < 5; ++i) figures.emplace_back(UP * (2.0f * float(i)), i * 40.0f).Drop({});
        world.StepSeconds(3);
        std::vector<Vector3> positions;
        for (const Ragdoll& figure : figures) positions.push_back(figure.Find("head")->GetTransform().Position());
        return positions;
    };
    // Compared exactly: an order of solving that depended on addresses would soon show in the last
    // digits.
    EXPECT_EQ(run(0), run(5000));
}

}  // namespace
}  // namespace Testing
