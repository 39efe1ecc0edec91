/*
 * Measures where rectangles, lined up children and text characters end up, and what an unchanged
 * canvas costs to draw. The tables of cases build a fresh world for each row, on a canvas designed
 * for 1280 x 720. Some text tests drive TextLayout directly, while others draw a whole canvas into
 * a queue.
 */
#include "platform/base/text.h"
#include "platform/device/application.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "tests/platform/ui/screens.h"
#include "tests/support/allocations.h"

namespace Testing {
namespace {

TEST(RectTransform, HangsInItsParentAndScalesWithTheScreen) {
    // The canvas scales by the smaller of width / 1280 and height / 720. At 640 x 720 that is 0.5,
    // so a stretched size of -20, -40 leaves margins of 5 and 10 pixels; at 2560 x 1440 a box of
    // 200 x 100 covers 400 x 200.
    const struct {
        std::string fields;
        Vector2 screen, min, max;
    } cases[] = {
        {R"("size": [200, 100])", {1280, 720}, {540, 310}, {740, 410}},
        {R"("size": [200, 100])", {2560, 1440}, {1080, 620}, {1480, 820}},
        {R"("anchor": "TopRight", "position": [-10, -20], "size": [200, 100])", {1600, 720}, {1390, 600}, {1590, 700}},
        {R"("anchor": "Stretch", "size": [-20, -40])", {640, 720}, {5, 10}, {635, 710}},
        {R"("anchor": "StretchBottom", "size": [0, 50])", {1280, 720}, {0, 0}, {1280, 50}},
        {R"("anchorMin": [0.25, 0], "anchorMax": [0.5, 0.5], "pivot": [0, 1])", {1280, 720}, {320, 0}, {640, 360}},
    };
    for (const auto& [fields, screen, min, max] : cases) {
        World world;
        world.Add(
            CanvasOf(R"({"children": [{"name": "It", "components": [{"$type": "RectTransform", )" + fields + "}]}]}"));
        world.Step();
        Application::Current().screenSize = screen;
        EXPECT_THAT(ScreenPointOf(world, "It", {0, 0}), IsNear(min)) << fields;
        EXPECT_THAT(ScreenPointOf(world, "It", {1, 1}), IsNear(max)) << fields;
    }
}

TEST(RectTransform, AndItsTransformFollowEachOtherAtOnce) {
    World world;
    // With scaling in pixels and the anchor at the bottom left, the anchored position and the
    // world position are the same numbers.
    world.Add(CanvasOf(R"({"name": "Cursor", "components": [{"$type": "RectTransform", "anchor": "BottomLeft"}]})",
                       R"(, "scaling": "Pixels")"));
    RectTransform& cursor = world.Get<RectTransform>("Cursor");
    cursor.SetAnchoredPosition({100, 200});
    EXPECT_THAT(cursor.GetTransform().Position(), IsNear(Vector3(100, 200, 0)));

    cursor.GetTransform().SetPosition({300, 50, 0});
    world.Step(2);
    EXPECT_THAT(cursor.AnchoredPosition(), IsNear(Vector2(300, 50)));
}

TEST(LinearLayout, LinesUpTheActiveChildren) {
    // Boxes are 200 x 100. With padding 5, A is centred at 5 + 100 = 105 and C, once B is hidden,
    // at 105 + 200 + 10 = 315. Centred, the 410 units begin at (1280 - 410) / 2 = 435.
    const struct {
        std::string fields;
        Vector2 first, last;
    } cases[] = {
        {R"("padding": 5)", {105, 360}, {315, 360}},
        {R"("alignment": "Center")", {535, 360}, {745, 360}},
        {R"("direction": "Column", "alignment": "End")", {640, 160}, {640, 50}},
    };
    const std::string image = R"({"$type": "Image"})";
    for (const auto& [fields, first, last] : cases) {
        World world;
        world.Add(CanvasOf(fmt::format(
            R"({{"components": [{{"$type": "LinearLayout", "spacing": 10, {}}}], "children": [{}, {}, {}]}})", fields,
            Box("A", image), Box("B", image), Box("C", image))));
        world.Step();
        world.Find("B").SetActive(false);
        world.Step();
        EXPECT_THAT(ScreenPointOf(world, "A"), IsNear(first)) << fields;
        EXPECT_THAT(ScreenPointOf(world, "C"), IsNear(last)) << fields;
    }
}

std::string LinesOf(std::string_view text, float width) {
    TextLayout layout;
    layout.Set(text, {{20}, width});
    std::string lines;
    float baseline = layout.PenAt(0).y;
    for (const auto& [character, pen] : layout.Characters()) {
        // A new height of the pen means a new line; the exchange compares with the last
        // character's height and stores the new one in a single step.
        if (std::exchange(baseline, pen.y) != pen.y) lines += '|';
        AppendCharacter(lines, character);
    }
    return lines;
}

TEST(TextLayout, BreaksLinesWhereAReaderWould) {
    World world;
    EXPECT_EQ(LinesOf("hold to fire", 80), "hold to |fire");
    EXPECT_EQ(LinesOf("a\nb c", 500), "a|b c");
    EXPECT_EQ(LinesOf("mmmmmm", 80), "mmmm|mm");
    EXPECT_EQ(LinesOf("abc", 0), "a|b|c");
    // Four characters would fit, but the full stop must not begin a line, so 火 moves down with it.
    EXPECT_EQ(LinesOf("按住开火。松开", 85), "按住开|火。松开");
    EXPECT_EQ(LinesOf("a\xff", 500), "a\uFFFD");
}

TEST(TextLayout, LaysOutOnlySoMuchOfAVeryLongText) {
    World world;
    TextLayout layout;
    // The two é take two bytes each, 19998 + 4 = 20002 in all. The first one ends exactly at byte
    // 20000 and is kept whole, which makes 19999 characters.
    std::string text(TextLayout::MOST_BYTES - 2, 'a');
    text += "éé";
    layout.Set(text, {{20}, 500});
    EXPECT_EQ(layout.Characters().size(), TextLayout::MOST_BYTES - 1);
    EXPECT_EQ(layout.Characters().back().character, U'é');
    EXPECT_THAT(world.TakeWarnings(),
                ElementsAre(HasSubstr("A text of 20002 bytes is laid out only as far as its first 20000")));

    // A text on a canvas is told of by its object.
    const WarningPlaces told;
    world.Add(CanvasOf(Box("Sign", R"({"$type": "Text"})")));
    world.Get<Text>("Sign").SetText(text);
    DrawQueue queue;
    Canvas::DrawAll(queue);
    EXPECT_THAT(world.TakeWarnings(), ElementsAre(HasSubstr("A text of 20002 bytes")));
    EXPECT_THAT(told.places, ElementsAre(HasSubstr("/Canvas/Sign")));
}

TEST(Fonts, HaveInfinityAndChinese) {
    World world;
    const auto areaOf = [](char32_t character) { return Fonts::GetGlyph({40, true}, character, 0).area; };
    // A private use character, expected to be in no font, gives the area of a missing glyph, from
    // which the others must differ.
    const Rect emptyBox = areaOf(U'\U0010FFFD');
    for (const char32_t character : {U'∞', U'火'}) {
        EXPECT_GT(areaOf(character).Size().x, 20);
        EXPECT_NE(areaOf(character), emptyBox);
    }
}

TEST(Canvas, AllocatesNothingWhileItIsUnchanged) {
    World world;
    world.Add(CanvasOf(Box("Button", R"({"$type": "Image", "fill": "Radial", "fillAmount": 0.6}, {"$type": "Button"},
        {"$type": "Text", "text": "A label long enough to wrap, 弹药 ∞", "outline": 2, "shadow": [1, -1]})")));
    Finger(world).Press("Button");
    DrawQueue queue;
    const auto frame = [&] {
        world.Step();
        queue.overlays.clear();
        Canvas::DrawAll(queue);
    };
    // The first frame is not counted, as it may still lay out the text and let buffers grow.
    frame();
    EXPECT_EQ(CountAllocations(frame), 0);
    // One overlay was queued in the last frame, so the count of zero does not come from drawing
    // nothing.
    EXPECT_EQ(queue.overlays.size(), 1u);
}

}  // namespace
}  // namespace Testing
