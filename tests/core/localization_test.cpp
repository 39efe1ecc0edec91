/*
 * Checks how a localized string picks its text, shapes its letters and follows the language
 * through a change, a save and a restart. Translated supplies a database in which key 1 has a
 * French text alone, and Fire makes a string that reads "fire" unless a translation replaces it.
 * The chosen language stays in the manager between calls, so the order of the ChangeLanguage calls
 * decides what each later check sees.
 */
#include "core/localization/localization_manager.h"
#include "core/localization/text_localized.h"
#include "core/saveload/save_load_manager.h"
#include "tests/support/world.h"

namespace Testing {
namespace {

using namespace Tessera;

// `moreTranslations` is pasted right behind the record of key 1, so it must begin with a comma.
WorldOptions Translated(std::string_view moreTranslations = {}) {
    return {.shipped = {"Tessera/provider.tessera.default.json"},
            .files = {{"Tessera/Databases/DatabaseLocalization.json",
                       fmt::format(R"({{"$type": "DatabaseLocalization", "languages": ["English", "French", "German"],
                           "translationList": [{{"key": 1, "content": [{{"language": "French", "text": "feu"}}]}}{}]}})",
                                   moreTranslations)}}};
}

LocString Fire(int translationID) {
    LocString text{"fire"};
    text.translationID = translationID;
    return text;
}

TEST(LocString, PostProcessing) {
    using enum LocString::PostProcess;
    // FirstUppercase passes over the space and the digit to reach the first letter. TitleCase
    // lowers the rest of "piLOT's" but keeps "RPG", and starts a new word after a hyphen, not
    // after an apostrophe.
    const struct {
        LocString::PostProcess rule;
        std::string text, shown;
    } cases[] = {
        {None, R"(a\nb \"c\")", "a\nb \"c\""}, {FirstUppercase, " 3 élan vital", " 3 Élan vital"},
        {FirstUppercase, "123", "123"},        {TitleCase, "the piLOT's RPG anti-tank", "The Pilot's RPG Anti-Tank"},
        {AllUppercase, "огонь", "ОГОНЬ"},      {AllLowercase, "FIRE", "fire"}};
    for (const auto& [rule, text, shown] : cases) {
        LocString string;
        string.postProcess = rule;
        EXPECT_EQ(string.PostProcessContent(text), shown);
    }
}

TEST(LocString, FallsBackOnTheMainLanguageWithAWarning) {
    World world(Translated());
    EXPECT_EQ(Fire(1).GetText(), "fire");
    LocalizationManager::Instance()->ChangeLanguage(Language::French);
    // Korean is not among the database's languages, so this only warns and French stays in force.
    LocalizationManager::Instance()->ChangeLanguage(Language::Korean);
    EXPECT_EQ(Fire(1).GetText(), "feu");
    EXPECT_EQ(Fire(0).GetText(), "fire");
    EXPECT_EQ(Fire(2).GetText(), "fire");
    LocalizationManager::Instance()->ChangeLanguage(Language::German);
    EXPECT_EQ(Fire(1).GetText(), "fire");
    // The match is exact: neither the main language nor translation ID 0 may add a warning.
    EXPECT_THAT(world.TakeWarnings(), ElementsAre("Language Korean not available", "Can't find localization key 2",
                                                  "Can't find localization language German for key 1"));
}

TEST(LocString, ARepeatedKeyIsAnError) {
    World world(Translated(R"(, {"key": 1})"));
    // Building the world does not throw; the repeated key comes to light when a text is asked for.
    EXPECT_THROW(Fire(1).GetText(), DuplicateKey);
}

TEST(TextLocalized, FollowsTheLanguageWhichAProfileRemembers) {
    World world(Translated());
    const auto addText = [&] {
        return world.AddWith<Text>(
            R"({"$type": "TextLocalized", "locString": {"content": "fire", "translationID": 1}})");
    };
    const auto text = addText();
    EXPECT_EQ(text->text, "fire");
    LocalizationManager::Instance()->ChangeLanguage(Language::French);
    EXPECT_EQ(text->text, "feu");

    SaveLoadManager::Instance()->Save(0);
    world.Restart();
    SaveLoadManager::Instance()->Load(0);
    // Nothing sets the language after the restart but the load, so French here comes from the
    // saved profile.
    EXPECT_EQ(addText()->text, "feu");
}

}  // namespace
}  // namespace Testing
