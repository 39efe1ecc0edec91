/*
 * Plays one explosion in front of a flat dark sky and judges its smoke by two pictures of the same
 * run. Each picture is boiled down to its brightest pixel and its largest departure from the sky
 * colour.
 */
#include "tests/app/pilot.h"

namespace Testing {
namespace {

// A plain mean that leaves alpha out: the sky #202830 gives (32 + 40 + 48) / 3 = 40.
int Brightness(Color32 color) { return (color.r + color.g + color.b) / 3; }

/// How far the picture strays from the dark sky behind it, at most and at its brightest.
struct Strays {
    int most = 0, brightest = 0;
};

Strays Measure(const Bitmap& picture, Color32 sky) {
    Strays found;
    for (const Color32 pixel : picture.pixels) {
        // The widest gap in a single channel counts, so a change of hue at equal brightness still
        // shows: (40, 60, 50) against (32, 40, 48) gives 20.
        const int gap = std::max({std::abs(pixel.r - sky.r), std::abs(pixel.g - sky.g), std::abs(pixel.b - sky.b)});
        found.most = std::max(found.most, gap);
        found.brightest = std::max(found.brightest, Brightness(pixel));
    }
    return found;
}

TEST(Explosion, ItsSmokeIsLightSeeThroughAndFadesAway) {
    World world({.shipped = {"."},
                 .files = {{"Scenes/Boom.json", R"({"objects": [
                     {"name": "Camera", "tag": "MainCamera", "position": [0, 4, -14],
                      "components": [{"$type": "Camera", "background": "Color", "backgroundColor": "#202830"}]},
                     {"name": "Sun", "rotation": [50, 35, 0], "components": [{"$type": "Light", "kind": "Sun"}]},
                     {"$template": "Effects/Explosion", "position": [0, 0, 0]}]})"}},
                 .scene = "Boom",
                 .width = 320,
                 .height = 180});
    const Color32 sky = Color32::From(ParseColor("#202830").value());
    world.StepSeconds(0.9f);
    const Strays middle = Measure(world.Capture(), sky);
    EXPECT_GT(middle.brightest, 150) << "light, not dark grey";
    EXPECT_LT(middle.brightest, 225) << "the sky shows through";
    // Time adds up, so this second picture is taken 1.75 seconds in.
    world.StepSeconds(0.85f);
    EXPECT_LT(Measure(world.Capture(), sky).most, 16) << "all but gone";
}

}  // namespace
}  // namespace Testing
