/*
 * Checks how JSON content becomes objects, components, assets and save records, and how mistakes
 * in it are told. The types here list their fields in Describe, through which they are read,
 * written and found by name. The fixture registers them so that "$type" can name them. The tests
 * then write files or scene text into a World and look at the objects, the errors told, or the
 * calls that Probe notes in its diary.
 */
#include <filesystem>

#include "platform/base/curve.h"
#include "platform/content/assets.h"
#include "platform/content/records.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/method_call.h"
#include "platform/scene/search.h"
#include "tests/platform/scene/probe.h"

namespace Testing {
namespace {

// The gap before 4 leaves numbers without a name, such as 2, which reading must refuse.
enum class Mood { Calm, Angry = 4 };
// Hearing follows as 2, so the three values are the separate bits 1, 2 and 4 and make 7 together.
enum class Senses { Sight = 1, Hearing, Smell = 4 };

}  // namespace
}  // namespace Testing

// A specialization has to stand in a namespace that encloses its template, so the test namespaces
// are closed around it. It also has to come before the first use for Senses. It is what lets a sum
// such as 5, Sight with Smell, be read.
template <>
inline constexpr bool Platform::ENUM_IS_BIT_SET<Testing::Senses> = true;

namespace Testing {
namespace {

class Recipe : public Asset {
public:
    int size = 1;
    Ref<Recipe> next;

    void Describe(Fields& fields) override {
        // Short marks the field that a bare value stands for: "recipe": 5 makes a Recipe in place
        // with size 5.
        fields.Short("size", size);
        fields("next", next);
    }
};

class Steps : public Component {
public:
    std::vector<Ref<Probe>> steps;

    // Lets a bare list stand for the whole component, so "steps": [{}, {}] makes a Steps that
    // holds two Probes.
    void Describe(Fields& fields) override { fields.Short("steps", steps); }
};

// Kept apart from Component so that the same fields serve both as part of Sample and alone as a
// save record. A field that the JSON leaves out keeps the default given here.
struct Values {
    float waitTime = 3;
    Mood mood = Mood::Calm;
    Vector3 where;
    Color tint;
    LayerMask mask;
    Curve curve;
    Ref<Recipe> recipe;
    Ref<Steps> steps;

    void Describe(Fields& fields) {
        fields("waitTime", waitTime);
        fields("mood", mood);
        fields("where", where);
        fields("tint", tint);
        fields("mask", mask);
        fields("curve", curve);
        fields("recipe", recipe);
        fields("steps", steps);
    }
};

class Sample : public Component, public Values {
public:
    AuthoredEvent<std::string> onSaid;
    Senses senses = Senses::Sight;

    void Describe(Fields& fields) override {
        // Qualified so as to reach the other base's Describe and not this override; it puts the
        // fields of Values on the same level as Sample's own.
        Values::Describe(fields);
        fields("onSaid", onSaid);
        fields("senses", senses);
    }
};

struct Reading : testing::Test {
    // `world` is built before this body runs, so the project file with layer 9 and the tag is
    // already in place when the types are registered.
    Reading() { world.Register<Probe, Recipe, Steps, Sample>(); }

    World world{{.files = {{"project.json", R"({"layers": {"Enemy": 9}, "tags": ["Boss"]})"}}}};
};

}  // namespace

TEST_F(Reading, ValuesShortFormsAndRecordsInPlace) {
    // The Probe asks for "@late" before that id appears, and the id sits on a component written in
    // place inside a list. References therefore can't be settled until the whole text has been
    // read.
    world.Add(R"({"components": [{"$type": "Probe", "other": "@late"}]},
        {"name": "it", "tag": "Boss", "layer": "Enemy", "components": [{"$type": "Sample",
         "mood": "Angry", "senses": 5, "where": [1, 2, 3], "tint": "#ff0000", "mask": ["Enemy", "Default"],
         "curve": [{"time": 1, "value": 4}, {"time": 0, "value": 2}], "recipe": 5, "steps": [{}, {"$id": "late"}]}]})");
    const Sample& sample = world.Get<Sample>("it");
    EXPECT_EQ(sample.waitTime, 3);
    EXPECT_EQ(sample.mood, Mood::Angry);
    EXPECT_EQ(int(sample.senses), 5);
    EXPECT_EQ(sample.where, Vector3(1, 2, 3));
    EXPECT_EQ(sample.tint, (Color{1, 0, 0, 1}));
    // Enemy is bit 9 and Default bit 0: 512 + 1 = 513.
    EXPECT_EQ(sample.mask.bits, 513u);
    // The keys were given in the wrong order and are sorted by time; halfway between 2 at time 0
    // and 4 at time 1 lies 3.
    EXPECT_FLOAT_EQ(sample.curve.Evaluate(0.5f), 3);
    EXPECT_EQ(sample.recipe->size, 5);
    EXPECT_EQ(sample.Owner().GetLayer(), 9);
    // Components written in place are put on the object whose field holds them, in the order of
    // the list.
    EXPECT_EQ(sample.Owner().GetComponents<Probe>(), sample.steps->steps);
    EXPECT_TRUE(FindComponentOfType<Probe>()->other == Ref<Object>(sample.steps->steps.at(1)));
    EXPECT_EQ(FindObjectsWithTag("Boss").size(), 1u);
}

TEST_F(Reading, ATemplateIsExtendedChangedAndReachedInto) {
    world.content.Write("Truck.json", R"({"scale": [2, 2, 2], "components": [{"$type": "Sample", "steps": "@door"}],
        "children": [{"name": "Door", "$id": "door", "components": [{"$type": "Steps"}]}]})");
    // "$set" reaches into the template by a component's type or by an id, while "components" and
    // "children" add to what the template has. "@truck/door" names an id of the template through
    // the id of this use, so two trucks in a scene need not clash.
    const auto truck = world.Add(R"({"$template": "Truck", "$id": "truck", "position": [1, 0, 0],
        "$set": {"Sample": {"waitTime": 8}, "door": {"active": false}},
        "components": [{"$type": "Probe", "other": "@truck/door"}], "children": [{}]})");
    EXPECT_EQ(truck->Name(), "Truck");
    // The template's scale turns UP into (0, 2, 0), and the position given at this use adds (1, 0,
    // 0).
    EXPECT_EQ(truck->GetTransform().PointToWorld(UP), Vector3(1, 2, 0));
    // The template's Door comes first and the added empty child second, which the lines below rely
    // on.
    EXPECT_EQ(truck->ChildCount(), 2);
    EXPECT_FALSE(truck->Child(0).IsActiveSelf());
    EXPECT_EQ(truck->GetComponent<Sample>()->waitTime, 8);
    // The template's own "@door" leads to the Door of this copy.
    EXPECT_EQ(&truck->GetComponent<Sample>()->steps->Owner(), &truck->Child(0));
    EXPECT_EQ(truck->GetComponent<Probe>()->other.Get(), &truck->Child(0));

    const auto asTemplate = Assets::Load<Sample>("Truck");
    EXPECT_TRUE(asTemplate->Owner().IsTemplate());
    // Instantiating by a component copies the whole object with its children. The Door is active
    // in the copy, so switching it off for one truck did not touch the template.
    EXPECT_TRUE(Instantiate(asTemplate)->steps->Owner().IsActiveInScene());
}

TEST_F(Reading, EachMistakeNamesItsPlaceAndLoadsNothing) {
    world.content.Write("Ring.json", R"({"children": [{"$template": "Ring"}]})");
    world.content.Write("Bad.json", R"({"$type": "Recipe", "size": 1.5})");
    world.data.Write("Secret.json", R"({"$type": "Recipe"})");
    // The link lies inside the content folder but its target doesn't, so it must be refused just
    // as "../Secret" is.
    std::filesystem::create_symlink(world.data / "Secret.json", world.content / "Link.json");
    // Each template is built on the next one, so the chain passes the bound of 64 long before it
    // reaches the absent Chain100.
    for (int i = 0; i < 100; ++i) {
        world.content.Write(fmt::format("Chain{}.json", i), fmt::format(R"({{"$template": "Chain{}"}})", i + 1));
    }
    std::filesystem::create_directory(world.content / "Folder.json");
    world.content.Write("Huge.json", "");
    // 16 << 20 is 16777216, the most a file may have, and this one has a single byte more.
    std::filesystem::resize_file(world.content / "Huge.json", (16 << 20) + 1);
    // Long enough that an error which quoted it in full would break the bound on message size
    // checked in the loop.
    const std::string longName(3'000'000, 'n');
    const auto sample = [](std::string fields) { return R"({"components": [{"$type": "Sample", )" + fields + "}]}"; };
    // `error` is only a part of the expected message. Places begin with /objects/1 because the
    // loop puts a Probe object ahead at index 0. In the row of single letters "k" stands twice,
    // and that is the one error told although "a" is no field of Sample either, so repeats come
    // before unknown fields. 8 is refused for the senses because it has a bit outside 7.
    const struct {
        std::string object, error;
    } cases[] = {
        {"{]", "Scenes/Inline.json: bad JSON"},
        {sample(R"("waitTme": 1)"),
         "Scenes/Inline.json: /objects/1/components/0/waitTme: Sample has no such field (waitTime?)"},
        {R"({"components": [{"$type": "Sampel"}]})", R"(/$type: there is no type "Sampel" (Sample?))"},
        {R"({"components": [{"$type": "Recipe"}]})", "Recipe is not a kind of Component"},
        {R"({"tag": "Bos"})", "/tag: expected a tag"},
        {R"({"layer": "Foe"})", "/layer: expected a layer"},
        {sample(R"("mood": "Glad")"), "/mood: expected one of Calm, Angry"},
        {sample(R"("where": [1, 2])"), "/where: expected [x, y, z]"},
        {sample(R"("waitTime": 1e60)"), "expected a number"},
        {sample(R"("steps": "@nobody")"), "/steps: nothing has the id"},
        {sample(R"("$id": "me", "steps": "@me")"), "expected a Steps"},
        {R"({"$id": "x", "children": [{"$id": "x"}]})", "is repeated"},
        {sample(R"("recipe": "Absent")"), R"(/recipe: no asset "Absent")"},
        {sample(R"("recipe": "Bad")"), "Bad.json: /size: expected a whole number"},
        {sample(R"("recipe": "../Secret")"), "leads out"},
        {sample(R"("recipe": "Link")"), "leads out"},
        {sample(R"("$id": "me", "onSaid": [{"target": "@me", "method": "Fly"}])"), R"(no method "Fly")"},
        {R"({"$template": "Ring"})", "contains itself"},
        {R"({"$template": "Chain0"})",
         R"(Inline.json: /objects/1/$template: templates nest objects more than 64 deep, from "Chain0.json")"},
        {sample(R"("mood": 2)"), "/mood: expected one of Calm, Angry, found 2"},
        {sample(R"("senses": 8)"),
         "/senses: expected one of Sight, Hearing, Smell, or a number made of their bits, as 7 is of all of them, "
         "found 8"},
        {R"({"$template": "Scenes/Home"})", R"(/$template: "Scenes/Home" is a scene, and a scene cannot stand)"},
        {sample(R"("recipe": "Scenes/Home@x")"), "a scene cannot stand where a Recipe is expected"},
        {sample(R"("recipe": "Folder")"), R"("Folder.json" is a folder or something else, not a file)"},
        {sample(R"("recipe": "Huge")"), R"("Huge.json" has 16777217 bytes, more than the 16777216 bytes (16 MB))"},
        // A long name is quoted by its start.
        {R"({"$template": ")" + longName + R"("})", R"(no template "nnn)"},
        {R"({"components": [{"$type": ")" + longName + R"("}]})", "nnn...\" (3000000 bytes)"},
        {sample(R"(")" + longName + R"(": 1)"), "nnn...: Sample has no such field"},
        {sample(R"("$comment": 0, "a": 1, "b": 2, "c": 3, "d": 4, "e": 5, "f": 6, "g": 7, "h": 8, "i": 9, "j": 10,
            "k": 11, "l": 12, "m": 13, "n": 14, "o": 15, "p": 16, "q": 17, "r": 18, "k": 19)"),
         "/k: the key is repeated"},
        {std::string(100000, '['), "deep"},
    };
    for (const auto& [object, error] : cases) {
        // The first object is sound by itself, so a loader that built objects as it read would
        // create its Probe before it met the mistake.
        EXPECT_FALSE(world.Add(R"({"components": [{"$type": "Probe"}]}, )" + object)) << error;
        const std::vector<std::string> errors = world.TakeErrors();
        // One mistake gives exactly one error, with no others following from it.
        EXPECT_THAT(errors, ElementsAre(HasSubstr(error)));
        for (const std::string& told : errors) EXPECT_LT(told.size(), 1000u) << error;
    }
    // Read after all rows: not one Probe was created, so a bad scene is refused as a whole.
    EXPECT_EQ(Probe::Diary(), "");
}

TEST_F(Reading, AssetsAreSharedMayFormRingsAndAreCopiedOnRequest) {
    world.content.Write("Food/A.json", R"({"$type": "Recipe", "next": "Food/B"})");
    // The inner recipe has no file of its own and closes the ring: A leads to B, B to "c", and "c"
    // back to A.
    world.content.Write("Food/B.json", R"({"$type": "Recipe", "next": {"$id": "c", "next": "Food/A"}})");
    const auto a = Assets::Load<Recipe>("Food/A");
    EXPECT_EQ(a->Name(), "A");
    EXPECT_EQ(a->next->next->next, a);
    // An asset written in place is known by its file and its id after '@', and the same path loads
    // it again.
    EXPECT_EQ(Assets::PathOf(*a->next->next), "Food/B@c");
    EXPECT_EQ(Assets::Load<Recipe>("Food/B@c"), a->next->next);

    // Loading hands out the shared asset, so a change to `a` itself would be seen by all who refer
    // to it; the copy takes the 9 and `a` keeps its 1.
    CopyAsset(*a)->size = 9;
    EXPECT_EQ(a->size, 1);
    // An absent asset gives an empty reference without an error, so callers have to test the
    // result. An asset of the wrong type, below, is empty too but is also told as an error.
    EXPECT_FALSE(Assets::Load<Recipe>("Food/None"));
    EXPECT_THAT(world.TakeErrors(), IsEmpty());
    EXPECT_FALSE(Assets::Load<Probe>("Food/A"));
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("expected a Probe")));
}

TEST_F(Reading, AuthoredCallsTakeTheirOwnArgumentsOrTheEvents) {
    // Note lists no arguments and so gets the event's "Hello", while SetActive brings its own
    // false. The calls run in the order listed.
    const auto sample = world.Add(R"({"name": "a", "$id": "a", "components": [{"$type": "Probe"}, {"$type": "Sample",
        "onSaid": [{"target": "@a", "method": "Note"}, {"target": "@a", "method": "SetActive", "arguments": [false]}]}]})");
    // Empties the diary of what creating the object noted, so that only the calls of Invoke
    // remain.
    Probe::Diary();
    sample->GetComponent<Sample>()->onSaid.Invoke("Hello");
    EXPECT_EQ(Probe::Diary(), "a.Hello a.Disabled");
}

TEST_F(Reading, SaveRecordsHaveAFixedLayoutAndAreReadLeniently) {
    world.content.Write("Pie.json", R"({"$type": "Recipe"})");
    // The values follow the order of the members, so a new field in the middle of Values would
    // shift them. `steps` is left out and is written as null.
    Values values{INFINITE, Mood::Angry, {0.1f, 0, 2}, BLACK, ALL_LAYERS, {}, Assets::Load<Recipe>("Pie")};
    const std::string text = Records::ToJson(values);
    // JSON has no number for infinity, so it is written as text. An enumeration goes by its
    // number, a mask with all bits set as -1, and an asset by its path. Saves already written
    // depend on this layout.
    EXPECT_EQ(text,
              R"({"waitTime":"Infinity","mood":4,"where":{"x":0.1,"y":0.0,"z":2.0},)"
              R"("tint":{"r":0.0,"g":0.0,"b":0.0,"a":1.0},"mask":-1,"curve":{"keys":[]},"recipe":"Pie","steps":null})");
    Values again = Records::FromJson<Values>(text);
    // Compares the text, which shows that all the fields came back, "Infinity" among them.
    EXPECT_EQ(Records::ToJson(again), text);
    // A field nobody knows and an asset that is gone are passed over, where a scene would be
    // refused for either. Saves thus outlive changes to the content.
    EXPECT_EQ(Records::FromJson<Values>(R"({"newer": 1, "recipe": "Gone"})").waitTime, 3);
    // Leniency ends at a value of the wrong shape, or at a number that has no name in the
    // enumeration, as on the next line.
    EXPECT_THROW(Records::FromJson<Values>(R"({"where": "here"})"), FormatError);
    EXPECT_THROW(Records::FromJson<Values>(R"({"mood": 2})"), FormatError);

    world.content.Write("Scenes/Kitchen.json", R"({"objects": []})");
    try {
        Records::FromJson<Values>(R"({"recipe": "Scenes/Kitchen"})");
        ADD_FAILURE() << "A scene stood for a recipe";
    } catch (const FormatError& error) {
        EXPECT_THAT(error.what(), HasSubstr(R"(/recipe: "Scenes/Kitchen" is a scene, and a scene cannot stand where)"));
    }
    // The same mistake made through Load is told as an error and gives an empty reference, where
    // reading a record throws.
    EXPECT_FALSE(Assets::Load<Recipe>("Scenes/Kitchen"));
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr(R"("Scenes/Kitchen" is a scene, and a scene cannot)")));
}

TEST_F(Reading, AnEnumerationSetByNameTakesOnlyANumberThatHasAName) {
    const auto sample = world.Add(R"({"components": [{"$type": "Sample"}]})")->GetComponent<Sample>();
    const FieldRef mood = FindField(*sample, "mood");
    mood.Set(4);
    EXPECT_EQ(sample->mood, Mood::Angry);
    // Setting a field from code throws NotFound for a number without a name just as for an unknown
    // name, and a refused value leaves the field at 4.
    EXPECT_THROW(mood.Set(2), NotFound);
    EXPECT_THROW(mood.Set("Glad"), NotFound);
    EXPECT_EQ(sample->mood, Mood::Angry);
}

}  // namespace Testing
