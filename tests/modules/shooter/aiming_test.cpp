/*
 * Gives aiming orders to a gunner and compares the aim points, directions and muzzle that result
 * with geometry worked out by hand. Targets are marks that carry the player hook, so an order can
 * name "Player" and a hit is logged as "hit". The turret cases count on the muzzle at (0, 1, 1)
 * pointing forward, while the rifle cases give a humanoid time to turn and then measure its muzzle
 * or bones. The trajectory test needs no gunner and calls the path calculation directly.
 */
#include "modules/shooter/lines/trajectory_renderer.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "tests/modules/shooter/range.h"

namespace Testing {
namespace {

constexpr std::string_view AT_PLAYER = R"("aim": "AimAtTarget", "target": "Player")";

Ref<SceneObject> AddPlayer(World& world, Vector3 position, std::string_view components = {}) {
    return world.Add(Mark("hit", position, R"({"$type": "HookPlayer"})" + And(components)));
}

// The player moves from x = 6 to x = -4 after aiming has begun. AimAtTarget must report the new
// place a frame later, while AimAtPosition keeps the point it took at the start, (6, 1.2, 0).
TEST(Aiming, ATargetIsFollowedAndAPositionIsNot) {
    for (const auto& [aim, expected] :
         {std::pair("AimAtTarget", Vector3(-4, 1.2f, 0)), {"AimAtPosition", {6, 1.2f, 0}}}) {
        Range range({});
        const auto player = AddPlayer(range, {6, 0, 0}, R"({"$type": "CharacterController", "height": 1.8})");
        range.Arm();
        range.Do(Order("ActionWeaponAim", fmt::format(R"("aim": "{}", "target": "Player")", aim)));
        player->GetTransform().SetPosition({-4, 0, 0});
        range.Step();
        EXPECT_THAT(range.shooter->aiming->GetAimingPosition(), IsNear(expected)) << aim;
    }
}

// The target is behind and above a muzzle that points forward, so the shot hits only if it uses
// the new aim at once: both orders stand in one list with no wait between them.
TEST(Aiming, AShotInTheFrameThatAimingStartsArrivesEvenFromACharacterWithoutAModel) {
    for (const char* components : {"", R"({"$type": "Character"})"}) {
        Range range({.components = components});
        AddPlayer(range, {-20, 9, -3});
        range.Arm();
        range.Do(Joined(Order("ActionWeaponAim", AT_PLAYER), Order("ActionWeaponShoot")));
        EXPECT_EQ(Said(range), "hit") << components;
    }
}

// Steps of 0.5 up to a distance of 2 give 2 points. Steps of 0.0001 up to 100 must stop at exactly
// MOST_POINTS.
TEST(Aiming, ATrajectoryHasOnlySoManyPointsHoweverFineItsSteps) {
    World world;
    const auto muzzle = world.Add("{}");
    TrajectoryRenderer::Trajectory trajectory;
    trajectory.minVelocity = 1;
    const struct {
        float resolution, maxDistance;
        std::size_t points;
    } cases[] = {{0.5f, 2, 2}, {1e-4f, 100, TrajectoryRenderer::MOST_POINTS}};
    for (const auto& [resolution, maxDistance, points] : cases) {
        trajectory.resolution = resolution;
        trajectory.maxDistance = maxDistance;
        const auto path = TrajectoryRenderer::GetTrajectory(muzzle->GetTransform(), trajectory, 0);
        EXPECT_EQ(path.points.size(), points) << resolution;
    }
}

// On the floor, (3, 0, 4) less the muzzle (0, 1, 1) is (3, -1, 3), a shot that dips; on the plane
// it stays level. For the XY side view the ray starts at the muzzle with its z set to 0, so (-3,
// 2, 0) less (0, 1, 0) is (-3, 1, 0).
TEST(Aiming, TheCameraAndThePointerSteerIt) {
    const Vector3 muzzle(0, 1, 1), eye(10, 10, -10);
    const struct {
        std::string fields;
        Vector3 pointedAt, castFrom, direction;
    } cases[] = {
        {R"("aim": "AimCameraDirection")", {}, eye, FromEuler({35, -45, 0}) * FORWARD},
        {R"("aim": "AimTopDownPlane")", {3, 0, 4}, muzzle, {3, 0, 4}},
        {R"("aim": "AimTopDownFloor")", {3, 0, 4}, muzzle, {3, -1, 3}},
        {R"("aim": "AimSideScroll", "axis": "XY")", {-3, 2, 0}, {0, 1, 0}, {-3, 1, 0}},
        {R"("aim": "AimSideScroll", "axis": "YZ")", {0, 3, 4}, muzzle, {0, 2, 3}},
    };
    for (const auto& [fields, pointedAt, castFrom, direction] : cases) {
        Range range({});
        const auto camera = range
                                .Add(R"({"position": [10, 10, -10], "rotation": [35, -45, 0],
            "components": [{"$type": "Camera"}, {"$type": "HookCamera"}]},)" +
                                     Floor())
                                ->GetComponent<Camera>();
        // The pointer goes to the spot on the screen where the camera sees the point, so the aim
        // has to project it back into the world.
        InputFeed::MouseMove(Vector2(camera->WorldToScreenPoint(pointedAt)), {});
        range.Arm();
        range.Do(Order("ActionWeaponAim", fields));
        const AimingBase& aiming = *range.shooter->aiming;
        EXPECT_THAT(aiming.pointShootingWeapon, IsNear(muzzle)) << fields;
        EXPECT_THAT(aiming.pointShootingRaycast, IsNear(castFrom)) << fields;
        EXPECT_THAT(Normalized(aiming.GetAimingDirection()), IsNear(Normalized(direction), 0.01f)) << fields;
    }
}

TEST(Aiming, ASoldierTurnsAndPointsHisRifleAtAHelicopter) {
    for (const Vector3 helicopter : {Vector3(30, 25, -20), Vector3(-8, 40, 8), Vector3(0, 1, 40)}) {
        Range range({.humanoid = true});
        AddPlayer(range, helicopter);
        range.Do(Joined(Order("ActionWeaponDraw", R"("weapon": "Characters/Rifle")"),
                        Order("ActionWeaponAim", AT_PLAYER), Wait(1.5f)));
        const WeaponMuzzle& muzzle = *range.shooter->muzzle;
        EXPECT_LT(Angle(muzzle.GetDirection(), helicopter - muzzle.GetPosition()), 4);

        // An order that names no aim stops the aiming: the rifle sinks and the body's facing is
        // released.
        range.Do(Joined(Order("ActionWeaponAim"), Wait(1)));
        EXPECT_LT(muzzle.GetDirection().y, 0);
        EXPECT_EQ(range.shooter->character->characterLocomotion.overrideFaceDirection,
                  CharacterLocomotion::OVERRIDE_FACE_DIRECTION::None);
    }
}

TEST(Aiming, ASoldierWhoFallsWhileAimingComesToRest) {
    Range range({.humanoid = true});
    AddPlayer(range, {0, 30, 30});
    range.Do(Joined(Order("ActionWeaponDraw", R"("weapon": "Characters/Rifle")"), Order("ActionWeaponAim", AT_PLAYER),
                    Wait(0.5f)));
    const Transform& shoulder = *range.shooter->animator->Bone(HumanBone::RightShoulder);
    range.shooter->character->SetRagdoll(true);
    range.Step();
    // A shoulder that went on turning after this reading would show that aiming still drives a
    // body which now belongs to the ragdoll.
    const Quaternion fallen = shoulder.LocalRotation();
    range.Step(3);
    EXPECT_LT(Angle(shoulder.LocalRotation(), fallen), 1);
}

}  // namespace
}  // namespace Testing
