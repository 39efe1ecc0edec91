/*
 * Runs the actions that change variables and lists, then reads the result back from the globals,
 * from a local or from the list itself. The first tests pair a stored set of variables with one or
 * more actions; the ListActions tests share a fixture whose Holder both owns the list and acts as
 * the invoker. Several tests run actions in sequence on one world, and there each step builds on
 * the values left by the one before. Refused operations are checked as closely as successful ones,
 * including whether they report an error.
 */
#include <set>

#include "platform/base/random.h"
#include "platform/content/assets.h"
#include "platform/render/texture.h"
#include "tests/core/verbs.h"

namespace Testing {
namespace {

// A local variable has the same stored form as a global, but is found through the object that
// carries it, here the invoker.
const std::string LOCAL_TEXT = Locals({R"({"name": "word", "type": "String", "varStr": "local"})"});

TEST(VariableActions, EachWritesItsValue) {
    // Number starts at 5 and Bool at false. Adding uses a default value of 1, dividing by 0 gives
    // infinity and no error, and toggling a number leaves it at 5. A Vector2 taken from an object
    // keeps x and z, so (3, 5, 7) becomes (3, 7). A source that cannot be found, such as the
    // global Missing or a list that was not named, gives a zero vector.
    const struct {
        std::string type, variable, fields;
        Value written;
    } cases[] = {
        {"ActionVariableAdd", "Number", "", 6.0f},
        {"ActionVariableSubtract", "Number", R"(, "value": 2)", 3.0f},
        {"ActionVariableMultiply", "Number", R"(, "value": 2)", 10.0f},
        {"ActionVariableDivide", "Number", R"(, "value": 0)", INFINITE},
        {"ActionVariablesAssignNumber", "Number", R"(, "valueFrom": "GlobalVariable", "global": "Number2")", 1.0f},
        {"ActionVariablesAssignBool", "Bool", "", true},
        {"ActionVariablesToggleBool", "Bool", "", true},
        {"ActionVariablesToggleBool", "Number", "", 5.0f},
        {"ActionVariablesAssignColor", "Color", R"(, "value": "#000000")", BLACK},
        {"ActionVariablesAssignString", "String", R"(, "value": "said")", "said"},
        {"ActionVariablesAssignString", "String", R"(, "valueFrom": "Player")", "Pilot"},
        {"ActionVariablesAssignString", "String",
         R"(, "valueFrom": "LocalVariable", "local": {"name": "word", "targetType": "Invoker"})", "local"},
        {"ActionVariablesAssignString", "String",
         R"(, "valueFrom": "ListVariable", "list": {"targetType": "Player", "select": "Last"})", "two"},
        {"ActionVariablesAssignVector3", "Vector3", R"(, "valueFrom": "Invoker")", Vector3(3, 5, 7)},
        {"ActionVariablesAssignVector2", "Vector2", R"(, "valueFrom": "Invoker")", Vector2(3, 7)},
        {"ActionVariablesAssignVector2", "Vector2", R"(, "valueFrom": "GlobalVariable", "global": "Missing")",
         Vector2()},
        {"ActionVariablesAssignVector2", "Vector2", R"(, "valueFrom": "ListVariable")", Vector2()},
    };
    // Two elements, so that selecting Last gives "two" and cannot be mistaken for the first.
    const std::string words =
        Verb("ListVariables", R"("type": "String", )" + Inline::References({R"({"type": "String", "varStr": "one"})",
                                                                            R"({"type": "String", "varStr": "two"})"}));
    for (const auto& [type, variable, fields, written] : cases) {
        // Built anew for each row, because the expected values count from the stored ones.
        World world({.files = {OneOfEachVariable()}});
        // Tank is the invoker and supplies the position and the local word; Pilot is the player
        // and supplies its name and the list.
        RunActions(world, Verb(type, fmt::format(R"("variable": "{}"{})", variable, fields)),
                   Joined(Thing("Tank", LOCAL_TEXT, R"("position": [3, 5, 7])"),
                          Thing("Pilot", Joined(Verb("HookPlayer"), words))));
        EXPECT_EQ(Global(variable), written) << type << fields;
    }
}

TEST(VariableActions, AnOperationChangesAGlobalALocalOrNothing) {
    World world({.files = {OneOfEachVariable()}});
    const auto adding = [](std::string_view variable) {
        return Verb("ActionVariableAdd", fmt::format(R"("variable": {}, "value": 2)", variable));
    };
    world.Add(Thing("Watcher", LoggingTrigger(Verb("IgniterVariable", R"("variable": "Number")"))));
    // Lets the watcher start before Number changes from 5 to 7.
    world.Step();
    RunActions(
        world,
        Joined(adding(R"("Number")"), adding(R"("Missing")"),
               adding(R"({"variableType": "LocalVariable", "local": {"name": "hits", "targetType": "Invoker"}})")),
        Thing("Tank", Locals({R"({"name": "hits", "type": "Number", "varNum": 1})"})));
    EXPECT_EQ(Global("Number"), Value(7.0f));
    EXPECT_EQ(VariablesManager::GetLocal(world.Find("Tank"), "hits"), Value(3.0f));
    // The watcher fires once, for Number; the change to the local hits does not reach it.
    EXPECT_EQ(Said(world), "Watcher");
    EXPECT_TRUE(world.TakeErrors().empty());
}

TEST(VariableActions, ReferencesAreAssignedClearedAndReset) {
    World world({.files = {OneOfEachVariable(), Picture()}});
    // The order is the test: Object takes the invoker, Other copies it from Object, and then
    // Object is cleared by an assignment without a source. Other must still name Tank, since it
    // holds its own reference and not a link to Object.
    RunActions(world,
               Joined(Verb("ActionVariablesAssignSceneObject", R"("variable": "Object", "valueFrom": "Invoker")"),
                      Verb("ActionVariablesAssignSceneObject",
                           R"("variable": "Other", "valueFrom": "GlobalVariable", "global": "Object")"),
                      Verb("ActionVariablesAssignSceneObject", R"("variable": "Object")"),
                      Verb("ActionVariablesAssignSprite", R"("variable": "Sprite", "value": "Dot.svg")"),
                      Verb("ActionVariablesAssignTexture2D", R"("variable": "Texture2D", "value": "Dot.svg")"),
                      Verb("ActionVariableDebug", R"("variable": "Other")")),
               Thing("Tank"));
    EXPECT_EQ(Said(world), "Other: Tank");
    EXPECT_TRUE(Global("Object").IsAbsent());
    // The same file is loaded as two types, and each variable must hold the asset of its own type.
    EXPECT_EQ(Global("Sprite"), Value(Assets::Load<Sprite>("Dot.svg")));
    EXPECT_EQ(Global("Texture2D"), Value(Assets::Load<Texture>("Dot.svg")));
    // Other was absent in the stored variables, so a reset takes Tank away again.
    RunActions(world, Verb("ActionVariablesReset"));
    EXPECT_TRUE(Global("Other").IsAbsent());
}

TEST(VariableActions, MathCopesWithAnyMagnitudeAndRefusesNonsense) {
    World world({.files = {OneOfEachVariable()}});
    // 3e20 is beyond the 64-bit integers, and -4e-12 would become zero if it were written with a
    // few decimals, so both show that the numbers enter the expression unharmed.
    for (const float value : {1.5f, 3e20f, -4e-12f}) {
        VariablesManager::SetGlobal("Number", value);
        RunActions(world, Verb("ActionVariableMath",
                               R"("expression": "{0} * {1} - {2}", "result": "Number", "variable1": "Number2")"));
        // Number fills {0}, Number2 with -2 fills {1}, and {2} adds nothing: 1.5 becomes -3.
        EXPECT_FLOAT_EQ(Global("Number").As<float>(), value * -2);
    }
    RunActions(world, Verb("ActionVariableMath", R"("expression": "{0} +", "result": "Number2")"));
    // A variable of the wrong type is an error, unlike a missing one, which an add passes over in
    // silence.
    RunActions(world, Verb("ActionVariableAdd", R"("variable": "Bool")"));
    EXPECT_EQ(world.TakeErrors().size(), 2u);
    // The unfinished expression has Number2 as its result and must not write to it.
    EXPECT_EQ(Global("Number2"), Value(-2.0f));
}

TEST(VariableActions, RandomIntegersStayBelowTheTruncatedMaximum) {
    World world({.files = {OneOfEachVariable()}});
    // Integer steps cut 1.9 to 1 and 3.9 to 3, and the maximum is left out, so 1 and 2 remain.
    const auto draw = AddActions(
        world,
        Verb("ActionVariableRandom", R"("variable": "Number", "minValue": 1.9, "maxValue": 3.9, "step": "Integer")"));
    std::set<float> drawn;
    // With two equally likely values, the chance that 50 draws miss one of them is about 2 in
    // 10^15.
    for (int i = 0; i < 50; ++i) {
        draw->Execute();
        drawn.insert(Global("Number").As<float>());
    }
    // The set is sorted and free of duplicates, so its order does not depend on the draws.
    EXPECT_THAT(drawn, ElementsAre(1, 2));
}

TEST(VariableActions, TheMouseRayStoresOnlyAHit) {
    World world({.files = {OneOfEachVariable()}});
    const auto store =
        AddActions(world, Verb("ActionStoreRaycastMouse", R"("storePoint": "Vector3", "storeSceneObject": "Object")"),
                   Joined(CAMERA, Thing("Box", Verb("BoxCollider"))));
    // The middle must come first: it hits Box on the face towards the camera, half a unit from its
    // centre. The ray from the corner misses, and both variables must keep what the first round
    // stored.
    for (const Vector2 point : {SCREEN_MIDDLE, SCREEN_CORNER}) {
        MoveMouse(world, point);
        store->Execute();
        EXPECT_EQ(Global("Object").ToText(), "Box");
        EXPECT_THAT(Global("Vector3").As<Vector3>(), IsNear(Vector3(0, 0, -0.5f)));
    }
}

/// "Holder" lists A, nothing, B and C, which stand 1, 5 and 5 from it. Its own actions name their invoker and wait.
struct ListActions : testing::Test {
    // Builds the field with the action under test, then runs that action with Holder as its
    // invoker. The list starts with four elements, A at index 0, an empty one at 1, B at 2 and C
    // at 3. The returned actions may still be running, which lets the loop tests stop or finish
    // them.
    Ref<Actions> Run(std::string_view type, std::string_view fields) {
        const auto element = [](std::string_view value) {
            return fmt::format(R"({{"type": "SceneObject", "varObj": {}}})", value);
        };
        const std::string list =
            Verb("ListVariables",
                 Inline::References({element(R"("@A")"), element("null"), element(R"("@B")"), element(R"("@C")")}));
        const Ref<Actions> actions = AddActions(
            world, Verb(type, fields),
            Joined(Thing("Holder", Joined(list, Inline::ActionsOf(Joined(Verb("ActionDebugName"), Wait(0.1f))))),
                   Thing("A", "", R"("position": [1, 0, 0])"), Thing("B", "", R"("position": [5, 0, 0])"),
                   Thing("C", "", R"("position": [-5, 0, 0])")));
        // The objects get a frame to start in before the action uses them.
        world.Step();
        actions->Execute(world.Find("Holder"));
        return actions;
    }
    // Runs one more action on the field that Run built, so it needs Run to have been called first;
    // Holder does not exist before that.
    void Then(std::string_view type, std::string_view fields) {
        RunActions(world, Verb(type, fields), world.Find("Holder"));
    }
    ListVariables& List() { return world.Get<ListVariables>("Holder"); }

    // A test gets a fixture of its own, so lists and globals start afresh each time.
    World world{{.files = {OneOfEachVariable()}}};
};

TEST_F(ListActions, AddRemoveAndClear) {
    Run("ActionListVariableClear", R"("listVariables": "@Holder", "clear": "ClearEmpty")");
    // ClearEmpty drops just the empty element, and A, B and C move together.
    EXPECT_EQ(List().Count(), 3);
    // Holder joins at the end, giving A, B, C, Holder. The add without an item brings in no
    // further name, and removing index 1 takes out B.
    Then("ActionListVariableAdd", R"("listVariables": {"targetType": "Invoker", "select": "Last"}, "item": "Invoker")");
    Then("ActionListVariableAdd", R"("listVariables": {"targetType": "Invoker"})");
    Then("ActionListVariableRemove", R"("listVariables": {"targetType": "Invoker", "select": "Index", "index": 1})");
    EXPECT_EQ(Listed(world, "Holder"), "ACHolder");

    const auto holds = [&](std::string_view type, std::string_view fields) {
        return CheckCondition(world, Verb(type, fields), world.Find("Holder"));
    };
    const std::string inList = R"("listVariables": {"targetType": "Invoker"}, "containsObject": "Invoker")";
    EXPECT_TRUE(holds("ConditionSceneObjectInList", inList));
    EXPECT_TRUE(holds("ConditionListVariableCount",
                      R"("listVariable": {"targetType": "Invoker"}, "comparison": "GreaterThan", "count": 2)"));
    // The remaining checks need the list empty: the membership that held above must now fail.
    Then("ActionListVariableClear", R"("listVariables": {"targetType": "Invoker"})");
    EXPECT_FALSE(holds("ConditionSceneObjectInList", inList));
    EXPECT_TRUE(holds("ConditionListVariableCount", R"("listVariable": {"targetType": "Invoker"})"));
    // Without a list the condition fails, although an empty list satisfies the same default
    // comparison.
    EXPECT_FALSE(holds("ConditionListVariableCount", ""));
}

TEST_F(ListActions, AFullListTakesNoMoreAndSaysSoOnceAFrame) {
    // The default clear removes every element, so the fill below starts from nothing and stops one
    // short of the limit.
    Run("ActionListVariableClear", R"("listVariables": "@Holder")");
    const Ref<SceneObject> a = world.Find("A");
    while (List().Count() < ListVariables::MOST_ELEMENTS - 1) List().Push(a, ListVariables::Position::First);
    // Two adds in one run, at opposite ends, so that the first can take the last free place and
    // the second is refused.
    const std::string adds =
        Joined(Verb("ActionListVariableAdd",
                    R"("listVariables": {"targetType": "Invoker", "select": "First"}, "item": "Invoker")"),
               Verb("ActionListVariableAdd",
                    R"("listVariables": {"targetType": "Invoker", "select": "Last"}, "item": "Invoker")"));
    const std::string refusal = fmt::format(
        "The list of variables on /Holder already holds {} elements, as many as a "
        "list may, and takes no more (at /Logic:ActionListVariableAdd)",
        ListVariables::MOST_ELEMENTS);
    // The first add fills it, and the second is told of; a second try in that frame is not; the next frame's is.
    for (const auto& [frames, told] : {std::pair{0, true}, {0, false}, {1, true}}) {
        world.Step(frames);
        RunActions(world, adds, world.Find("Holder"));
        EXPECT_EQ(List().Count(), ListVariables::MOST_ELEMENTS);
        EXPECT_EQ(world.TakeErrors(), told ? std::vector{refusal} : std::vector<std::string>{});
    }
    // Holder stands at the front once, so the refused adds of the later rounds did not push
    // anything in.
    EXPECT_EQ(Listed(world, "Holder").substr(0, 7), "HolderA") << "the first add went in at the front";

    Random::Seed(9);
    const float next = Random::Value();
    // The seed is set again so that the draw after the refused adds can be compared with the first
    // draw of the sequence; one number taken by the adds would shift it.
    Random::Seed(9);
    RunActions(world, adds, world.Find("Holder"));
    EXPECT_EQ(Random::Value(), next) << "a refused add draws no name";
}

TEST_F(ListActions, TheIteratorIsClampedWrapsAndIsStored) {
    // The list has four elements, so a pointer of 9 is held at the last index, 3.
    Run("ActionListVariableIterator", R"("listVariables": "@Holder", "pointer": 9)");
    // From 3, the next position wraps to 0 and the previous one wraps back to 3. Storing the
    // iterator leaves it where it is and writes 3 to Number.
    for (const auto& [operation, iterator] :
         {std::pair{"IteratorToNext", 0}, {"IteratorToPrevious", 3}, {"IteratorToVariable", 3}}) {
        Then("ActionListVariableIterator",
             fmt::format(R"("listVariables": {{"targetType": "Invoker"}}, "variable": "Number", "operation": "{}")",
                         operation));
        EXPECT_EQ(List().iterator, iterator) << operation;
    }
    EXPECT_EQ(Global("Number"), Value(3.0f));
}

TEST_F(ListActions, SelectionKeepsTheEarlierOfATie) {
    Run("ActionListVariableSelect", R"("fromListVariables": "@Holder", "assignToVariable": "Object")");
    // Holder stands at the origin, so A at distance 1 is the nearest, and the empty element is
    // passed over.
    EXPECT_EQ(Global("Object").ToText(), "A");
    Then("ActionListVariableSelect",
         R"("fromListVariables": {"targetType": "Invoker"}, "assignToVariable": "Object", "select": "Farthest")");
    // B and C are both 5 away, and B has the lower index.
    EXPECT_EQ(Global("Object").ToText(), "B");
}

TEST_F(ListActions, TheLoopWaitsForEachObjectAndRunsAgainAfterAStop) {
    const auto loop = Run("ActionListVariableLoop", R"("listVariables": "@Holder", "actions": "@Holder")");
    // Two frames are too few for the wait of 0.1 seconds after "A", so the stop falls within the
    // first object's turn.
    world.Step(2);
    loop->Stop();
    Finish(world, loop);
    world.Step(2);
    EXPECT_EQ(Said(world), "A");
    // Stopping the loop must also stop the list it was waiting for, or Holder's actions would run
    // on without it.
    EXPECT_FALSE(world.Get<Actions>("Holder").IsExecuting());

    // The second run begins again at the first element, not where the stop fell, and skips the
    // empty one.
    loop->Execute();
    Finish(world, loop);
    EXPECT_EQ(Said(world), "ABC");
}

TEST_F(ListActions, ALoopThatFeedsItsOwnListLetsFramesPass) {
    // There are no clauses, so the default actions run for each element and append that same
    // element. The loop can never reach the end of its list, and nothing in it waits.
    const auto loop = Run("ActionListVariableLoop",
                          R"("listVariables": "@Holder", "source": "Conditions", "conditions": {"defaultActions": [
        {"$type": "ActionListVariableAdd", "listVariables": {"targetObject": "@Holder", "select": "Last"}, "item": "Invoker"}]})");
    world.Step(3);
    EXPECT_TRUE(loop->IsExecuting());
    // Without a pause between elements, the list would fill up within one frame. From four
    // elements, growth over these few frames has to stay below 20.
    EXPECT_LT(List().Count(), 20);
}

}  // namespace
}  // namespace Testing
