/*
 * Plays short scripts of mouse and key steps against a box and compares the log with the moments
 * at which an igniter is due to fire. A script is both input and expected result: Play skips its X
 * marks, performs the other steps and writes an X back where the trigger logged. AddBox has to run
 * first, since it supplies the camera and the box and parks the mouse off it.
 */
#include "tests/core/verbs.h"
#include "tests/support/fingers.h"

namespace Testing {
namespace {

/// A box in the middle of the screen that logs "X" whenever the igniter fires.
void AddBox(World& world, std::string_view type, std::string_view fields = {}) {
    world.Add(Joined(CAMERA, Thing("X", Joined(Verb("BoxCollider"), LoggingTrigger(Verb(type, fields))))));
    // Starting off the box makes the first `>` of a script a real entry.
    MoveMouse(world, SCREEN_CORNER);
    world.Step();
}

/// Plays a script, and gives it back with an X after each step for each time the igniter fired in it. Each step takes
/// a frame: `>` moves onto the box, `<` off it, `v` presses and `^` releases; `.` waits 0.2 seconds.
std::string Play(World& world, KeyCode key, std::string_view script) {
    std::string played;
    for (const char step : script) {
        // Expected marks are not input: "vX.^" is played as `v`, `.`, `^`, and equals the result
        // only if the log came right after `v`.
        if (step == 'X') continue;
        if (step == '>' || step == '<') MoveMouse(world, step == '>' ? SCREEN_MIDDLE : SCREEN_CORNER);
        if (step == 'v' || step == '^') SetKey(world, key, step == 'v');
        if (step == '.') world.Step(12);
        // Said empties the log, so a firing belongs to the step just played, and two in one step
        // would give XX.
        played += step + Said(world);
    }
    return played;
}

TEST(InputIgniters, EachFiresAtItsMoments) {
    using enum KeyCode;
    const std::string onTimeout = R"("execute": "OnTimeout")";
    // With KeyHold, "v..^" lets go after 0.4 seconds and stays silent, while "v...^X" passes the
    // hold time and fires on release; OnTimeout fires during the third wait, with the key still
    // down, and not again.
    const struct {
        std::string type, fields;
        KeyCode key;
        std::string script;
    } cases[] = {
        {"KeyDown", "", Space, "vX.^"},
        {"KeyUp", R"("keyCode": "Q")", Q, "v.^X"},
        {"WhileKeyDown", "", Space, "vX>X^<"},
        {"KeyHold", "", Space, "v..^v...^X"},
        {"KeyHold", onTimeout, Space, "v...X...^"},
        {"HoverPressKey", "", E, "v^>vX^<v^"},
        {"HoverHoldKey", "", E, "v...^>v...^Xv.<>...^"},
        {"MouseDown", "", Mouse0, "vX^"},
        {"MouseUp", R"("mouseButton": "Right")", Mouse1, "v^X"},
        {"WhileMouseDown", R"("mouseButton": 325)", Mouse2, "vX>X^"},
        {"MouseEnter", "", None, ">X.<>X"},
        {"MouseExit", "", None, ">.<X"},
        {"CursorRaycast", "", Mouse0, "v^v>^X"},
        {"PointerEnterUI", "", None, ">X.<"},
        {"PointerExitUI", "", None, ">.<X"},
        {"MouseLeftClick", "", Mouse0, "v^>v^Xv<^"},
        {"MouseLeftClick", "", Mouse1, ">v^"},
        {"MouseLeftClick", R"("clickType": "DoubleClick")", Mouse0, ">v^.v^X.v^X.v^"},
        {"MouseRightClick", "", Mouse1, ">v^X"},
        {"MouseMiddleClick", "", Mouse2, ">v^X"},
        {"MouseHoldLeft", "", Mouse0, ">v..^v...^Xv...<>^"},
        {"MouseHoldLeft", onTimeout, Mouse0, ">v...X...^"},
        {"MouseHoldLeft", "", Mouse2, ">v...^"},
        {"MouseHoldMiddle", "", Mouse2, ">v...^X"},
        {"MouseHoldRight", onTimeout, Mouse1, ">v...X^"},
    };
    for (const auto& [type, fields, key, script] : cases) {
        World world;
        AddBox(world, "Igniter" + type, fields);
        EXPECT_EQ(Play(world, key, script), script) << type << ' ' << fields;
    }
}

TEST(InputIgniters, AFingerHoldsAndTapsAsTheLeftButtonDoes) {
    World world({.files = {OneOfEachVariable()}});
    AddBox(world, "IgniterRaycastMousePosition", R"("storeWorldPosition": "Vector3")");
    Tap(world, SCREEN_MIDDLE);
    EXPECT_EQ(Said(world), "X");
    // The stored point is where the ray meets the near face of the box, not its centre.
    EXPECT_THAT(Global("Vector3").As<Vector3>(), IsNear(Vector3(0, 0, -0.5f)));

    world.Add(Thing("Panel", Joined(Verb("Canvas"), Verb("Image"), LoggingTrigger(Verb("IgniterMouseHoldLeft")))));
    world.Step();
    Finger finger(world);
    finger.Press(SCREEN_MIDDLE);
    world.StepSeconds(0.6f);
    finger.Lift();
    // The panel covers the box, whose own igniter must stay silent: otherwise an X would be logged
    // too.
    EXPECT_EQ(Said(world), "Panel");
}

TEST(InputIgniters, TheCursorRayStopsAtWhatIsInFront) {
    World world({.files = {OneOfEachVariable()}});
    AddBox(world, "IgniterCursorRaycast", R"("storeCollider": "Object")");
    const auto wall = world.Add(Thing("Wall", Verb("BoxCollider"), R"("position": [0, 0, -3])"));
    EXPECT_EQ(Play(world, KeyCode::Mouse0, ">v^"), ">v^");
    // The mouse still rests on the box from the first script, so the second needs no `>`.
    wall->SetActive(false);
    EXPECT_EQ(Play(world, KeyCode::Mouse0, "v^"), "v^X");
    EXPECT_EQ(Global("Object").ToText(), "X");
}

}  // namespace
}  // namespace Testing
