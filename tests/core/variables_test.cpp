/*
 * Checks variables of each kind of store, global, local and list, and then the properties and
 * targets that read them, by loading small worlds from JSON and comparing what comes back. A
 * record under test is wrapped in a holder component, loaded with the objects it refers to, and
 * then called directly. Change events are turned into log lines, so that both their number and
 * their order can be compared as text. The expected values follow from the authored JSON, so the
 * two have to be changed together.
 */
#include "core/targets/target_place.h"
#include "core/targets/target_scene_object.h"
#include "core/variables/global_variables_manager.h"
#include "core/variables/properties.h"
#include "core/variables/variable_property.h"
#include "tests/core/logic.h"
#include "tests/support/allocations.h"

namespace Testing {
namespace {

using DataType = Variable::DataType;
using Position = ListVariables::Position;
using namespace VariablesManager;

// Carries a record as the one described field of a component, so that it is loaded from JSON as
// part of a world. The key "field" has to match the one that Authored writes.
template <class Record>
class Holder : public Component {
public:
    Record field;

    void Describe(Fields& fields) override { fields("field", field); }
};

/// A field as an author writes it, beside `objects` that it may refer to. A world takes one class of `Record`.
template <class Record>
Record& Authored(World& world, std::string_view json, std::string_view objects = {}) {
    // The JSON below names the type "Holder" whatever the record is, so the class has to be known
    // before it is loaded. A test may come here repeatedly in one world with the same record.
    world.Register<Holder<Record>>();
    const std::string holder = fmt::format(R"({{"$type": "Holder", "field": {}}})", json);
    // The reference points into the holder component, so it is good only while the world and that
    // component live.
    return Inline::Add<Holder<Record>>(world, holder, objects).first->field;
}

/// The numbers 10, 20 and 30.
Ref<ListVariables> AddNumbers(World& world) {
    const auto list = world.AddWith<ListVariables>(R"({"$type": "ListVariables", "type": "Number"})");
    // Push without a position appends, so 10, 20 and 30 get the indices 0, 1 and 2. The iterator
    // stays at 0.
    for (const int number : {10, 20, 30}) list->Push(number);
    return list;
}

// Joins the elements in index order with single spaces, as in "10 20 30", so that one assertion
// covers both content and order. An empty list gives an empty string.
std::string Contents(ListVariables& list) {
    std::string text;
    for (const VariablePtr& element : list.Elements()) text += (text.empty() ? "" : " ") + element->Get().ToText();
    return text;
}

TEST(Variable, OnlyANumberConvertsAndAFailedWriteChangesNothing) {
    // A Number takes true as 1, the text "2.5" as 2.5 and an absent value as 0.
    const struct {
        Value written;
        float read;
    } numbers[] = {{7, 7}, {true, 1}, {"2.5", 2.5f}, {{}, 0}};
    for (const auto& [written, read] : numbers) EXPECT_EQ(Variable("", DataType::Number, written).Get(), Value(read));

    // A Bool refuses both an absent value and a number, with different exceptions. Set names a
    // type along with the value: text that is no number fails as a format, while a number is not
    // turned into a String.
    Variable variable("", DataType::Bool, true);
    EXPECT_THROW(variable.Update({}), MissingValue);
    EXPECT_THROW(variable.Update(1), TypeMismatch);
    EXPECT_THROW(variable.Set(DataType::Number, "many"), FormatError);
    EXPECT_THROW(variable.Set(DataType::String, 1), TypeMismatch);
    // Two of the refused writes named another type, so reading true shows that neither type nor
    // value was replaced before the failure.
    EXPECT_EQ(variable.Get(), Value(true));
    // An absent String stays absent, unlike an absent Number, which reads as 0.
    EXPECT_TRUE(Variable("", DataType::String, {}).Get().IsAbsent());
}

TEST(GlobalVariables, TheFirstDefinitionWinsAndOnlyTheFacadeAnnounces) {
    // Both definitions are called "Score". The Number with 3 comes first and is the one the rest
    // of the test sees.
    World world({.files = {Globals({R"({"name": "Score", "type": "Number", "varNum": 3})",
                                    R"({"name": "Score", "type": "Bool"})"})}});
    events->SetOnChangeGlobal({&world, [](std::string_view name) { Log::Info(name); }}, "Score");
    // This writes to the variable itself and so passes by the event. The next two calls go through
    // the facade, but one names no variable and the other is refused, so nothing has been
    // announced when the log is read.
    GlobalVariablesUtilities::Get("Score")->Update(4);
    SetGlobal("Nothing", 1);
    EXPECT_THROW(SetGlobal("Score", Vector3()), TypeMismatch);
    EXPECT_EQ(GetGlobal("Score"), Value(4.0f));
    EXPECT_EQ(GetGlobalType("Nothing"), DataType::Null);
    EXPECT_EQ(Said(world), "");

    SetGlobal("Score", 5);
    // Reset brings back the authored 3 without an announcement, so the log holds just the one line
    // from writing 5.
    Reset();
    EXPECT_EQ(Said(world), "Score");
    EXPECT_EQ(GetGlobal("Score"), Value(3.0f));
}

TEST(LocalVariables, AreFoundInActiveChildrenAndThroughPaths) {
    World world;
    const auto number = [](int value) {
        return fmt::format(R"({{"name": "hp", "type": "Number", "varNum": {}}})", value);
    };
    // The root holds a reference to "pal" and no "hp" of its own. Its first child is inactive with
    // hp 1, its second has hp defined twice, as 2 and 3, and the separate object "pal" has hp 4.
    const auto root = world.Add(fmt::format(
        R"({{"components": [{}], "children": [{{"active": false, "components": [{}]}}, {{"components": [{}]}}]}},
           {{"$id": "pal", "components": [{}]}})",
        Locals({R"({"name": "pal", "type": "SceneObject", "varObj": "@pal"})"}), Locals({number(1)}),
        Locals({number(2), number(3)}), Locals({number(4)})));
    // Searching the children gives 2: the inactive child's 1 is passed over and the first of two
    // equal names wins. "pal/hp" follows the object held in the variable to reach 4. A path that
    // goes on after a number, as "hp/further" does, still gives that number, and a name that isn't
    // found gives an absent value.
    const struct {
        std::string name;
        bool inChildren;
        Value value;
    } cases[] = {{"hp", false, {}},          {"hp", true, 2.0f},      {"pal/hp", false, 4.0f},
                 {"hp/further", true, 2.0f}, {"pal/mana", false, {}}, {"", true, {}}};
    for (const auto& [name, inChildren, value] : cases) EXPECT_EQ(GetLocal(root, name, inChildren), value) << name;

    events->SetOnChangeLocal({&world, [](std::string_view name) { Log::Info(name); }}, root, "hp");
    // The write below starts at the root but lands in this child. Only the root's listener is
    // heard, so the event belongs to the object passed to SetLocal and not to the one that holds
    // the variable.
    events->SetOnChangeLocal({&world, [](std::string_view) { Log::Info("child"); }}, root->Child(1), "hp");
    SetLocal(root, "hp", 9, true);
    EXPECT_EQ(Said(world), "hp");
    EXPECT_EQ(GetLocal(root->Child(1), "hp"), Value(9.0f));
    Reset();
    EXPECT_EQ(GetLocal(root->Child(1), "hp"), Value(2.0f));
}

TEST(ListVariables, ReadsWrapWhilePushesClampAndRemovalsDoNeither) {
    // The index passed is 1 in each case, and only Position::Index uses it. With the iterator at
    // 0, Previous reads 30 at the other end, pushes at the front and removes nothing. With the
    // iterator at 2, Next reads 10, pushes after 30 and again removes nothing.
    const struct {
        Position position;
        int iterator;
        float read;
        std::string pushed, removed;
    } cases[] = {
        {Position::First, 1, 10, "0 10 20 30", "20 30"},       {Position::Last, 1, 30, "10 20 30 0", "10 20"},
        {Position::Index, 0, 20, "10 0 20 30", "10 30"},       {Position::Current, 2, 30, "10 20 0 30", "10 20"},
        {Position::Previous, 0, 30, "0 10 20 30", "10 20 30"}, {Position::Next, 2, 10, "10 20 30 0", "10 20 30"}};
    World world;
    for (const auto& [position, iterator, read, pushed, removed] : cases) {
        SCOPED_TRACE(EnumName(position));
        // Reading moves the iterator, and pushing and removing change the elements, so each
        // operation gets its own list.
        const std::array lists{AddNumbers(world), AddNumbers(world), AddNumbers(world)};
        for (const auto list : lists) list->SetInterator(iterator);
        EXPECT_EQ(lists[0]->Get(position, 1)->Get(), Value(read));
        // Get leaves the iterator on the element it returned, so Current now finds the same one.
        EXPECT_EQ(lists[0]->Get(Position::Current)->Get(), Value(read));
        lists[1]->Push(0, position, 1);
        EXPECT_EQ(Contents(*lists[1]), pushed);
        // Push does not move the iterator, even when it inserts in front of it, so the index may
        // then stand for another element.
        EXPECT_EQ(lists[1]->iterator, iterator);
        lists[2]->Remove(position, 1);
        EXPECT_EQ(Contents(*lists[2]), removed);
    }
}

TEST(ListVariables, AResetGoesBackToTheAuthoredElementsAndKeepsTheAuthoredPlace) {
    World world;
    const auto list = world.AddWith<ListVariables>(R"({"$type": "ListVariables", "type": "Number", "iterator": 1,
        "references": [{"variable": {"type": "Number", "varNum": 10}}, {"variable": {"type": "Number", "varNum": 20}}]})");
    EXPECT_EQ(list->Get(Position::Current)->Get(), Value(20.0f));
    list->Push(5, Position::First);
    // The list is 5, 10, 20 at this point. The reset drops the pushed 5 and leaves the iterator at
    // the authored 1, not at 0.
    list->ResetData();
    EXPECT_EQ(Contents(*list), "10 20");
    EXPECT_EQ(list->iterator, 1);
}

TEST(ListVariables, AnnouncesEachElementAndPutsUpWithBeingEmpty) {
    World world;
    const auto list = AddNumbers(world);
    const auto report = [](int index, const Value& before, const Value& after) {
        Log::Info(fmt::format("{}:{}>{}", index, before.ToText(), after.ToText()));
    };
    // Listening starts after the three numbers were pushed, so those pushes are not in the log.
    events->StartListenListAny({&world, report}, list->Owner());
    // A refused element leaves the list as it was and is not announced.
    EXPECT_THROW(list->Push(Vector2()), TypeMismatch);
    ListClear(list);
    // On an empty list each of these positions reads as null, and removing does nothing and
    // announces nothing. Wrapping therefore has to deal with a count of zero.
    for (const Position position : {Position::Last, Position::Previous, Position::Next, Position::Random}) {
        EXPECT_FALSE(list->Get(position));
        list->Remove(position);
    }
    // The index 99 is clamped to the end of the empty list, so the 5 lands at 0 and is announced
    // as "0:>5".
    list->Push(5, 99);
    // Clearing goes from the last index to the first, so each announced index is still right at
    // that moment. The side without a value is empty text.
    EXPECT_THAT(world.TakeInfos(), ElementsAre("2:30>", "1:20>", "0:10>", "0:>5"));
}

TEST(Properties, ReadAConstantOrAVariableOfExactlyTheirKind) {
    World world({.files = {Globals({R"({"name": "Half", "type": "Number", "varNum": -0.5})",
                                    R"({"name": "Word", "type": "String", "varStr": "3"})"})}});
    const auto global = [&](std::string_view name) {
        return Authored<NumberProperty>(world,
                                        fmt::format(R"({{"optionIndex": "UseGlobalVariable", "global": "{}"}})", name));
    };
    EXPECT_EQ(Authored<NumberProperty>(world, "2.7").GetInt({}), 2);
    // GetInt rounds down and does not cut towards zero: 2.7 gives 2, but -0.5 gives -1.
    EXPECT_EQ(global("Half").GetInt({}), -1);
    // "Word" holds the text "3". A property does not convert it, though a Number variable would
    // accept such text when written.
    EXPECT_THROW(global("Word").GetValue({}), TypeMismatch);
    EXPECT_THROW(global("Nothing").GetValue({}), MissingValue);

    // Once the option is switched to a global, the constant is no longer read. A reference without
    // a name gives empty text here, whereas the named but unknown "Nothing" above throws.
    StringProperty text{"unused"};
    text.optionIndex = StringProperty::OPTION::UseGlobalVariable;
    EXPECT_EQ(text.GetValue({}), "");
    text.global.name = "Half";
    EXPECT_THROW(text.GetValue({}), TypeMismatch);
    text.global.name = "Word";
    EXPECT_EQ(text.GetValue({}), "3") << "a renamed reference finds its new variable";
    EXPECT_EQ(ColorProperty().value, CLEAR);
}

TEST(VariableProperty, OnAListItMovesTheIteratorAndInserts) {
    World world;
    const auto list = AddNumbers(world);
    const VariableProperty& next = Authored<VariableProperty>(
        world, R"({"variableType": "ListVariable", "list": {"targetType": "Invoker", "select": "Next"}})");
    // Next takes the iterator from 0 to 1, which is where 20 stands.
    EXPECT_EQ(next.Get(list->Owner()), Value(20.0f));
    // Setting through a list inserts and overwrites nothing. Next is now counted from 1, so 25
    // goes in at index 2, in front of 30.
    next.Set(25, list->Owner());
    EXPECT_EQ(Contents(*list), "10 20 25 30");
    EXPECT_EQ(next.GetVariableDataType(list->Owner()), DataType::Number);
    EXPECT_EQ(next.GetVariableID(), "Next");
    // The list is looked up on the invoker, so there is nothing to read without one.
    EXPECT_THROW(next.Get(), MissingValue);
}

TEST(VariableProperty, FindsItsGlobalAgainWhenTheTableIsRebuiltOrItsManagerGoes) {
    World world({.files = {Globals({R"({"name": "Score", "type": "Number", "varNum": 3})"})}});
    const VariableProperty& score = Authored<VariableProperty>(world, R"("Score")");
    // Writes 8 first, so that an 8 read after the change would mean the property still held on to
    // the old variable. The authored 3 shows that it looked the name up again.
    const auto changeThenRead = [&](const std::function<void()>& change) {
        score.Set(8);
        change();
        return score.Get();
    };
    EXPECT_EQ(changeThenRead([] {}), Value(8.0f));
    EXPECT_EQ(changeThenRead([] { VariablesManager::Reset(); }), Value(3.0f));
    EXPECT_EQ(changeThenRead([&] {
                  Destroy(GlobalVariablesManager::Instance()->Owner());
                  world.Step();
              }),
              Value(3.0f));
}

TEST(VariableProperty, FindsItsLocalAgainForAnotherObjectOrWhenItsHoldersOrTheirTablesChange) {
    World world;
    const auto number = [](int value) {
        return fmt::format(R"({{"name": "hp", "type": "Number", "varNum": {}}})", value);
    };
    // The parent's 1 hides the child's 5 for as long as the parent has its own table.
    const auto first = world.Add(fmt::format(R"({{"components": [{}], "children": [{{"components": [{}]}}]}})",
                                             Locals({number(1)}), Locals({number(5)})));
    const auto second = world.Add(fmt::format(R"({{"components": [{}]}})", Locals({number(2)})));
    const VariableProperty& hp = Authored<VariableProperty>(
        world, R"({"variableType": "LocalVariable", "local": {"name": "hp", "targetType": "Invoker"}})");
    EXPECT_EQ(hp.Get(first), Value(1.0f));
    // The same property is asked for another invoker right away, so a variable found for the first
    // must not be reused for the second.
    EXPECT_EQ(hp.Get(second), Value(2.0f));
    // Update hands the current value to the function and stores the result, here 1 + 6 = 7.
    hp.Update([](const Value& value) { return Value(value.As<float>() + 6); }, first);
    EXPECT_EQ(GetLocal(first, "hp"), Value(7.0f));
    Reset();
    EXPECT_EQ(hp.Get(first), Value(1.0f)) << "the tables were rebuilt";
    Destroy(first->GetComponent<LocalVariables>());
    world.Step();
    EXPECT_EQ(hp.Get(first), Value(5.0f)) << "its own holder went, and its child's is found";
}

TEST(Variables, ReadingAndWritingAllocateNothing) {
    // A std::string made from this name would have to allocate, so a hidden copy anywhere on the
    // way shows up in the count.
    constexpr std::string_view NAME = "a name too long to be kept inside a string";
    const std::string definition = fmt::format(R"({{"name": "{}", "type": "Number"}})", NAME);
    World world({.files = {Globals({definition})}});
    const auto root = world.Add(fmt::format(R"({{"children": [{{"components": [{}]}}]}})", Locals({definition})));
    const auto use = [&] {
        SetGlobal(NAME, GetGlobal(NAME));
        SetLocal(root, NAME, GetLocal(root, NAME, true), true);
    };
    // The first round is not counted, as it may set up things that are then kept.
    use();
    EXPECT_EQ(CountAllocations(use), 0);
}

/// The player lies on its side, and holds a number, a vector and the invoker. The invoker faces right.
const std::string CAST = fmt::format(
    R"({{"name": "Invoker", "$id": "invoker", "position": [0, 0, 1], "rotation": [0, 90, 0]}},
       {{"name": "Player", "$id": "player", "position": [0, 0, 5], "rotation": [0, 0, 90],
         "components": [{{"$type": "HookPlayer"}}, {}]}})",
    Locals({R"({"name": "number", "type": "Number", "varNum": 4})",
            R"({"name": "flat", "type": "Vector2", "varVc2": [1, 2]})",
            R"({"name": "object", "type": "SceneObject", "varObj": "@invoker"})"}));

// Builds a target that goes through one of the player's local variables. In CAST, "object" leads
// to the invoker, "flat" is a Vector2 and "number" is neither an object nor a place.
std::string PlayersVariable(std::string_view name) {
    return fmt::format(R"({{"target": "LocalVariable", "local": {{"name": "{}", "targetType": "Player"}}}})", name);
}

TEST(TargetSceneObject, ResolvesEachKindOrNothing) {
    // An empty name means that nothing is found. CAST has no camera, and a variable that holds a
    // number resolves to nothing without throwing.
    const std::pair<std::string, std::string> cases[] = {{R"("Player")", "Player"},
                                                         {R"("Camera")", ""},
                                                         {R"("Invoker")", "Invoker"},
                                                         {R"({"sceneObject": "@player"})", "Player"},
                                                         {PlayersVariable("object"), "Invoker"},
                                                         {PlayersVariable("number"), ""}};
    for (const auto& [json, name] : cases) {
        // CAST brings its own ids and names, so a new world for each case keeps a second Player or
        // Invoker out of the lookups.
        World world;
        const TargetSceneObject& target = Authored<TargetSceneObject>(world, json, CAST);
        EXPECT_EQ(Value(target.GetSceneObject(world.Find("Invoker"))).ToText(), name) << json;
    }
}

TEST(TargetSceneObject, RelaysItsVariablesChangesWhileListening) {
    World world;
    TargetSceneObject& target = Authored<TargetSceneObject>(world, PlayersVariable("object"), CAST);
    target.eventChangeVariable.Add(&world, [] { Log::Info("changed"); });
    target.StartListeningVariableChanges({});
    SetLocal(world.Find("Player"), "object", {});
    target.StopListeningVariableChanges({});
    SetLocal(world.Find("Player"), "object", {});
    // The write between start and stop gives one line, and the one after the stop adds none.
    EXPECT_EQ(Said(world), "changed");
}

TEST(TargetPosition, AddsItsOffsetInTheSpaceAskedFor) {
    // The player lies on its side, so the offset [0, 1, 0] from [0, 0, 5] gives [0, 1, 5] in world
    // space and [-1, 0, 5] in its own. The invoker is turned too, yet its offset is added unturned
    // in both spaces. A fixed position ignores the offset, and a target that can't be resolved
    // gives zero.
    const struct {
        std::string json;
        Vector3 inWorld, inSelf;
        // Names the object whose rotation is expected. Only the Transform case takes it from the
        // player, the others from the invoker.
        std::string turnedLike;
    } cases[] = {{R"({"target": "Transform", "targetTransform": "@player", "offset": [0, 1, 0]})",
                  {0, 1, 5},
                  {-1, 0, 5},
                  "Player"},
                 {R"({"target": "Invoker", "offset": [1, 0, 0]})", {1, 0, 1}, {1, 0, 1}, "Invoker"},
                 {R"({"target": "Camera", "offset": [1, 0, 0]})", {}, {}, "Invoker"},
                 {R"({"targetPosition": [7, 8, 9], "offset": [1, 0, 0]})", {7, 8, 9}, {7, 8, 9}, "Invoker"},
                 {PlayersVariable("object"), {0, 0, 1}, {0, 0, 1}, "Invoker"},
                 {PlayersVariable("flat"), {1, 2, 0}, {1, 2, 0}, "Invoker"},
                 {PlayersVariable("number"), {}, {}, "Invoker"},
                 {R"("ListVariable")", {}, {}, "Invoker"}};
    for (const auto& [json, inWorld, inSelf, turnedLike] : cases) {
        SCOPED_TRACE(json);
        World world;
        const TargetPosition& target = Authored<TargetPosition>(world, json, CAST);
        SceneObject& invoker = world.Find("Invoker");
        EXPECT_THAT(target.GetPosition(invoker, Space::World), IsNear(inWorld));
        EXPECT_THAT(target.GetPosition(invoker, Space::Self), IsNear(inSelf));
        EXPECT_EQ(target.GetRotation(invoker), world.Find(turnedLike).GetTransform().Rotation());
    }
}

TEST(TargetDirection, PointsFromTheInvokerOrIsZero) {
    // The invoker stands at [0, 0, 1], so the point [0, 9, 1] lies 9 above it and gives UP, at
    // length one. Its own position leaves no direction and gives zero. The missing camera gives
    // zero as well, but the number counts as the origin, which lies behind at -FORWARD.
    const std::pair<std::string, Vector3> cases[] = {{"{}", RIGHT},
                                                     {R"("Player")", FORWARD},
                                                     {R"("Camera")", {}},
                                                     {R"({"target": "Point", "targetPoint": [0, 9, 1]})", UP},
                                                     {R"({"target": "Point", "targetPoint": [0, 0, 1]})", {}},
                                                     {PlayersVariable("number"), -FORWARD}};
    for (const auto& [json, direction] : cases) {
        World world;
        const TargetDirection& target = Authored<TargetDirection>(world, json, CAST);
        EXPECT_THAT(target.GetDirection(world.Find("Invoker")), IsNear(direction)) << json;
    }
}

}  // namespace
}  // namespace Testing
