/*
 * Works the controls with taps, drags, keys and typed text and reads back what they show and
 * report. Each test loads a canvas from JSON; its boxes measure 200 x 100 units on a 1280 x 720
 * screen, which the expected positions rest on. Listeners gather calls in a string, list or
 * counter, so that surplus calls show up as well as missing ones.
 */
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "tests/platform/ui/screens.h"

namespace Testing {
namespace {

// Builds the component list for a box: an Image, which gives touches something to land on, and the
// control after it. The fields follow the type directly, so they must begin with a comma.
std::string Control(std::string_view type, std::string_view fields = "") {
    return fmt::format(R"({{"$type": "Image"}}, {{"$type": "{}" {}}})", type, fields);
}

void HitKey(World& world, KeyCode key) {
    InputFeed::Key(key, true);
    InputFeed::Key(key, false);
    world.Step();
}

TEST(Button, AnswersOnlyWhileItCanBeReached) {
    World world;
    world.Add(CanvasOf(Box("Group", R"({"$type": "CanvasGroup"})", 0, Box("Fire", Control("Button")))));
    int clicks = 0;
    world.Get<Button>("Fire").onClick.Add(&world, [&] { ++clicks; });
    const auto clicksAfterTap = [&] { return Tap(world, "Fire"), std::exchange(clicks, 0); };
    EXPECT_EQ(clicksAfterTap(), 1);
    HitKey(world, KeyCode::Return);
    EXPECT_EQ(std::exchange(clicks, 0), 1);

    CanvasGroup& group = world.Get<CanvasGroup>("Group");
    // One flag at a time is off and then restored, so each is shown to block the click by itself.
    for (bool* flag : {&group.interactable, &group.blocksRaycasts, &world.Get<Button>("Fire").interactable}) {
        *flag = false;
        EXPECT_EQ(clicksAfterTap(), 0);
        *flag = true;
    }
    // An image behind and a text in front let the tap through; only the image in front, added
    // last, takes it.
    world.Add(CanvasOf(R"({"components": [{"$type": "Image"}]})", R"(, "order": -1)"));
    world.Add(CanvasOf(R"({"components": [{"$type": "Text"}]})", R"(, "order": 1)"));
    EXPECT_EQ(clicksAfterTap(), 1);
    world.Add(CanvasOf(R"({"components": [{"$type": "Image"}]})", R"(, "order": 1)"));
    EXPECT_EQ(clicksAfterTap(), 0);
}

TEST(Button, IsNotLeftLookingPressedByHidingItself) {
    World world;
    world.Add(CanvasOf(Box("Close", Control("Button"))));
    Finger finger(world);
    finger.Press("Close");
    world.StepSeconds(0.2f);
    const Graphic& image = world.Get<Graphic>("Close");
    EXPECT_NEAR(image.Tint().r, Selectable::Colors().pressed.r, 1e-4f);

    world.Find("Close").SetActive(false);
    // The finger goes up while the button is hidden, so the button has to drop its pressed look
    // without being there for the release.
    finger.Lift();
    world.Find("Close").SetActive(true);
    world.Step(2);
    EXPECT_NEAR(image.Tint().r, 1, 1e-4f);
}

TEST(Toggle, AGroupKeepsOneOn) {
    World world;
    world.Add(CanvasOf(Box("Group", R"({"$type": "ToggleGroup"})", 0,
                           Box("A", Control("Toggle", R"(, "group": "@Group", "isOn": true)"), -200) + "," +
                               Box("B", Control("Toggle", R"(, "group": "@Group", "graphic": "@Mark")"), 200,
                                   Box("Mark", R"({"$type": "Image"})")))));
    std::string heard;
    for (const char* name : {"A", "B"}) {
        world.Get<Toggle>(name).onValueChanged.Add(
            &world, [&heard, name](bool on) { heard += fmt::format("{}{:d} ", name, on); });
    }
    world.Step();
    EXPECT_EQ(world.Get<Graphic>("Mark").Tint().a, 0);
    Tap(world, "B");
    // The second tap changes nothing, as the group does not let its only active toggle go off
    // until allowSwitchOff is set.
    Tap(world, "B");
    world.StepSeconds(0.2f);
    EXPECT_EQ(heard, "A0 B1 ");
    EXPECT_EQ(world.Get<Graphic>("Mark").Tint().a, 1);

    world.Get<ToggleGroup>("Group").allowSwitchOff = true;
    Tap(world, "B");
    EXPECT_EQ(heard, "A0 B1 B0 ");
}

TEST(Slider, FollowsTheFingerAndTellsAuthoredListeners) {
    World world;
    world.Add(CanvasOf(
        Box("Volume", Control("Slider", R"(, "maxValue": 10, "wholeNumbers": true, "fillRect": "@Fill",
                            "onValueChanged": [{"target": "@Label", "method": "SetText"}])"),
            0,
            R"({"name": "Fill", "$id": "Fill", "components": [{"$type": "RectTransform", "anchor": "Stretch"}]},)" +
                Box("Label", R"({"$type": "Text"})"))));
    Finger finger(world);
    // The finger starts in the middle at x = 640 and moves to 683, which is (683 - 540) / 200 =
    // 0.715 of the way and rounds to 7 of 10. The fill then ends at 540 + 0.7 * 200 = 680.
    finger.Press("Volume").Drag({43, 300});
    EXPECT_EQ(world.Get<Text>("Label").text, "7");
    EXPECT_THAT(ScreenPointOf(world, "Fill", {1, 1}), IsNear(Vector2(680, 410)));
    finger.Drag({500, 0}).Lift();
    EXPECT_EQ(world.Get<Slider>("Volume").GetValue(), 10);
}

TEST(InputField, IsEditedByTheCharacter) {
    World world;
    world.Add(CanvasOf(
        Box("Name", Control("InputField", R"(, "text": "a", "characterLimit": 4)") + R"(, {"$type": "Text"})")));
    InputField& field = world.Get<InputField>("Name");
    std::vector<std::string> ended;
    field.onEndEdit.Add(&world, [&](std::string text) { ended.push_back(text); });
    InputFeed::Text("unseen");
    world.Step();

    Tap(world, "Name");
    // The newline is dropped and the limit of four leaves a火∞b. Left and Backspace take out ∞,
    // Home and Delete take out a, and Return ends the edit with 火b.
    InputFeed::Text("火\n∞bcd");
    for (const KeyCode key :
         {KeyCode::LeftArrow, KeyCode::Backspace, KeyCode::Home, KeyCode::Delete, KeyCode::Return}) {
        HitKey(world, key);
    }
    EXPECT_THAT(ended, ElementsAre("火b"));

    // Text set by code may exceed the limit of typed characters; the label shows the part that
    // fits, the start at rest and the end once the field is tapped.
    field.SetText("far too long a text for so small a field");
    world.Step();
    const Text& label = world.Get<Text>("Name");
    EXPECT_TRUE(label.text.starts_with("far") && label.text.size() < 20) << label.text;
    Tap(world, "Name");
    EXPECT_TRUE(label.text.ends_with("field") && label.text.size() < 20) << label.text;
}

TEST(Dropdown, OffersItsOptionsOverEverythingElse) {
    World world;
    world.Add(CanvasOf(
        Box("Language",
            Control("Dropdown", R"(, "options": ["English", "中文"], "chosenColor": "#00ff00", "chosenMark": " *")") +
                R"(, {"$type": "Text"})")));
    Dropdown& dropdown = world.Get<Dropdown>("Language");
    std::vector<int> chosen;
    dropdown.onValueChanged.Add(&world, [&](int index) { chosen.push_back(index); });

    Tap(world, "Language");
    // The rows are 100 high and hang below the box centred at 360, so the first is centred at 260
    // and the second at 160.
    EXPECT_THAT(ScreenPointOf(world, "中文"), IsNear(Vector2(640, 160)));
    Tap(world, "中文");
    EXPECT_EQ(world.Get<Text>("Language").text, "中文");

    // The open list marks the option in use.
    Tap(world, "Language");
    const auto row = [&](std::string_view option) {
        SceneObject& found = world.Find(option);
        return std::pair(found.GetComponent<Image>()->color, found.GetComponentInChildren<Text>()->text);
    };
    EXPECT_EQ(row("English"), std::pair(Color(WHITE), std::string("English")));
    EXPECT_EQ(row("中文"), std::pair(Color(0, 1, 0), std::string("中文 *")));
    Tap(world, Vector2(10, 10));
    EXPECT_FALSE(dropdown.IsOpen());
    Tap(world, "Language");
    world.Find("Language").SetActive(false);
    world.Step();
    // Hiding the dropdown also removed the open list, which leaves the canvas with one child.
    EXPECT_EQ(world.Find("Canvas").ChildCount(), 1);
    EXPECT_THAT(chosen, ElementsAre(1));
}

}  // namespace
}  // namespace Testing
