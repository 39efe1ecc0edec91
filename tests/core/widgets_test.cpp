/*
 * Checks controls bound to global variables, and the display of a save profile, by changing one
 * side and reading the other. Each test puts a bound component on a canvas, then either writes the
 * global or taps the control through simulated input.
 */
#include "core/saveload/save_load_manager.h"
#include "core/variables/bound_controls.h"
#include "platform/base/date_time.h"
#include "platform/ui/text.h"
#include "tests/core/verbs.h"
#include "tests/support/fingers.h"

namespace Testing {
namespace {

// Googletest builds the fixture anew for each test, so Number starts at 5 again every time.
struct Widgets : testing::Test {
    /// On an object named "Widget" that fills a canvas, after its first frame.
    template <class T>
    T& Add(std::string_view components) {
        const auto canvas =
            world.Add(Thing("Screen", Verb("Canvas"),
                            fmt::format(R"("children": [{}])", Thing("Widget", Joined(Verb("Image"), components)))));
        // The frame has to run before anything is read or tapped. T is then found by its type, as
        // the JSON names only the bound component.
        world.Step();
        return *canvas->GetComponentInChildren<T>();
    }
    // The fraction runs across the width at half height, so 0.25 on a slider asks for a quarter of
    // its range.
    void TapAt(float fraction) { Tap(world, ScreenPointOf(world, "Widget", {fraction, 0.5f})); }

    World world{{.shipped = {SAVE_PROVIDER}, .files = {OneOfEachVariable()}}};
};

TEST_F(Widgets, ATextFollowsItsVariableAndCatchesUpWhenItIsShownAgain) {
    EXPECT_EQ(Add<Text>(Verb("TextVariable", R"("variable": "String")")).text, "Variable: ");
    // Braces that hold no placeholder stay in the text as written.
    EXPECT_EQ(Add<Text>(Verb("TextVariable", R"("format": "{as is}")")).text, "{as is}");

    Text& text = Add<Text>(Verb("TextVariable", R"("variable": "Number", "format": "{0} left")"));
    VariablesManager::SetGlobal("Number", 4);
    EXPECT_EQ(text.text, "4 left");
    text.Owner().SetActive(false);
    // This write comes while the text is inactive, so the 3 has to be fetched when it is shown
    // again.
    VariablesManager::SetGlobal("Number", 3);
    text.Owner().SetActive(true);
    EXPECT_EQ(text.text, "3 left");
}

TEST_F(Widgets, ASliderAndItsVariableFollowEachOtherWithoutAnEcho) {
    const Slider& slider = Add<Slider>(Verb("SliderVariable", R"("variable": "Number", "maxValue": 10)"));
    EXPECT_EQ(slider.GetValue(), 5);
    VariablesManager::SetGlobal("Number", 6);
    EXPECT_EQ(slider.GetValue(), 6);

    // Counting starts after the write of 6, so only the tap is counted. A quarter of the range up
    // to 10 is 2.5, and a second write would mean that the variable's change came back through the
    // slider.
    int writes = 0;
    VariablesManager::events->SetOnChangeGlobal({&world, [&](std::string_view) { ++writes; }}, "Number");
    TapAt(0.25f);
    EXPECT_NEAR(Global("Number").As<float>(), 2.5f, 0.01f);
    EXPECT_EQ(writes, 1);
}

TEST_F(Widgets, AVectorSliderWorksOneAxisIfThereIsOne) {
    const Slider& slider = Add<Slider>(Verb("SliderVectorVariable", R"("variable": "Vector3", "component": "Z")"));
    VariablesManager::SetGlobal("Vector3", Vector3(7, 8, 0.75f));
    EXPECT_EQ(slider.GetValue(), 0.75f);
    TapAt(0.5f);
    // Only Z follows the slider, while 7 and 8 are kept.
    EXPECT_THAT(Global("Vector3").As<Vector3>(), IsNear(Vector3(7, 8, 0.5f)));

    // A Vector2 has no Z, so moving this slider leaves the variable at zero.
    Add<Slider>(Verb("SliderVectorVariable", R"("variable": "Vector2", "component": "Z")")).SetValue(1);
    EXPECT_EQ(Global("Vector2"), Value(Vector2()));
}

TEST_F(Widgets, AToggleIsBoundOnlyToABool) {
    const Toggle& toggle = Add<Toggle>(Verb("ToggleVariable", R"("variable": "Bool")"));
    VariablesManager::SetGlobal("Bool", true);
    EXPECT_TRUE(toggle.IsOn());
    TapAt(0.5f);
    EXPECT_EQ(Global("Bool"), Value(false));

    // Binding to a Number logs one error, and switching the toggle then leaves the 5 alone.
    Add<Toggle>(Verb("ToggleVariable", R"("variable": "Number")")).SetOn(true);
    EXPECT_EQ(world.TakeErrors().size(), 1u);
    EXPECT_EQ(Global("Number"), Value(5.0f));
}

TEST_F(Widgets, AProfileShowsItsNumberAndTheDateOfItsOwnSaves) {
    // The profile 2.5 is cut to 2 and shown with two digits, as "02".
    const auto texts =
        Add<Text>(Verb("GameProfileUI",
                       R"("profile": 2.5, "textProfile": {}, "textDate": {"text": "never"}, "formatDate": "yyyy")"))
            .Owner()
            .GetComponents<Text>();
    SaveLoadManager& saves = *SaveLoadManager::Instance();
    // Saving another profile must not touch the date shown for profile 2.
    saves.Save(3);
    EXPECT_EQ(texts[0]->text + texts[1]->text, "02never");
    saves.Save(2);
    // The expected year comes from the saved date and not from the clock, so the turn of a year
    // can't upset the test.
    EXPECT_EQ(texts[1]->text, std::to_string(DateTime::Parse(saves.GetProfileInfo(2)->date)->year));
}

}  // namespace
}  // namespace Testing
