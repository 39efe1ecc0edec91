/*
 * Checks that a camera's conversions between world, screen and clip space agree with each other,
 * and how the main camera is chosen. The expected numbers rest on a screen of 1280 by 720 with its
 * origin at the bottom left.
 */
#include "platform/render/camera.h"

#include "tests/support/world.h"

namespace Testing {
namespace {

TEST(Camera, ScreenPointsRaysAndTheProjectionAgree) {
    for (const std::string lens : {R"("fieldOfView": 40)", R"("orthographic": true)"}) {
        World world;
        // The scale is there to show that it does not disturb the conversions.
        world.Add(R"({"name": "Eye", "position": [3, 20, -5], "rotation": [30, 70, 10], "scale": [2, 2, 2],
                      "components": [{"$type": "Camera", )" +
                  lens + "}]}");
        const Camera& camera = world.Get<Camera>("Eye");

        const Vector3 point = camera.ScreenPointToRay({960, 180}).At(25);
        const Vector3 onScreen = camera.WorldToScreenPoint(point);
        EXPECT_THAT(Vector2(onScreen), IsNear(Vector2(960, 180), 0.01f)) << lens;
        EXPECT_THAT(camera.ScreenToWorldPoint(onScreen), IsNear(point)) << lens;
        const Vector4 clip = camera.Projection() * camera.WorldToView() * Vector4(point, 1);
        // 960 / 640 - 1 = 0.5 across and 180 / 360 - 1 = -0.5 up.
        EXPECT_THAT(Vector2(clip) / clip.w, IsNear(Vector2(0.5f, -0.5f))) << lens;
    }
}

TEST(Camera, RightIsRightAndBehindIsNegative) {
    World world;
    const Ref<Camera> camera = world.AddWith<Camera>(R"({"$type": "Camera", "fieldOfView": 90})");
    // At 90 degrees, a point as high as it is deep lies on the top edge: 360 + 360 = 720, and 640
    // + 360 = 1000 across. The third number is the depth.
    EXPECT_THAT(camera->WorldToScreenPoint({10, 10, 10}), IsNear(Vector3(1000, 720, 10)));
    EXPECT_LT(camera->WorldToScreenPoint({0, 0, -1}).z, 0);
    // A point level with the camera has depth 0, which must not end in a division by zero.
    EXPECT_TRUE(IsFinite(camera->WorldToScreenPoint({1, 1, 0})));
}

TEST(Camera, TheMainOneIsTaggedAndEnabled) {
    World world;
    world.Add(R"({"components": [{"$type": "Camera"}]},
                 {"name": "A", "tag": "MainCamera", "components": [{"$type": "Camera"}]},
                 {"name": "B", "tag": "MainCamera", "components": [{"$type": "Camera"}]})");
    // The untagged camera comes first in the scene and is passed over.
    EXPECT_EQ(Camera::Main()->Name(), "A");
    world.Find("A").SetActive(false);
    EXPECT_EQ(Camera::Main()->Name(), "B");
    world.Get<Camera>("B").SetEnabled(false);
    EXPECT_FALSE(Camera::Main());
}

}  // namespace
}  // namespace Testing
