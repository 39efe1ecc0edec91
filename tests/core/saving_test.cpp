/*
 * Saves, loads and deletes profiles through SaveLoadManager and compares both the stored text and
 * what returns to the game. A save gathers the state of counters, variables, lists, remembered
 * objects and open scenes into Preferences, under keys made of "gamedata", the profile number and
 * a name, beside one index of all profiles. Tests read those keys, overwrite them to imitate bad
 * records, or restart the world so that values must come from the store. A load that opens scenes
 * takes several frames, so LoadAndWait steps the world until the callback comes; tests that call
 * Load directly look at what happens before that.
 */
#include "core/saveload/data_provider.h"
#include "core/saveload/remember.h"
#include "core/saveload/save_load_manager.h"
#include "core/services/database_general.h"
#include "platform/base/text.h"
#include "platform/device/preferences.h"
#include "platform/render/texture.h"
#include "platform/scene/instantiate.h"
#include "tests/core/logic.h"

namespace Testing {
namespace {

using namespace VariablesManager;
using testing::AllOf;
using testing::StartsWith;

/// Logs its name as it is restored.
class Counter : public Component, public IGameSave {
public:
    struct Memory {
        int count = 0;

        void Describe(Fields& fields) { fields("count", count); }
    };
    // Has no Describe, so it can't be turned into a record, and a save that meets it throws.
    struct Unlisted {};

    int count = 0;
    // Makes the next save fail while the participants are being gathered.
    bool unserializable = false;

    // Becomes the last part of the record's key. Two counters with one name share a record, which
    // some tests use to bring a counter back.
    std::string GetUniqueName() const override { return Name(); }
    SaveDataType GetSaveDataType() const override { return SaveDataType::Of<Memory>(); }
    SaveData GetSaveData() override { return unserializable ? SaveData(Unlisted()) : SaveData(Memory{count}); }
    void ResetData() override { count = 0; }
    void OnLoad(const SaveData& data) override {
        count = data.As<Memory>().count;
        // Logged after the value is set, so the log shows who was restored and in what order. A
        // counter that is merely reset logs nothing.
        Log::Info(Name());
    }
    void Destroyed() override {
        // Hands over the last value before the counter is gone, so that the manager can keep it
        // for the next save or for a successor of the same name.
        if (!SaveLoadManager::IsExiting()) SaveLoadManager::Instance()->OnDestroyIGameSave(*this);
    }
};

/// A store on a full disk.
class FullStore : public DataProviderDefault {
    // The records can be written but the last step fails, which is where a save has to take
    // everything back.
    bool Commit() override { return false; }
};

SaveLoadManager& Saves() { return *SaveLoadManager::Instance(); }

Ref<Counter> AddCounter(std::string name, int count,
                        SaveLoadManager::Priority priority = SaveLoadManager::Priority::Normal) {
    const Ref<Counter> counter = SceneObject::Create(std::move(name))->AddComponent<Counter>();
    // Set before registering, because Initialize may restore a known value at once and this line
    // would then overwrite it.
    counter->count = count;
    Saves().Initialize(*counter, priority);
    return counter;
}

// Doubled braces are literal ones to fmt. The gid ends up in the record's key, as in
// "variables:local:crate", and 10 is the value that hp has without a save.
const std::string CRATE_SCENE = fmt::format(
    R"({{"objects": [{{"name": "Crate", "components": [{{"$type": "LocalVariables", "gid": "crate", {}}}]}}]}})",
    Inline::References({R"({"name": "hp", "type": "Number", "varNum": 10})"}));

/// With the default store, a few global variables and three scenes.
WorldOptions Project(std::string scene = {}) {
    // Score has tags so that a test can see them left out of the record, and Unsaved is declared
    // with save off. The argument names the scene that the world begins with.
    return {.shipped = {"Tessera/provider.tessera.default.json"},
            .files = {Globals({R"({"name": "Score", "type": "Number", "tags": 5})",
                               R"({"name": "Badge", "type": "Sprite"})",
                               R"({"name": "Unsaved", "type": "Number", "save": false})"}),
                      {"Tessera/Databases/DatabaseGeneral.json", R"({"$type": "DatabaseGeneral"})"},
                      {"Star.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"></svg>)"},
                      {"Scenes/Menu.json", R"({"objects": []})"},
                      {"Scenes/Extra.json", R"({"objects": []})"},
                      {"Scenes/Level.json", CRATE_SCENE}},
            .scene = std::move(scene)};
}

void LoadAndWait(World& world, int profile) {
    bool done = false;
    // The world is given as the listener's owner, and the flag is set by the callback.
    Saves().Load(profile, {&world, [&] { done = true; }});
    // A failed ASSERT returns from this helper alone; the calling test goes on.
    ASSERT_TRUE(world.StepUntil([&] { return done; }));
    EXPECT_FALSE(*SaveLoadManager::IsLoading);
}

std::vector<std::string> OpenScenes() {
    std::vector<std::string> names;
    for (const Ref<Scene> scene : Scene::AllOpen()) names.push_back(scene->Name());
    return names;
}

// The tags are the author's, and stay out of the record.
TEST(Saving, KeysAndRecordsKeepTheirLayout) {
    World world(Project("Menu"));
    AddCounter("a", 1);
    // Profile numbers are padded to two digits, so 3 is stored under "03". A longer one such as
    // 123 keeps all its digits.
    ASSERT_TRUE(Saves().Save(3));
    EXPECT_EQ(Preferences::GetString("gamedata:03:a"), R"({"count":1})");
    EXPECT_EQ(Preferences::GetString("gamedata:03:scenes-data"), R"({"mainScene":"Menu","additiveScenes":[]})");
    // Lists the profile's other records by their full keys, with the scenes first.
    EXPECT_EQ(Preferences::GetString("gamedata:03:key-references"),
              R"({"keys":["gamedata:03:scenes-data","gamedata:03:a","gamedata:03:variables:global"]})");
    // Compared up to the date, which differs from run to run.
    EXPECT_THAT(Preferences::GetString("gamedata:profiles"), StartsWith(R"({"keys":[3],"values":[{"date":")"));
    EXPECT_THAT(
        Preferences::GetString("gamedata:03:variables:global"),
        StartsWith(R"({"variables":[{"name":"Score","save":true,"type":2,"tags":0,"varStr":{"value":""},)"
                   R"("varNum":{"value":0.0},"varBol":{"value":false},)"
                   R"("varCol":{"value":{"r":1.0,"g":1.0,"b":1.0,"a":1.0}},"varVc2":{"value":{"x":0.0,"y":0.0}},)"
                   R"("varVc3":{"value":{"x":0.0,"y":0.0,"z":0.0}},"varTxt":{"value":null},)"
                   R"("varSpr":{"value":null},"varObj":{"value":null}},)"));
}

TEST(Saving, TheNextRunGetsBackItsScenesAndVariables) {
    World world(Project("Menu"));
    Scenes::Load("Level", LoadSceneMode::Single, Work::Own);
    Scenes::Load("Extra", LoadSceneMode::Additive, Work::Own);
    // The scenes must be open before their objects can be found.
    world.Step();
    // All values differ from their defaults of 10 and 0, so a variable that was not restored
    // shows.
    SetLocal(world.Find("Crate"), "hp", 4);
    SetGlobal("Score", 7);
    SetGlobal("Unsaved", 7);
    SetGlobal("Badge", Assets::Load<Sprite>("Star.svg"));
    Saves().Save(1);

    world.Restart();
    // Added after the restart, so it hears the load and not the assignment above. A single "Score"
    // in the log means that the change was announced once.
    events->SetOnChangeGlobal({&world, [](std::string_view name) { Log::Info(name); }}, "Score");
    Saves().LoadLast();
    // The saved scenes open in later frames, so the load is still under way here.
    EXPECT_TRUE(*SaveLoadManager::IsLoading);
    world.Step(3);
    EXPECT_THAT(OpenScenes(), ElementsAre("Level", "Extra"));
    EXPECT_EQ(GetLocal(world.Find("Crate"), "hp"), Value(4.0f));
    EXPECT_EQ(GetGlobal("Score"), Value(7.0f));
    // Set to 7 before the save, yet back at its default, because it is declared as not to be
    // saved.
    EXPECT_EQ(GetGlobal("Unsaved"), Value(0.0f));
    EXPECT_EQ(GetGlobal("Badge"), Value(Assets::Load<Sprite>("Star.svg")));
    EXPECT_EQ(Said(world), "Score");
    EXPECT_EQ(Saves().GetCurrentProfile(), 1);
}

TEST(Saving, AProfileOutlivesAProcessThatDiesRightAfterSaving) {
    World world(Project());
    const auto saveAndDie = [&] {
        Engine engine({.contentFolder = world.content.Path(), .dataFolder = world.data.Path(), .headless = true},
                      &RegisterLayersUnderTest);
        engine.Start();
        SetGlobal("Score", 42);
        // Dies without closing the engine, so nothing written at shutdown can help. The exit code
        // carries the result of Save to the parent.
        std::_Exit(Saves().Save(5) ? 0 : 1);
    };
    // The death test runs the lambda in a child process and compares its exit code.
    world.Restart([&] { EXPECT_EXIT(saveAndDie(), testing::ExitedWithCode(0), ""); });
    Saves().LoadLast();
    EXPECT_EQ(GetGlobal("Score"), Value(42.0f));
}

TEST(Saving, ParticipantsAreResetThenRestoredByPriority) {
    World world(Project("Menu"));
    // With no scenes to open, the load is over when Load returns, and the log can be read without
    // a step.
    DatabaseGeneral::Load()->saveScenes = false;
    // The low priority is registered first, so the order of registration can't produce the
    // expected result.
    AddCounter("low", 1, SaveLoadManager::Priority::Low);
    AddCounter("high", 2, SaveLoadManager::Priority::High);
    Saves().Save(0);
    const auto newcomer = AddCounter("new", 3);
    Saves().onLoad.Add(&world, [](int) { Log::Info("event"); });
    Saves().Load(0, {&world, [] { Log::Info("callback"); }});
    EXPECT_THAT(world.TakeInfos(), ElementsAre("high", "low", "callback", "event"));
    // It has no record in the profile, so its 3 was reset and OnLoad did not run, which is why
    // "new" is missing from the log.
    EXPECT_EQ(newcomer->count, 0);
    // The records stay at hand after the load: the new counter brings 99 and gets the saved 1.
    EXPECT_EQ(AddCounter("low", 99)->count, 1) << "whoever registers later is restored at once";
}

TEST(Saving, WhatADepartedParticipantLeftIsKeptUntilALoad) {
    World world(Project());
    Destroy(AddCounter("a", 5)->Owner());
    Destroy(AddCounter("b", 6)->Owner());
    // Destroyed objects leave within this step, and their counters hand in 5 and 6 on the way.
    world.Step();
    // A successor takes over the kept value although nothing has been saved yet.
    EXPECT_EQ(AddCounter("b", 0)->count, 6);
    Saves().Save(0);
    EXPECT_TRUE(Preferences::HasKey("gamedata:00:a"));

    // Profile 1 has no records. Loading it must also drop the 5 still kept for "a", or the next
    // save would carry it into a game that it does not belong to.
    LoadAndWait(world, 1);
    Saves().Save(1);
    EXPECT_FALSE(Preferences::HasKey("gamedata:01:a"));
}

TEST(Saving, TheGameBeingLeftDoesNotLeakIntoTheProfileBeingLoaded) {
    World world(Project("Menu"));
    Saves().Save(2);
    LoadAndWait(world, 2);
    // Its 5 is part of the game that the next load leaves. If that value outlived the load, the
    // counter of the same name below would receive it on registering.
    AddCounter("abandoned", 5);
    LoadAndWait(world, 2);
    EXPECT_EQ(AddCounter("abandoned", 0)->count, 0);
}

TEST(Saving, ASaveDuringALoadDoesNotReplaceWhatIsBeingLoaded) {
    WorldOptions project = Project("Level");
    // The scene saves the game by itself when it opens. The load below opens it again and so sets
    // off a second save while the record is still being restored.
    project.files.push_back({"Scenes/Checkpoint.json", R"({"objects": [{"components": [{"$type": "Trigger",
        "items": [{"actions": [{"$type": "ActionSaveGame"}]}]}]}]})"});
    World world(project);
    SetGlobal("Score", 7);
    Scenes::Load("Checkpoint", LoadSceneMode::Single, Work::Own);
    // Time for the scene to open and its trigger to save Score as 7.
    world.Step(3);

    SetGlobal("Score", 1);
    Saves().Load(0);
    // Accepting this would put the current 1 over the 7 that is being loaded.
    EXPECT_FALSE(Saves().Save(0));
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("being loaded")));
    world.Step(5);
    EXPECT_EQ(GetGlobal("Score"), Value(7.0f));
}

TEST(Saving, OfTwoLoadsInARowTheSecondCounts) {
    World world(Project("Level"));
    SetGlobal("Score", 7);
    Saves().Save(1);

    // Only the first has scenes to open, so the second would be over before it.
    Saves().Load(1);
    // Nothing was ever saved as profile 2, so loading it leaves Score at its default.
    LoadAndWait(world, 2);
    // A first load that was still at work would have time to bring back profile 1 and its 7 here.
    world.Step(3);
    EXPECT_EQ(Saves().GetCurrentProfile(), 2);
    EXPECT_EQ(GetGlobal("Score"), Value(0.0f));
}

TEST(Saving, ANumberThatIsNotFiniteCostsNoOtherVariableItsValue) {
    // JSON can't write infinity or NaN as a number, and all global variables share one record, so
    // a bad number could make the whole record unreadable.
    for (const float number : {INFINITE, -INFINITE, std::nanf("")}) {
        World world(
            {.shipped = Project().shipped,
             .files = {Globals({R"({"name": "Ratio", "type": "Number"})", R"({"name": "Score", "type": "Number"})"})}});
        SetGlobal("Ratio", number);
        SetGlobal("Score", 7);
        Saves().Save(0);
        LoadAndWait(world, 0);
        EXPECT_EQ(GetGlobal("Score"), Value(7.0f)) << number;
    }
}

TEST(Saving, AnObjectDestroyedInTheFrameOfASaveIsSavedAsDestroyed) {
    World world(Project());
    const auto coin = world.AddWith<RememberActive>(R"({"$type": "RememberActive", "gid": "coin"})");
    const auto chest = SceneObject::Create("Chest");
    // The coin hangs below the chest, so its own object is not the one that Destroy is given.
    coin->Owner().SetParent(chest);
    world.Step();
    // Both saves happen in the same frame as the Destroy. With 5 seconds to go the coin still
    // counts as present; with no delay it counts as destroyed although the frame has not ended.
    // The longer delay comes first because the second call then brings the end forward.
    for (const auto& [delay, record] : {std::pair(5.0f, R"({"state":0})"), std::pair(0.0f, R"({"state":2})")}) {
        Destroy(chest, delay);
        Saves().Save(0);
        EXPECT_EQ(Preferences::GetString("gamedata:00:coin"), record);
    }
}

TEST(Saving, ARememberedObjectThatNeverSawAFrameLeavesItsRecordAlone) {
    World world(Project("Menu"));
    const auto addCoin = [&] { return world.AddWith<RememberActive>(R"({"$type": "RememberActive", "gid": "coin"})"); };
    // Leaves a record of 2, destroyed, for this gid.
    Destroy(addCoin()->Owner());
    world.Step();

    // The second coin goes with its scene before a step has run for it. Its passing must not
    // replace the first coin's record.
    addCoin();
    Scenes::Load("Extra", LoadSceneMode::Single, Work::Own);
    world.Step();
    Saves().Save(0);
    EXPECT_EQ(Preferences::GetString("gamedata:00:coin"), R"({"state":2})");
}

TEST(Saving, ADeletedProfileIsGoneAfterARestartAndTheLivingAreStillSaved) {
    World world(Project());
    AddCounter("a", 5);
    Saves().Save(1);
    Saves().DeleteProfile(1);
    // The list of keys has to go along with the records it names.
    EXPECT_FALSE(Preferences::HasKey("gamedata:01:a") || Preferences::HasKey("gamedata:01:key-references"));
    Saves().Save(2);
    // The counter is still alive, so deleting profile 1 must not have taken it out of later saves.
    EXPECT_EQ(Preferences::GetString("gamedata:02:a"), R"({"count":5})");
    Saves().DeleteProfile(2);

    world.Restart();
    // The index remains as an empty one after the last profile is deleted.
    EXPECT_EQ(Preferences::GetString("gamedata:profiles"), R"({"keys":[],"values":[]})");
    EXPECT_EQ(Saves().GetSavesCount(), 0);
    // With no profile to choose, this loads nothing and starts nothing.
    Saves().LoadLast();
    EXPECT_FALSE(*SaveLoadManager::IsProfileLoaded);
}

TEST(Saving, TheLastSaveIsTheFirstOfTheLatest) {
    World world(Project());
    // Dates are month, day, year. Compared as text, "12/31/2025" would come after "01/01/2026" and
    // profile 2 would win. Compared as dates, 3 and 4 tie and the first of them counts, while the
    // unreadable date of profile 1 loses.
    Preferences::SetString("gamedata:profiles", R"({"keys": [1, 2, 3, 4], "values": [{"date": "junk"},
        {"date": "12/31/2025 23:00:00"}, {"date": "01/01/2026 01:00:00"}, {"date": "01/01/2026 01:00:00"}]})");
    // The index is read again only with a new start.
    world.Restart();
    Saves().LoadLast();
    EXPECT_EQ(*SaveLoadManager::LoadedProfile, 3);
}

TEST(Saving, ALoadFinishesWhateverIsWrongWithARecord) {
    const struct {
        std::string key, text;
        // What the first counter holds after the load: 0 where its own record is the bad one, 1
        // where the fault lies in another record.
        int first;
    } cases[] = {{"gamedata:00:first", "{broken", 0},
                 {"gamedata:00:first", R"({"count": "many"})", 0},
                 {"gamedata:00:scenes-data", "[1]", 1},
                 {"gamedata:00:scenes-data", R"({"mainScene": "Gone", "additiveScenes": ["Extra"]})", 1},
                 {"gamedata:00:variables:global", R"({"variables": [{"name": "Badge", "varTxt": "Scenes/Menu"}]})", 1}};
    for (const auto& [key, text, first] : cases) {
        SCOPED_TRACE(text);
        World world(Project());
        const std::array counters{AddCounter("first", 1), AddCounter("second", 2)};
        Saves().Save(0);
        // Written after the save, so one record is bad and the others are sound.
        Preferences::SetString(key, text);
        LoadAndWait(world, 0);
        EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr(key))) << text;
        EXPECT_EQ(counters[0]->count, first);
        EXPECT_EQ(counters[1]->count, 2);
        // The load leaves the unreadable text as it was and does not put a default in its place.
        EXPECT_EQ(Preferences::GetString(key), text);
    }
}

/// Counts towards what is alive, as any object does.
struct Alive : Tracked {};

TEST(Saving, ASavedGameOpensNoMoreScenesThanAnActionMayAndRestoresTheRest) {
    WorldOptions options = Project();
    std::vector<std::string> objects(1000, R"({"name": "Brick"})");
    options.files.push_back({"Scenes/Heavy.json", fmt::format(R"({{"objects": [{}]}})", fmt::join(objects, ", "))});
    World world(options);
    Scenes::Load("Level", LoadSceneMode::Single, Work::Own);
    Scenes::Load("Extra", LoadSceneMode::Additive, Work::Own);
    // Ten copies are recorded, of which the load can open three; the other seven are the ones
    // counted in the error.
    for (int i = 0; i < 10; ++i) Scenes::Load("Heavy", LoadSceneMode::Additive, Work::Own);
    world.Step();
    SetLocal(world.Find("Crate"), "hp", 4);
    SetGlobal("Score", 7);
    ASSERT_TRUE(Saves().Save(0));

    world.Restart();
    // Room for three copies of the heavy scene, of some 2,000 objects and components each, and not for a fourth.
    const auto alive = std::make_unique<Alive[]>(MOST_ALIVE - Tracked::LiveCount() - 7'000);
    // Three copies need about 6,000 of the 7,000 places left. A fourth would bring that to about
    // 8,000, so the load stops opening scenes there and continues with the variables.
    LoadAndWait(world, 0);
    EXPECT_THAT(world.TakeErrors(),
                ElementsAre(R"(The save record "gamedata:00:scenes-data" names 7 scene(s), from "Heavy" on, that are )"
                            "not opened: that would make more than 1000000 objects and components alive at once"));
    EXPECT_THAT(OpenScenes(), ElementsAre("Level", "Extra", "Heavy", "Heavy", "Heavy"));
    EXPECT_LE(Tracked::LiveCount(), MOST_ALIVE);
    EXPECT_EQ(GetLocal(world.Find("Crate"), "hp"), Value(4.0f));
    EXPECT_EQ(GetGlobal("Score"), Value(7.0f));

    ASSERT_TRUE(Saves().Save(0));
    // The later save records the scenes that are open now, so the seven that were left out are no
    // longer named.
    EXPECT_EQ(Preferences::GetString("gamedata:00:scenes-data"),
              R"({"mainScene":"Level","additiveScenes":["Extra","Heavy","Heavy","Heavy"]})");
}

TEST(Saving, ARecordStoredAsANumberIsToldByItsKeyAndTheParticipantIsReset) {
    World world(Project());
    const Ref<Counter> counter = AddCounter("first", 1);
    Saves().Save(0);
    // Stored as a number where the manager looks for text. The counter then has no usable record
    // and falls from 1 to 0, as if it had none.
    Preferences::SetInt("gamedata:00:first", 5);
    LoadAndWait(world, 0);
    EXPECT_THAT(world.TakeWarnings(), ElementsAre(HasSubstr(R"("gamedata:00:first" holds a whole number)")));
    EXPECT_EQ(counter->count, 0);
}

TEST(Saving, AProfileIndexWithRepeatedOrNegativeProfilesIsToldAndKeepsTheRest) {
    const struct {
        std::string index;
        // The profiles that should remain, followed by one expected error for each rejected or
        // repeated entry, in the order of the index.
        std::vector<int> profiles;
        std::vector<std::string> told;
        // Left out, and so empty, where no profile 1 remains. For the keys 1, 2, 1 the last entry
        // wins, which gives "c".
        std::string dateOfProfile1;
    } cases[] = {
        {R"({"keys": [1, 2, 1], "values": [{"date": "a"}, {"date": "b"}, {"date": "c"}]})",
         {1, 2},
         {"profile 1 more than once"},
         "c"},
        {R"({"keys": [-3, 4, -1], "values": [{"date": "a"}, {"date": "b"}, {"date": "c"}]})",
         {4},
         {"profile -3 which cannot be", "profile -1 which cannot be"}},
        {R"({"keys": "many"})", {}, {"cannot be read"}},
    };
    for (const auto& [index, profiles, told, dateOfProfile1] : cases) {
        SCOPED_TRACE(index);
        World world(Project());
        Preferences::SetString("gamedata:profiles", index);
        world.Restart();
        std::vector<testing::Matcher<std::string>> expected;
        for (const std::string& part : told)
            expected.push_back(testing::AllOf(HasSubstr("gamedata:profiles"), HasSubstr(part)));
        EXPECT_THAT(world.TakeErrors(), testing::ElementsAreArray(expected));
        EXPECT_EQ(Saves().GetSavesCount(), int(profiles.size()));
        for (const int profile : profiles) EXPECT_TRUE(Saves().GetProfileInfo(profile));
        // A missing profile is replaced by a default one, whose empty date matches the cases
        // without profile 1.
        EXPECT_EQ(Saves().GetProfileInfo(1).value_or(SavesData::Profile()).date, dateOfProfile1);
    }
}

TEST(Saving, AFailedSaveChangesNeitherTheIndexNorTheRecords) {
    World world(Project());
    // The good counter registers first. A save that wrote records as it went would have stored it
    // before reaching the bad one.
    const auto good = AddCounter("good", 1), bad = AddCounter("bad", 1);
    Saves().Save(0);
    const std::string index = Preferences::GetString("gamedata:profiles");
    // Profile 0 exists and must keep its old text; profile 1 does not and must leave neither
    // records nor an entry in the index.
    const auto expectUntouched = [&] {
        EXPECT_EQ(Preferences::GetString("gamedata:profiles"), index);
        EXPECT_EQ(Preferences::GetString("gamedata:00:good"), R"({"count":1})");
        EXPECT_FALSE(Preferences::HasKey("gamedata:01:good"));
        EXPECT_FALSE(Saves().GetProfileInfo(1));
    };

    // Without a new value, a partly written profile 0 would look the same as an untouched one.
    good->count = 2;
    bad->unserializable = true;
    // Fails while the data is gathered, and by an exception. The second half fails at the commit
    // instead, where Save returns false.
    for (const int profile : {0, 1}) EXPECT_THROW(Saves().Save(profile), NonSerializableException);
    expectUntouched();

    bad->unserializable = false;
    const auto full = Make<FullStore>();
    DatabaseGeneral::Load()->ChangeDataProvider(*full);
    for (const int profile : {0, 1}) EXPECT_FALSE(Saves().Save(profile));
    expectUntouched();
}

TEST(Saving, ListenersSeeTheNewDateAndMayStillChangeWhatIsSaved) {
    World world(Project());
    const auto counter = AddCounter("a", 1);
    // Stores 2 if the new profile is already in the index and 3 if not. Finding 2 in the record
    // proves two things: the entry was there when the listener ran, and the counter was read after
    // it.
    Saves().onSave.Add(&world, [&](int profile) { counter->count = Saves().GetProfileInfo(profile) ? 2 : 3; });
    Saves().Save(123);
    EXPECT_EQ(Preferences::GetString("gamedata:123:a"), R"({"count":2})");
}

TEST(Saving, AListIsRestoredElementByElementAndOneThatCannotBeSavedIsReset) {
    World world(Project());
    const auto numbers = world.AddWith<ListVariables>(R"({"$type": "ListVariables", "gid": "n", "type": "Number"})");
    world.Add(
        R"({"name": "Crate", "$id": "crate"}, {"name": "Squad", "components": [{"$type": "ListVariables", "gid": "o",
                 "references": [{"variable": {"name": "first", "type": "SceneObject", "varObj": "@crate"}}]}]})");
    const auto objects = world.Find("Squad").GetComponent<ListVariables>();
    world.Step();
    numbers->Push(1);
    numbers->Push(2);
    // The list now holds two objects, but its record comes out empty because references to objects
    // can't be written.
    objects->Push(Ref(numbers->Owner()));
    Saves().Save(0);
    EXPECT_EQ(Preferences::GetString("gamedata:00:variables:list:o"), R"({"variables":[]})");

    // Added after the save, so the load has to take it away again.
    numbers->Push(3);
    // Attached after the pushes, so the log holds just what the load adds: "1" and then "2".
    events->StartListenListAdd({&world, [](int, const Value&, const Value& added) { Log::Info(added.ToText()); }},
                               numbers->Owner());
    LoadAndWait(world, 0);
    EXPECT_EQ(Said(world), "12");
    EXPECT_EQ(numbers->Count(), 2);
    // Back to the one element the scene was written with; the pushed object is gone.
    ASSERT_EQ(objects->Count(), 1);
    EXPECT_EQ(objects->Get(0)->Get(), Value(Ref(world.Find("Crate"))));
}

TEST(Saving, AVariableSavedAsAnotherKindIsToldByItsRecordAndKeepsItsValue) {
    const struct {
        std::string key, saved;
        std::function<Value(World&)> read;
        // The value expected after the load: the default from the project for a single variable,
        // or what is left at the front of the list.
        Value kept;
        std::string told;
    } cases[] = {
        {"gamedata:00:variables:global", R"({"name": "Score", "type": 1, "varStr": {"value": "abc"}})",
         [](World&) { return GetGlobal("Score"); }, Value(0.0f), R"(holds text for "Score" where a number is wanted)"},
        {"gamedata:00:variables:global", R"({"name": "Badge", "type": 2, "varNum": {"value": 4}})",
         [](World&) { return GetGlobal("Badge"); }, Value(), R"(holds a number for "Badge" where a sprite is wanted)"},
        {"gamedata:00:variables:local:crate", R"({"name": "hp", "type": 3, "varBol": {"value": true}})",
         [](World& world) { return GetLocal(world.Find("Crate"), "hp"); }, Value(10.0f),
         R"(holds true or false for "hp" where a number is wanted)"},
        // The rest of the list is still restored.
        {"gamedata:00:variables:list:n",
         R"({"name": "a", "type": 1, "varStr": {"value": "5"}}, {"name": "b", "type": 2, "varNum": {"value": 9}})",
         [](World& world) { return world.Find("Numbers").GetComponent<ListVariables>()->Get(0)->Get(); }, Value(9.0f),
         R"(holds text for "a" where a number is wanted)"},
    };
    for (const auto& [key, saved, read, kept, told] : cases) {
        SCOPED_TRACE(saved);
        WorldOptions options = Project("Level");
        // A load opens the saved scene again, so the list has to be in it.
        options.files.push_back(
            {"Scenes/Level.json", Platform::ReplaceAll(CRATE_SCENE, R"({"objects": [)", R"({"objects": [
            {"name": "Numbers", "components": [{"$type": "ListVariables", "gid": "n", "type": "Number"}]},)")});
        World world(options);
        world.Step();
        // Gives the list an element before the save. The load must replace this 8, because in the
        // last case element 0 is expected to be 9: "a" is skipped and "b" moves up to the front.
        world.Find("Numbers").GetComponent<ListVariables>()->Push(8);
        Saves().Save(0);
        // Replaces the record with sound JSON whose variable has another type, so the text can be
        // read and just the kind is wrong.
        Preferences::SetString(key, fmt::format(R"({{"variables": [{}]}})", saved));
        LoadAndWait(world, 0);
        EXPECT_EQ(read(world), kept);
        // One warning and no more, naming the record, the variable and both kinds.
        EXPECT_THAT(world.TakeWarnings(), ElementsAre(AllOf(StartsWith(fmt::format(R"(The save record "{}")", key)),
                                                            HasSubstr(told), HasSubstr("and it keeps its value"))));
    }
}

}  // namespace
}  // namespace Testing
