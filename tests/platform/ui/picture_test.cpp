/*
 * Draws small canvases off screen and checks the pixels that come out. Each test writes its scene
 * as JSON strings, sets the screen size, adds the scene to a `World`, steps one frame and captures
 * it. The camera clears to blue, so blue is where nothing covers the background, and an Image
 * without a sprite or color is plain white.
 */
#include "platform/device/application.h"
#include "tests/platform/ui/screens.h"

namespace Testing {
namespace {

/// Red with a green margin of 4 all round.
constexpr const char* FRAME_SVG = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16">
    <rect width="16" height="16" fill="#00ff00"/><rect x="4" y="4" width="8" height="8" fill="#ff0000"/></svg>)";

constexpr const char* BLUE_CAMERA =
    R"({"$id": "eye", "components": [{"$type": "Camera", "background": "Color", "backgroundColor": "#0000ff"}]})";

TEST(CanvasPicture, ShowsImagesSlicedFilledAndFaded) {
    // Stretched to 200 wide, the green margin of 4 in 16 becomes 50, so 20 in from the left edge
    // is green. Sliced, it stays 4, so the same point is red and only 2 in from the right edge is
    // green. A fill of 0.4 covers 80 of the 200, from -100 to -20, which puts -23 inside and -17
    // outside.
    const struct {
        // Pasted in behind the Image's type, so each row has to close that object itself. The last
        // row uses this to put a CanvasGroup beside the Image.
        std::string components;
        /// From the middle of the image, which is 200 by 100.
        glm::ivec2 at;
        std::string color;
    } cases[] = {
        {R"("sprite": "Frame.svg"})", {-80, 0}, "#00ff00"},
        {R"("sprite": "Frame.svg", "preserveAspect": true})", {-80, 0}, "#0000ff"},
        {R"("sprite": "Frame.svg", "nativeSize": true})", {6, 6}, "#00ff00"},
        {R"("sprite": "Sliced"})", {-80, 0}, "#ff0000"},
        {R"("sprite": "Sliced"})", {98, 0}, "#00ff00"},
        {R"("sprite": "Frame.svg", "fillAmount": 0.4})", {-23, 0}, "#ff0000"},
        {R"("sprite": "Frame.svg", "fillAmount": 0.4})", {-17, 0}, "#0000ff"},
        {R"("fill": "Vertical", "reverseFill": true, "fillAmount": 0.5})", {0, 10}, "#ffffff"},
        {R"("fill": "Radial", "fillAmount": 0.3})", {95, 45}, "#ffffff"},
        {R"("fill": "Radial", "fillAmount": 0.3})", {95, -5}, "#ffffff"},
        {R"("fill": "Radial", "fillAmount": 0.3})", {95, -30}, "#0000ff"},
        {R"("color": "#ff0000"}, {"$type": "CanvasGroup", "alpha": 0.5})", {0, 0}, "#800080"},
    };
    World world({.files = {{"Frame.svg", FRAME_SVG},
                           {"Sliced.json", R"({"$type": "Sprite", "texture": "Frame.svg", "border": [4, 4, 4, 4]})"}}});
    Application::Current().screenSize = {240, 120};
    world.Add(BLUE_CAMERA);
    for (const auto& [components, at, color] : cases) {
        const auto canvas =
            world.Add(CanvasOf(Box("It", R"({"$type": "Image", )" + components), R"(, "scaling": "Pixels")"));
        world.Step();
        EXPECT_THAT(world.Capture().At(120 + at.x, 60 + at.y), IsColor(color)) << components;
        // The world is shared by the cases, so a canvas left behind would show where a later one
        // expects blue.
        Destroy(canvas);
    }
}

TEST(CanvasPicture, OnlyAnOverlayIsNeverHiddenByTheScene) {
    // The mode is pasted in as the last canvas field, so a row can bring a `planeDistance` along.
    // The mesh is 3 away from the camera: a plane at 1 is in front of it and one at 9 behind.
    const std::pair<std::string, std::string> cases[] = {
        {R"("ScreenSpaceOverlay")", "#ffffff"},
        {R"("ScreenSpaceCamera", "planeDistance": 1)", "#ffffff"},
        {R"("ScreenSpaceCamera", "planeDistance": 9)", "#ff0000"},
    };
    for (const auto& [mode, color] : cases) {
        World world;
        Application::Current().screenSize = {128, 72};
        world.Add(fmt::format(
            R"({}, {}, {{"position": [0, 0, 3], "components": [
            {{"$type": "MeshRenderer", "mesh": "Box", "material": {{"color": "#ff0000", "unlit": true}}}}]}})",
            BLUE_CAMERA,
            CanvasOf(R"({"components": [{"$type": "Image"}]})", R"(, "worldCamera": "@eye", "renderMode": )" + mode)));
        world.Step();
        const Bitmap picture = world.Capture();
        EXPECT_THAT(picture.At(64, 36), IsColor(color)) << mode;
        // The mesh doesn't reach this corner, so white here proves that the canvas was drawn even
        // where the middle is red.
        EXPECT_THAT(picture.At(1, 70), IsColor("#ffffff")) << mode;
    }
}

TEST(CanvasPicture, TextIsAsSharpScaledUpAsAtItsOwnSize) {
    const auto picture = [](std::string_view canvasFields, std::string_view textFields) {
        World world;
        Application::Current().screenSize = {300, 150};
        world.Add(BLUE_CAMERA);
        world.Add(CanvasOf(
            fmt::format(R"({{"components": [{{"$type": "Text", "text": "火 ∞ 7", "bold": true, {}}}]}})", textFields),
            canvasFields));
        world.Step();
        return world.Capture().pixels;
    };
    // The counts make sure that both the letters and their outline are there, as two empty
    // pictures would be equal too.
    const auto native = picture(R"(, "scaling": "Pixels")", R"("fontSize": 60, "outline": 3)");
    EXPECT_GT(std::ranges::count(native, Color32::From(WHITE)), 1000);
    EXPECT_GT(std::ranges::count(native, Color32::From(BLACK)), 1000);
    // A reference of 100 by 50 on a screen of 300 by 150 scales by 3, which turns size 20 and
    // outline 1 into the 60 and 3 above.
    EXPECT_TRUE(picture(R"(, "referenceSize": [100, 50])", R"("fontSize": 20, "outline": 1)") == native);
}

}  // namespace
}  // namespace Testing
