/*
 * Checks that the stats widgets on a canvas follow the hero. The fixture builds the screen once
 * from JSON, tests change the hero through its Stats or through actions, and Shown gathers the
 * resulting texts of a named object into one string. Most changes are expected on screen at once,
 * without stepping a frame in between. The last test also takes the screen through a save and two
 * loads.
 */
#include "core/saveload/save_load_manager.h"
#include "modules/stats/ui/status_effect_widgets.h"
#include "modules/stats/ui/value_widgets.h"
#include "tests/modules/stats/arena.h"

namespace Testing {
namespace {

/// The arena, with a screen that shows the hero's health, strength and status effects.
class StatsWidgets : public Arena {
protected:
    // The bar's scale has three different numbers so that a change to the wrong axis shows. The
    // first effect list keeps its widget on a child of the template, while the second has it on
    // the template itself.
    StatsWidgets() {
        Add(Linked(R"({"components": [{"$type": "Canvas"}], "children": [
          {"name": "Bar", "scale": [1, 2, 3], "components": [{"$type": "RectTransform", "$id": "bar"}]},
          {"name": "Health", "components": [
            {"$type": "RectTransform", "anchor": "TopLeft", "position": [20, -20], "size": [400, 40]},
            {"$type": "Image", "$id": "fill"}, {"$type": "Text", "$id": "health", "outline": 2},
            {"$type": "AttributeUI", "attribute": "#health", "value": "@health", "color": "@fill",
             "valueFillImage": "@fill", "valueScaleX": "@bar"}]},
          {"name": "Strength", "components": [{"$type": "StatUI", "stat": "#strength", "imageFill": {}, "value": {},
                                               "title": {}, "description": {}, "shortName": {}}]},
          {"name": "Effects", "components": [{"$type": "StatusEffectsUI", "show": "All", "container": {},
            "templateStatusEffect": {"children": [{"components": [{"$type": "StatusEffectUI", "title": {}, "stack": {}}]}]}}]},
          {"name": "Ailments", "components": [{"$type": "StatusEffectsUI", "show": "Negative",
            "templateStatusEffect": {"components": [{"$type": "StatusEffectUI", "title": {}}]}}]}]})"));
        // Gives the new widgets a frame before a test looks at them.
        Step();
    }

    /// Every text on or below that object.
    std::string Shown(std::string_view object) {
        std::vector<std::string> texts;
        for (const Ref<Text> text : Find(object).GetComponentsInChildren<Text>()) texts.push_back(text->text);
        return fmt::format("{}", fmt::join(texts, " "));
    }
};

TEST_F(StatsWidgets, AnAttributeIsATextAndBars) {
    EXPECT_EQ(Shown("Health"), "100/100");
    hero->SetStatBase("vigor", 120);
    hero->SetAttrValue("health", 30);
    EXPECT_EQ(Shown("Health"), "30/120");
    // Health fills 30 / 120 = 0.25 of the bar. Only x follows it, while y and z keep their
    // authored 2 and 3.
    EXPECT_THAT(Find("Bar").GetTransform().LocalScale(), IsNear(Vector3(0.25f, 2, 3)));
    EXPECT_EQ(Get<Image>("Health").FillAmount(), 0.25f);
    EXPECT_EQ(Get<Image>("Health").color, (Color{0, 1, 0, 1}));

    Get<AttributeUI>("Health").valueFormat = "{0:0.0} of {1}";
    // A maximum of zero must give an empty bar, not the result of 0 / 0.
    hero->SetStatBase("vigor", 0);
    EXPECT_EQ(Shown("Health"), "0.0 of 0");
    EXPECT_THAT(Find("Bar").GetTransform().LocalScale(), IsNear(Vector3(0, 2, 3)));
}

TEST_F(StatsWidgets, AStatShowsItsDefinitionAndValue) {
    hero->SetStatBase("strength", 0.75f);
    const StatUI& widget = Get<StatUI>("Strength");
    EXPECT_THAT((std::array{widget.title->text, widget.description->text, widget.shortName->text, widget.value->text}),
                ElementsAre("Strength", "Muscle", "STR", "0.75"));
    // The fill takes the stat itself as the fraction, which is why the test picks a strength below
    // 1.
    EXPECT_EQ(widget.imageFill->FillAmount(), 0.75f);
}

TEST_F(StatsWidgets, RowsComeAndGoWithTheirEffects) {
    for (const char* effect : {"poison", "blessing", "poison"}) hero->AddStatusEffect(Effect(effect));
    // The second poison raises the count on the existing row instead of adding one, and rows stand
    // in order of arrival.
    EXPECT_EQ(Shown("Effects"), "Poisoned 2 Blessed 1");
    EXPECT_EQ(Shown("Ailments"), "Poisoned");
    StepSeconds(3);
    EXPECT_EQ(Find("Effects").ChildCount(), 1) << "The whole copy goes, not only the child with the widget";
    hero->AddStatusEffect(Effect("poison"));
    // Poison had run out, so it returns as a new row at the end with its count back at 1.
    EXPECT_EQ(Shown("Effects"), "Blessed 1 Poisoned 1");
}

TEST_F(StatsWidgets, AnAuthoredFightLooksTheSameAfterASaveAndALoad) {
    const auto bite = AddActions(*this, Linked(R"(
        {"$type": "ActionChangeAttribute", "attribute": "#health", "valueType": "Formula",
         "formula": {"formula": "stat[strength] - 2 * stat:other[attack]"}},
        {"$type": "ActionStatusEffect", "target": "Player", "statusEffect": "#poison"})"));
    const auto screen = [&] { return Shown("Health") + ", " + Shown("Effects"); };
    // With the foe as invoker, each bite adds 10 - 2 * 9 = -8 to the hero's health. Two bites
    // leave 84, and poison takes another 2 before the save.
    for (int i = 0; i < 2; ++i) bite->Execute(Find("Foe"));
    StepSeconds(0.25f);
    EXPECT_EQ(screen(), "82/100, Poisoned 2");
    ASSERT_TRUE(SaveLoadManager::Instance()->Save(0));

    // Lets the poison run its course, so the load has to bring back both the health and an effect
    // that has ended.
    StepSeconds(3);
    EXPECT_EQ(screen(), "76/100, ");
    SaveLoadManager::Instance()->Load(0);
    EXPECT_EQ(screen(), "82/100, Poisoned 2");

    SaveLoadManager::Instance()->Load(1);
    Step();
    EXPECT_EQ(screen(), "100/100, ") << "A profile without a record starts afresh";
}

}  // namespace
}  // namespace Testing
