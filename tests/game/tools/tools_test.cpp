/*
 * Pins down the ToolsEx helpers: shortening numbers, spawning from pools, filling a view's fields
 * from children by name, and fitting a list to a number of rows.
 */
#include "game/flow/game_manager.h"
#include "game/tools/tools_ex.h"
#include "game/ui/screens.h"
#include "platform/content/assets.h"
#include "tests/support/world.h"

namespace Testing {

using namespace Gunship;

TEST(ToolsEx, ConvertToAbbreviatesByTheNumberOfCharacters) {
    // The minus sign counts as a character: -123450 has seven and is shortened, while 999999 has
    // six and stays whole.
    const struct {
        double number;
        std::string text;
    } cases[] = {{15, "15"},
                 {-0.2, "0"},
                 {999999.4, "999999"},
                 {1000000, "1000k"},
                 {12345678, "12345.68k"},
                 {-123450, "-123.45k"},
                 {1234567890, "1234.57m"},
                 {2.5e14, "250000b"},
                 {-1e18, "-1000000t"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(ToolsEx::ConvertTo(number), text);
}

TEST(ToolsEx, SpawnAndReleaseUseThePoolNamedAfterTheTemplate) {
    World world({.files = {{"Spark.json", "{}"}, {"Scenes/HomeAdditive.json", "{}"}}});
    const auto spark = Assets::Load<SceneObject>("Spark");
    // Without an ObjectPools in the scene there is nothing to spawn from, and the result is empty.
    EXPECT_FALSE(ToolsEx::Spawn(spark, {}));
    const auto holder =
        world.Add(R"({"position": [5, 0, 0], "components": [{"$type": "ObjectPools"}, {"$type": "GameManager"}]})");
    world.Step();

    const auto first = ToolsEx::Spawn(spark, {UP, {}, holder});
    EXPECT_TRUE(ToolsEx::HasPool("Spark"));
    EXPECT_TRUE(first->IsActiveInScene());
    // The place is given in world space: (0, 1, 0) under a parent at (5, 0, 0) is (-5, 1, 0)
    // locally.
    EXPECT_EQ(first->GetTransform().LocalPosition(), Vector3(-5, 1, 0));
    EXPECT_NE(ToolsEx::Spawn(spark, {}), first);
    ToolsEx::Release(first);
    // The template has no Panel, so this gives nothing. It must not use up the released object
    // either, which the next spawn gets back.
    EXPECT_FALSE(ToolsEx::Spawn<Panel>(spark, {}));
    EXPECT_EQ(ToolsEx::Spawn(spark, {}), first);
}

TEST(ToolsEx, InjectionTakesTheFirstMatchAndNamesWhatIsMissing) {
    World world;
    const auto screen = world.Add(R"({"components": [{"$type": "HomeCanvas", "enabled": false}], "children": [
        {"name": "Level"}, {"active": false, "children": [{"name": "Level", "components": [{"$type": "Text", "text": "first"}]}]},
        {"name": "Level", "components": [{"$type": "Text"}]}, {"name": "Setting", "components": [{"$type": "Button"}]}]})");
    HomeCanvas& view = *screen->GetComponent<HomeCanvas>();
    ToolsEx::AutoInjectProperty(view, screen);
    // The first Level has no Text and is passed over; the match lies under an inactive child, so
    // those are searched too.
    EXPECT_EQ(view.levelText->text, "first");
    EXPECT_TRUE(view.settingBtn);
    EXPECT_THAT(world.TakeErrors(), ElementsAre("gameStartBtn. is not find in HomeCanvas"));
}

TEST(ToolsEx, ResizeGrowsByCopiesAndShrinksByTheSurplus) {
    World world;
    const auto list = world.Add("{}"), row = world.Add(R"({"active": false})");
    int added = 0;
    ToolsEx::Resize(*list, 3, row, [&](SceneObject&) { ++added; });
    ToolsEx::Resize(*list, 2, row);
    EXPECT_EQ(added, 3);
    EXPECT_TRUE(list->Child(1).IsActiveSelf());
    // The surplus row is still there, only switched off.
    EXPECT_FALSE(list->Child(2).IsActiveSelf());
}

}  // namespace Testing
