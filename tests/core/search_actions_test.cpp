/*
 * Checks that a search by distance replaces its earlier result, either the nearest match in the
 * global Object or the list that P holds. Each test builds one field of things at known distances
 * and runs its table against it row by row, so what one row stored is still there when the next
 * begins. The order of the rows therefore matters.
 */
#include "tests/core/verbs.h"

namespace Testing {
namespace {

/// The player, who holds a list, and colliders at 2 (twice), 4, 6 and 30 from there.
void AddField(World& world) {
    const std::string ball = Verb("SphereCollider");
    world.Add(Joined(
        Thing("P", Joined(Verb("HookPlayer"), Verb("ListVariables"), ball)),
        Thing("C", Joined(ball, Verb("Light")), R"("position": [6, 0, 0], "tag": "Enemy", "layer": "Ignore Raycast")"),
        Thing("A", Joined(ball, ball), R"("position": [0, 2, 0], "tag": "Enemy")"),
        Thing("B", Joined(ball, Locals({R"({"name": "my-variable", "type": "Bool"})"})), R"("position": [0, 0, -4])"),
        Thing("D", ball, R"("position": [30, 0, 0], "tag": "Boss")")));
    world.Step();
}

TEST(SearchActions, TheNearestThatPassesReplacesWhatWasStored) {
    const struct {
        std::string type, fields, found;
    } cases[] = {
        {"Component", "", "C"},
        {"InLayer", "", "P"},
        {"InLayer", R"(, "layerMask": ["Ignore Raycast"])", "C"},
        {"Tag", R"(, "tagName": "Enemy")", "A"},
        {"Tag", R"(, "tagName": "Boss")", ""},
        {"Variable", R"(, "variableName": " my variable")", "B"},
        {"Tag", R"(, "origin": "Camera")", "B"},
    };
    World world({.files = {OneOfEachVariable()}});
    AddField(world);
    // D, the one thing tagged Boss, is 30 away and out of reach. The row before stored A, so the
    // empty answer shows that a search without a match clears Object.
    for (const auto& [type, fields, found] : cases) {
        RunActions(world, Verb("ActionNearest" + type, R"("storeInVariable": "Object")" + fields));
        EXPECT_EQ(Global("Object").ToText(), found) << type << fields;
    }
}

TEST(SearchActions, GatheringRefillsTheListNearestFirst) {
    const struct {
        std::string type, fields, listed;
    } cases[] = {
        {"Tags", "", "AAC"},
        {"Components", R"(, "component": "SphereCollider", "radius": 5)", "PAAB"},
        {"Tags", R"(, "origin": "Camera")", "PAAB"},
        {"Components", "", ""},
    };
    World world;
    AddField(world);
    // Radius 5 drops C at 6, and A is listed twice for its two colliders. The last row names no
    // component and must empty the list that held PAAB.
    for (const auto& [type, fields, listed] : cases) {
        RunActions(world,
                   Verb("ActionGather" + type + "ByDistance", R"("listVariables": {"targetType": "Player"})" + fields));
        EXPECT_EQ(Listed(world, "P"), listed) << type << fields;
    }
}

}  // namespace
}  // namespace Testing
