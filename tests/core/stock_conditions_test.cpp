/*
 * Asks the stock conditions for their answer, mostly through one table of type, fields and
 * expected result that runs in a single World. That world is prepared first with one variable of
 * each type, a loaded scene named Field and a saved profile 2, and the rows rely on these.
 * Conditions that change from one check to the next, the pattern and the input ones, have tests of
 * their own that keep one list and ask it repeatedly.
 */
#include "core/saveload/save_load_manager.h"
#include "tests/core/verbs.h"

namespace Testing {
namespace {

TEST(StockConditions, EachGivesItsAnswer) {
    // Number holds 5. A compareTo of 5.000001 is near enough to be equal, 4.6 is not, yet
    // EqualInteger accepts it because 4.6 rounds to 5. Vectors have a tolerance too: 0.000001
    // passes and 0.001 does not. String, Object and Texture2D hold without a compareTo, while a
    // misspelt name in the same form fails, so a missing variable never passes for an empty one.
    const struct {
        std::string type, fields;
        bool holds;
    } cases[] = {
        {"VariableNumber", R"("variable": "Number", "compareTo": 5.000001)", true},
        {"VariableNumber", R"("variable": "Number", "compareTo": 4.6)", false},
        {"VariableNumber", R"("variable": "Number", "compareTo": 4.6, "comparison": "EqualInteger")", true},
        {"VariableNumber", R"("variable": "Number", "compareTo": 5, "comparison": "Less")", false},
        {"VariableNumber", R"("variable": "Number", "compareTo": 5, "comparison": "LessOrEqual")", true},
        {"VariableNumber", R"("variable": "Number", "compareTo": 4, "comparison": "Greater")", true},
        {"VariableNumber", R"("variable": "Number", "compareTo": 6, "comparison": "GreaterOrEqual")", false},
        {"VariableNumber", R"("variable": "Misspelt")", false},
        {"VariableBool", R"("variable": "Bool", "comparison": "Less")", true},
        {"VariableBool", R"("variable": "Misspelt")", false},
        {"VariableString", R"("variable": "String")", true},
        {"VariableString", R"("variable": "String", "compareTo": "a")", false},
        {"VariableColor", R"("variable": "Color", "compareTo": "#ff0000")", false},
        {"VariableVector2", R"("variable": "Vector2", "compareTo": [0.000001, 0])", true},
        {"VariableVector3", R"("variable": "Vector3", "compareTo": [0, 0, 0.001])", false},
        {"VariableSceneObject", R"("variable": "Object")", true},
        {"VariableSceneObject", R"("variable": "Object", "compareTo": "Invoker")", false},
        {"VariableSprite", R"("variable": "Sprite", "compareTo": "Dot.svg")", false},
        {"VariableTexture2D", R"("variable": "Texture2D")", true},
        {"VariableString", R"("variable": "Misspelt")", false},
        {"VariableSceneObject", R"("variable": "Misspelt")", false},
        {"VariableSprite", R"("variable": "Misspelt")", false},
        {"VariableTexture2D", R"("variable": "Misspelt")", false},
        {"VariableString",
         R"("variable": {"variableType": "LocalVariable", "local": {"name": "Misspelt", "targetType": "Invoker"}})",
         false},
        {"Simple", R"("satisfied": false)", false},
        {"Pattern", R"("pattern": [])", false},
        {"Pattern", R"("patternIndex": 7)", true},
        {"ActiveObject", R"("target": {"sceneObject": "@Off"}, "isActive": false)", true},
        {"ActiveObject", R"("isActive": false)", false},
        {"ExistsObject", R"("target": {"sceneObject": "@Off"})", true},
        {"ExistsObject", R"("target": "Player")", false},
        {"Tag", R"("targetSceneObject": "Invoker", "conditionTag": "Enemy")", true},
        {"Tag", R"("targetSceneObject": {"sceneObject": "@Off"})", false},
        {"EnabledComponent", R"("component": "@body")", true},
        {"EnabledComponent", R"("component": "@Off", "state": "IsDisabled")", true},
        {"EnabledComponent", R"("state": "IsDisabled")", false},
        {"Rigidbody", R"("target": "Invoker")", true},
        {"Rigidbody", R"("target": {"sceneObject": "@Off"})", false},
        {"Rigidbody", "", true},
        {"SceneLoaded", R"("sceneName": "Field")", true},
        {"SceneLoaded", R"("sceneName": "Home")", false},
        {"HasSaveGame", R"("profile": 2)", true},
        {"HasSaveGame", "", false},
    };
    World world(
        {.shipped = {SAVE_PROVIDER}, .files = {OneOfEachVariable(), Picture(), SceneFile("Field")}, .scene = "Field"});
    // Must come before the rows are asked. Profile 2 is the one saved, so HasSaveGame holds for it
    // and fails for the default profile.
    SaveLoadManager::Instance()->Save(2);
    // Tank acts as the invoker, which gives the rows its tag and its body. Off is inactive but
    // present, so ExistsObject holds for it and a component on it counts as disabled.
    const std::string objects =
        Joined(Thing("Tank", Verb("Rigidbody", R"("$id": "body", "isKinematic": true)"), R"("tag": "Enemy")"),
               Thing("Off", "", R"("active": false)"));
    for (const auto& [type, fields, holds] : cases) {
        EXPECT_EQ(CheckCondition(world, Verb("Condition" + type, fields), objects), holds) << type << ' ' << fields;
    }
}

TEST(StockConditions, ThePatternGoesRound) {
    World world;
    const auto pattern = AddConditions(world, Verb("ConditionPattern"));
    // Each check moves the pattern on by one. The braces guarantee that the three calls run from
    // left to right, which plain function arguments would not.
    EXPECT_THAT((std::array{pattern->Check(), pattern->Check(), pattern->Check()}), ElementsAre(true, false, true));
}

// Each character of answers belongs to one frame of the sequence down, down, up, up. Space with
// the default state gives 0010, true just in the frame of the release; JustPressed gives 1000, and
// the mouse button, true while held, gives 1100.
TEST(StockConditions, InputIsAskedFrameByFrame) {
    const struct {
        std::string condition;
        KeyCode key;
        std::string answers;
    } cases[] = {
        {Verb("ConditionInputKey"), KeyCode::Space, "0010"},
        {Verb("ConditionInputKey", R"("key": "E", "state": "JustPressed")"), KeyCode::E, "1000"},
        {Verb("ConditionInputMouse", R"("button": "RightButton")"), KeyCode::Mouse1, "1100"},
    };
    for (const auto& [condition, key, expected] : cases) {
        // A new world for each row keeps a key's state from reaching the next one.
        World world;
        const auto list = AddConditions(world, condition);
        std::string answers;
        // The key is set before the check, and the list is kept for all four frames, so the second
        // frame down can be told from the first.
        for (const bool down : {true, true, false, false}) {
            SetKey(world, key, down);
            answers += list->Check() ? '1' : '0';
        }
        EXPECT_EQ(answers, expected) << condition;
    }
}

}  // namespace
}  // namespace Testing
