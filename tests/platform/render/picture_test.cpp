/*
 * Builds small scenes from JSON, draws them and checks the colour of chosen pixels. The fixture
 * holds one world with a 160 by 120 screen and a camera at the origin that looks along +z. A test
 * adds shapes, lights or lists and then names a point in the world; Seen projects that point,
 * captures a new picture and returns the pixel there, so a change made between two calls shows in
 * the second. The expected colours follow from the geometry, so moving a shape or the camera means
 * working them out again.
 */
#include <fmt/format.h>

#include "platform/device/application.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/draw_list.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/quality.h"
#include "platform/render/reflection_probe.h"
#include "tests/support/world.h"

namespace Testing {
namespace {

/// A small screen, and a camera at the origin that sees black where there is nothing.
class Picture : public testing::Test {
protected:
    Picture() {
        world.Add(R"({"name": "Eye", "components": [{"$type": "Camera", "background": "Color", "fieldOfView": 90}]})");
    }

    Camera& Eye() { return world.Get<Camera>("Eye"); }

    // The material goes into the JSON as it stands, so it has to be a whole JSON object; the
    // default is an empty one. The doubled braces are how fmt writes a single brace.
    Ref<SceneObject> AddShape(std::string_view mesh, Vector3 position, Vector3 size, std::string_view material = "{}") {
        const Ref<SceneObject> shape = world.Add(fmt::format(
            R"({{"components": [{{"$type": "MeshRenderer", "mesh": "{}", "material": {}}}]}})", mesh, material));
        shape->GetTransform().SetPosition(position);
        shape->GetTransform().SetLocalScale(size);
        return shape;
    }

    /// Draws a picture, and gives the pixel that shows a point of the world.
    Color32 Seen(Vector3 point) {
        // The point must lie in front of the camera and within the picture, since the coordinates
        // are cut to whole pixels and used as an index. At depth 10 the view reaches 10 up and
        // down and about 13.3 to each side.
        const Vector3 onScreen = Eye().WorldToScreenPoint(point);
        return world.Capture().At(int(onScreen.x), int(onScreen.y));
    }

    /// White ground 20 below the camera, which looks down on it.
    void LookAtGround() {
        Eye().GetTransform().SetRotation(FromEuler({90, 0, 0}));
        AddShape("Plane", {0, -20, 0}, Vector3(100));
    }

    // Red covers just the upper left quarter of the blue image, so a flip in either direction
    // moves it to a place where a test expects blue.
    World world{{.files = {{"Halves.svg", R"(<svg width="16" height="16"><rect width="16" height="16" fill="#00f"/>
                                             <rect width="8" height="8" fill="#f00"/></svg>)"}},
                 .width = 160,
                 .height = 120}};
};

// Unlit, so its pixels are plain #00ff00 whatever lights a test has.
constexpr std::string_view GREEN = R"({"color": "#00ff00", "unlit": true})";

TEST_F(Picture, NothingTouchesTheGraphicsDeviceUntilOneIsAskedFor) {
    AddShape("Box", {0, 0, 5}, Vector3(1));
    world.Step(3);
    EXPECT_EQ(Display::Current().Facts().name, "");
    world.Capture();
    EXPECT_NE(Display::Current().Facts().name, "");
}

TEST_F(Picture, MaterialsBlendOverWhatIsBehindThemWhateverTheOrderTheyWereMadeIn) {
    // The first case names no blend, so its alpha is ignored. With alpha 0x80 over green,
    // Transparent gives red 128 and green 255 - 128 = 127, which is #807f00, while Additive keeps
    // the full green: #80ff00. The last is black under light and shows its emission alone.
    const struct {
        std::string material, seen;
    } cases[] = {{R"({"unlit": true, "color": "#ff000080"})", "#ff0000"},
                 {R"({"unlit": true, "color": "#ff000080", "blend": "Transparent"})", "#807f00"},
                 {R"({"unlit": true, "color": "#ff000080", "blend": "Additive"})", "#80ff00"},
                 {R"({"color": "#000000", "emission": "#2040ff"})", "#2040ff"}};
    for (const auto& [material, seen] : cases) {
        // The negative width mirrors the box, which turns its triangles inside out; it must still
        // show its front. The box behind is at twice the distance on the same line of sight, so it
        // fills the background of the pixel.
        const auto front = AddShape("Box", {2, 1, 5}, {-1, 1, 1}, material);
        const auto back = AddShape("Box", {4, 2, 10}, Vector3(4), GREEN);
        EXPECT_THAT(Seen({2, 1, 5}), IsColor(seen)) << material;
        front->SetActive(false);
        back->SetActive(false);
    }

    // The nearer box is made first, yet the sphere has to be drawn before it: half red over blue
    // gives #80007f, and creation order would not.
    AddShape("Box", {0, 0, 5}, Vector3(1), R"({"unlit": true, "color": "#ff000080", "blend": "Transparent"})");
    AddShape("Sphere", {0, 0, 9}, Vector3(2), R"({"unlit": true, "color": "#0000ff", "blend": "Transparent"})");
    EXPECT_THAT(Seen({0, 0, 5}), IsColor("#80007f"));
}

TEST_F(Picture, ATextureIsUprightAndAChangeToItShows) {
    // The near face lies at z = 2 and spans -1 to 1, so the three points fall in three different
    // quarters of the image.
    const auto box = AddShape("Box", {0, 0, 2.5f}, {2, 2, 1}, R"({"unlit": true, "texture": "Halves.svg"})");
    EXPECT_THAT(Seen({-0.5f, 0.5f, 2}), IsColor("#ff0000"));
    EXPECT_THAT(Seen({0.5f, 0.5f, 2}), IsColor("#0000ff"));
    EXPECT_THAT(Seen({-0.5f, -0.5f, 2}), IsColor("#0000ff"));

    // The new bitmap differs from the old one in size as well as in colour, and the next picture
    // has to show it without any further call.
    box->GetComponent<Renderer>()->material->texture->EditPixels() = Bitmap(2, 2, {255, 255, 0});
    EXPECT_THAT(Seen({0, 0, 2}), IsColor("#ffff00"));
}

TEST_F(Picture, TheSunCastsShadowsAtEveryQualityLevelButTheLowest) {
    LookAtGround();
    world.Add(R"({"rotation": [45, 90, 0], "components": [{"$type": "Light", "kind": "Sun", "intensity": 0.7}]})");
    const auto caster = AddShape("Box", {0, -12, 0}, Vector3(4));
    // The sun shines down at 45 degrees towards +x. The box is 8 above the ground, so its shadow
    // lands 8 to the side, at x = 8; the point at x = -8 stays in the light. From the camera the
    // box covers neither.
    constexpr Vector3 SHADED{8, -20, 0}, OPEN{-8, -20, 0};

    for (int level = 0; level < Quality::LevelCount(); ++level) {
        Quality::SetLevel(level);
        EXPECT_GT(Seen(OPEN).r, 220) << level;
        // Compares two truths: the point is dark exactly when the level is above 0.
        EXPECT_EQ(Seen(SHADED).r<160, level> 0) << level;
    }
    caster->GetComponent<Renderer>()->castShadows = false;
    EXPECT_EQ(Seen(SHADED), Seen(OPEN));
}

TEST_F(Picture, HigherLevelsSmoothEdgesButOnlyWhenExpensiveChangesAreAllowed) {
    // The tilt makes the edges cross pixels at a slant. Green and black are the only colours in
    // the scene, so a green strictly between 0 and 255 can come only from a smoothed edge.
    AddShape("Box", {0, 0, 5}, Vector3(2), GREEN)->GetTransform().SetRotation(FromEuler({0, 0, 20}));
    const auto isSmooth = [&] {
        return std::ranges::any_of(world.Capture().pixels, [](Color32 pixel) { return pixel.g > 0 && pixel.g < 255; });
    };
    // A level past the end is cut to the last one. With false the level changes but the smoothing
    // waits; asking again for the same level then has to apply it.
    Quality::SetLevel(99, false);
    EXPECT_EQ(Quality::Level(), Quality::LevelCount() - 1);
    EXPECT_FALSE(isSmooth());
    Quality::SetLevel(99);
    EXPECT_TRUE(isSmooth());
}

TEST_F(Picture, TheNearestPointLightsShineWithinTheirRange) {
    LookAtGround();
    // From the camera the lights are about 26.9, 18 and 21.6 away. The blue one is made first but
    // is the farthest, so with two lights allowed it is the one left out. The black ambient light
    // leaves unlit ground at #000000.
    world.Add(R"({"components": [{"$type": "Environment", "ambientSky": "#000000"}]},
        {"position": [20, -18, 0], "components": [{"$type": "Light", "range": 5, "color": "#0000ff"}]},
        {"position": [0, -18, 0], "components": [{"$type": "Light", "range": 5, "color": "#ff0000"}]},
        {"position": [-12, -18, 0], "components": [{"$type": "Light", "range": 5, "color": "#00ff00"}]})");
    EXPECT_THAT(Seen({0, -20, 0}), IsColor("#b40000", 10));
    EXPECT_THAT(Seen({-12, -20, 0}), IsColor("#00b400", 10));
    // The red light hangs 2 above the ground, so this point is about 6.3 from it, beyond the range
    // of 5.
    EXPECT_THAT(Seen({6, -20, 0}), IsColor("#000000"));
    EXPECT_THAT(Seen({20, -20, 0}), IsColor("#000000")) << "the default level has two";
}

TEST_F(Picture, FogMeetsTheSkyAtTheHorizon) {
    Eye().background = Camera::Background::Sky;
    world.Add(R"({"components": [{"$type": "Environment", "skyColor": "#0000ff", "horizonColor": "#ff0000",
                                  "fogStart": 10, "fogEnd": 30}]})");
    // The front face is at z = 20, halfway between fogStart and fogEnd, so green and the red
    // horizon mix evenly. The second box lies wholly past fogEnd and takes the horizon colour, the
    // same as the bare sky beside it.
    AddShape("Box", {0, 0, 20.5f}, {4, 4, 1}, GREEN);
    AddShape("Box", {20, 0, 40}, Vector3(8), GREEN);
    EXPECT_THAT(Seen({0, 0, 20}), IsColor("#807f00"));
    EXPECT_THAT(Seen({20, 0, 40}), IsColor("#ff0000"));
    EXPECT_THAT(Seen({-20, -1, 40}), IsColor("#ff0000"));
    EXPECT_THAT(Seen({0, 9.5f, 10}), IsColor("#0000ff", 5));
}

TEST_F(Picture, CamerasDrawInOrderAndOnlyTheirLayers) {
    AddShape("Box", {0, 0, 2}, Vector3(1), R"({"unlit": true})");
    AddShape("Box", {0, 0, 20}, Vector3(2), GREEN)->SetLayer(Layer::UI);
    AddShape("Box", {10, 0, 20}, Vector3(2), GREEN)->SetLayer(Layer::UI);
    Eye().cullingMask = LayerMask{1};
    EXPECT_THAT(Seen({10, 0, 20}), IsColor("#000000"));

    // The second camera keeps the colours already drawn but not their depth: its green box, 20
    // away, covers the white one at 2, and the white still shows around it.
    world.Add(R"({"components": [{"$type": "Camera", "order": 1, "background": "Keep", "cullingMask": ["UI"]}]})");
    EXPECT_THAT(Seen({0, 0, 2}), IsColor("#00ff00"));
    EXPECT_THAT(Seen({0.4f, 0.4f, 1.5f}), IsColor("#ffffff"));
}

TEST_F(Picture, ShapesShareACallWhateverTheirColourAndThoseOutOfViewCostNothing) {
    for (int i = 0; i < 10; ++i) {
        AddShape("Box", {i, 0, 20}, Vector3(1), fmt::format(R"({{"color": [0.{}, 0, 0]}})", i));
        AddShape("Sphere", {i, 0, -20}, Vector3(1));
    }
    // One draw call for ten boxes of twelve triangles, 120 in all; the spheres behind the camera
    // add nothing.
    EXPECT_THAT(world.DrawCost(), testing::FieldsAre(1, 120));
}

TEST_F(Picture, LinesFaceTheCameraAndShareACall) {
    // The width grows from 0 to 4 over a length of 10. At x = 4 the half width is 1.8, so 1.2 is
    // inside; at x = -4 it is 0.2, so 1.2 is outside. The cap reaches 2 past the end, to x = 7.
    // The repeated point has no direction of its own and must not break the strip.
    world.Add(R"({"components": [
        {"$type": "LineRenderer", "positions": [[-5, 0, 10], [0, 0, 10], [0, 0, 10], [5, 0, 10]], "startWidth": 0,
         "endWidth": 4, "capVertices": 5, "color": "#ff0000"},
        {"$type": "LineRenderer", "positions": [[-8, -5, 10], [-8, 5, 10]], "startWidth": 1, "endWidth": 1,
         "color": "#00ff0080"}]})");
    EXPECT_THAT(Seen({4, 1.2f, 10}), IsColor("#ff0000"));
    EXPECT_THAT(Seen({-4, 1.2f, 10}), IsColor("#000000"));
    EXPECT_THAT(Seen({6.2f, 0, 10}), IsColor("#ff0000")) << "the cap";
    EXPECT_THAT(Seen({-8, 0, 10}), IsColor("#008000"));
    EXPECT_EQ(world.DrawCost().drawCalls, 1);
}

TEST_F(Picture, ATrailFollowsItsObjectAndFades) {
    const auto trail = world.AddWith<TrailRenderer>(R"({"$type": "TrailRenderer", "startWidth": 1, "endWidth": 1})");
    // The step is in the loop's increment, so each position is set before the frame that records
    // it.
    for (int x = -5; x <= 5; ++x, world.Step()) trail->GetTransform().SetPosition({x, 0, 10});
    EXPECT_THAT(Seen({-3, 0, 10}), IsColor("#ffffff"));
    world.StepSeconds(0.6f);
    EXPECT_THAT(Seen({-3, 0, 10}), IsColor("#000000"));
}

TEST_F(Picture, AMirrorShowsWhatItsProbeLastSaw) {
    AddShape("Box", {0, 0, 3}, {4, 4, 0.1f}, R"({"reflectivity": 1})");
    const auto behind = AddShape("Box", {3, 3, -10}, Vector3(3), GREEN);
    const auto probe = world.AddWith<ReflectionProbe>(R"({"$type": "ReflectionProbe"})");
    // The mirror turns the sight line (0.9, 0.9, 3) into (0.9, 0.9, -3), which from the probe at
    // the origin leads to the box at (3, 3, -10).
    constexpr Vector3 IMAGE{0.9f, 0.9f, 3};
    EXPECT_THAT(Seen(IMAGE), IsColor("#00ff00"));

    behind->GetComponent<Renderer>()->OwnMaterial().color = {1, 0, 0};
    world.Step();
    EXPECT_THAT(Seen(IMAGE), IsColor("#00ff00"));

    // Rendering is asked for here and done in the next step; the returned number tells this
    // request from others.
    const int render = probe->Render();
    EXPECT_FALSE(probe->IsFinished(render));
    world.Step();
    EXPECT_TRUE(probe->IsFinished(render));
    EXPECT_THAT(Seen(IMAGE), IsColor("#ff0000"));
}

TEST_F(Picture, OverlaysAreClippedAndListsInTheWorldAreHiddenByIt) {
    // Static, since the queue takes their addresses each time a picture is drawn and the callback
    // can use them without a capture. They keep their contents if the test is repeated, hence the
    // calls to Clear.
    static DrawList overlay, placed;
    const auto fill = [](DrawList& list, float low, float high, Color32 color) {
        list.AddQuad({{low, low, 0}, {}, color}, {{low, high, 0}, {}, color}, {{high, high, 0}, {}, color},
                     {{high, low, 0}, {}, color});
    };
    overlay.Clear();
    overlay.SetClip(DrawList::Clip{{0, 0}, {10, 20}});
    fill(overlay, 0, 30, {255, 0, 0, 128});
    placed.Clear();
    fill(placed, -4, 4, {0, 0, 255});
    Display::Current().fillQueue = [](DrawQueue& queue) {
        queue.overlays.push_back(&overlay);
        queue.inWorld.push_back({&placed, Matrix4(1)});
        // Column 3 of the matrix is the translation. At z = 10 the blue quad lies behind the green
        // box, which hides its middle but not the point (3, 3).
        queue.inWorld.back().toWorld[3].z = 10;
    };
    AddShape("Box", {0, 0, 5}, Vector3(1), GREEN);

    EXPECT_THAT(world.Capture().At(5, 15), IsColor("#800000"));
    EXPECT_THAT(world.Capture().At(15, 5), IsColor("#000000"));
    EXPECT_THAT(Seen({3, 3, 10}), IsColor("#0000ff"));
    EXPECT_THAT(Seen({0, 0, 10}), IsColor("#00ff00"));
}

TEST_F(Picture, ItFollowsTheScreenDownToOnePixel) {
    AddShape("Box", {0, 0, 5}, Vector3(1), GREEN);
    // A first picture at full size, so that the next one has to cope with a screen that has
    // changed.
    world.Capture();
    Application::Current().screenSize = {1, 1};
    EXPECT_THAT(world.Capture().pixels, ElementsAre(IsColor("#00ff00")));
}

}  // namespace
}  // namespace Testing
