/*
 * Checks two things worked out from a camera without drawing: where the sun's view lies and which
 * renderers are in sight. The first compares the sun's matrix for two camera poses; the second
 * moves an object about and reads the notices it got.
 */
#include "platform/render/view.h"

#include "platform/render/camera.h"
#include "platform/render/visibility.h"
#include "tests/support/world.h"

namespace Testing {
namespace {

TEST(SunView, MovesByWholeTexelsHoweverTheViewerMoves) {
    World world;
    const auto camera = world.AddWith<Camera>(R"({"$type": "Camera"})");
    const auto texelOfOrigin = [&](Vector3 position, float yaw) {
        camera->GetTransform().SetPose(position, FromEuler({30, yaw, 0}));
        const View sun = View::OfSun(FromEuler({50, -30, 0}), View::Of(*camera), 180, 2048);
        // Column 3 is where the world's origin lands. Clip space runs from -1 to 1 across 2048
        // texels, so one unit is 1024 of them. A shift by part of a texel would make shadow edges
        // shimmer as the camera moves.
        return Vector2(sun.WorldToClip()[3]) * 1024.0f;
    };
    const Vector2 moved = texelOfOrigin({3.21f, 50, -7.7f}, 17) - texelOfOrigin({0, 40, 0}, 0);
    EXPECT_GT(glm::length(moved), 10);
    EXPECT_THAT(moved, IsNear(glm::round(moved), 0.01f));
}

class Lookout : public Component, public VisibilityListener {
public:
    void BecameVisible() override { heard += "+"; }
    void BecameInvisible() override { heard += "-"; }

    std::string heard;
};

TEST(Visibility, NoticesComeOnceForEachChangeWithoutAPicture) {
    World world;
    world.Register<Lookout>();
    const auto camera = world.AddWith<Camera>(R"({"$type": "Camera"})");
    const auto lookout = world.AddWith<Lookout>(R"({"$type": "MeshRenderer", "mesh": "Box"}, {"$type": "Lookout"})");
    const auto heardAt = [&](Vector3 position) {
        lookout->GetTransform().SetPosition(position);
        // Two frames, so that a notice wrongly repeated in the second would be heard too.
        world.Step(2);
        return std::exchange(lookout->heard, "");
    };

    // It starts out unseen, so being behind the camera is no change and brings no notice.
    EXPECT_EQ(heardAt({0, 0, -10}), "");
    EXPECT_EQ(heardAt({0, 0, 10}), "+");
    EXPECT_EQ(heardAt({0, 6, 10}), "") << "its lower edge still shows";
    EXPECT_EQ(heardAt({0, 8, 10}), "-");
    EXPECT_EQ(heardAt({0, 0, 10}), "+");
    // An empty mask hides it as surely as moving away does.
    camera->cullingMask = {};
    EXPECT_EQ(heardAt({0, 0, 10}), "-");

    // Nothing is expected afterwards except that the frames run with the listener gone.
    Destroy(lookout->Owner());
    world.Step(2);
}

}  // namespace
}  // namespace Testing
