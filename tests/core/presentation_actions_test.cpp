/*
 * Runs actions that change what the player sees, from panels and lights to materials, animation
 * and timelines, and reads the result back from the components. Objects are authored beside the
 * actions, which reach them by "@id" or as the invoker, the first object given. Gradual changes
 * are sampled part of the way, then run to their end with Finish; instant ones are checked without
 * a step in between. Several tests stop the game clock to tell real time from game time.
 */
#include "platform/animation/animator.h"
#include "platform/animation/director.h"
#include "platform/content/assets.h"
#include "platform/render/camera.h"
#include "platform/render/lighting.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/core/verbs.h"

namespace Testing {
namespace {

// One object carries all the components, so "@Panel" serves whichever kind an action's field asks
// for.
const std::string PANEL =
    Thing("Panel", Joined(Verb("Canvas"), Verb("CanvasGroup"), Verb("Image"), Verb("Text"), Verb("Button")));
const WorldOptions::File PAINT{"Paint.json", Verb("Material", R"("floats": {"_MyValue": 0})")};
// "Paint" names the file Paint.json, so a world that uses this box has to be given PAINT.
const std::string PAINTED_BOX = Verb("MeshRenderer", R"("mesh": "Box", "material": "Paint")");

TEST(UiActions, FadesGoOnWhileTheGameIsPaused) {
    World world;
    Time::SetScale(0);
    const auto list =
        RunActions(world,
                   Joined(Verb("ActionCanvasGroup", R"("canvasGroup": "@Panel", "interactible": false)"),
                          Verb("ActionGraphicColor", R"("graphic": "@Panel", "color": "#000000", "duration": 0.2)")),
                   PANEL);
    const CanvasGroup& group = world.Get<CanvasGroup>("Panel");
    EXPECT_FALSE(group.interactable);
    world.Step(15);
    // Fifteen frames are 0.25 seconds, half of the fade, even though the time scale is 0.
    // Interactability, by contrast, is switched off at the start.
    EXPECT_NEAR(group.alpha, 0.5f, 0.01f);
    Finish(world, list);
    EXPECT_EQ(group.alpha, 0);
    EXPECT_EQ(world.Get<Image>("Panel").color, BLACK);
}

TEST(UiActions, TheOthersAreDoneAtOnce) {
    World world({.files = {OneOfEachVariable(), Picture()}});
    const auto list =
        RunActions(world,
                   Joined(Verb("ActionCanvasGroup",
                               R"("canvasGroup": "@Panel", "duration": 0, "alpha": 0.25, "blockRaycasts": false)"),
                          Verb("ActionGraphicColor", R"("graphic": "@Panel", "color": "#000000")"),
                          Verb("ActionImageSprite", R"("image": "@Panel", "sprite": "Dot.svg")"),
                          Verb("ActionChangeText", R"("text": "@Panel", "content": "{0} left", "variable": "Number")"),
                          Verb("ActionChangeFontSize", R"("text": "@Panel", "size": 31.9)"),
                          Verb("ActionFocusOnElement", R"("uiTarget": "Invoker")")),
                   PANEL);
    // No frame has been stepped, so one action that waited, even briefly, would leave the list
    // running here.
    EXPECT_FALSE(list->IsExecuting());
    EXPECT_EQ(world.Get<CanvasGroup>("Panel").alpha, 0.25f);
    EXPECT_FALSE(world.Get<CanvasGroup>("Panel").blocksRaycasts);
    EXPECT_EQ(world.Get<Image>("Panel").color, BLACK);
    EXPECT_TRUE(world.Get<Image>("Panel").sprite);
    // The placeholder {0} is filled from the global variable "Number", which holds 5.
    EXPECT_EQ(world.Get<Text>("Panel").text, "5 left");
    // The fraction is cut off, not rounded: 31.9 gives 31, not 32.
    EXPECT_EQ(world.Get<Text>("Panel").fontSize, 31);
    EXPECT_EQ(EventSystem::Current()->Selected()->Name(), "Panel");
}

TEST(ViewActions, TheFieldOfViewEndsExactlyEvenForANegativeDuration) {
    World world;
    const auto list = RunActions(world, Verb("ActionCameraFOV", R"("fieldOfView": 20)"), CAMERA);
    world.Step(15);
    // Halfway from 60 to 20 degrees after 15 frames; the tolerance leaves room for a frame's
    // difference.
    EXPECT_NEAR(world.Get<Camera>("Camera").fieldOfView, 40, 1);
    Finish(world, list);
    EXPECT_EQ(world.Get<Camera>("Camera").fieldOfView, 20);
    // A negative duration ends at once, without a step. No field of view is given, so the action's
    // default of 60 applies. The camera is still in the world from the first run.
    RunActions(world, Verb("ActionCameraFOV", R"("duration": -1)"));
    EXPECT_EQ(world.Get<Camera>("Camera").fieldOfView, 60);
}

TEST(ViewActions, LightsChangeByTheirFlagsAndProbesAreWaitedFor) {
    World world;
    const auto list = RunActions(
        world,
        Joined(Verb("ActionLight", R"("lightTarget": "@Lamp", "range": 3, "changeIntensity": true, "intensity": 4)"),
               Verb("ActionReflectionProbes", R"("reflectionProbe": "@Lamp", "waitTillComplete": false)"), Say("asked"),
               Verb("ActionReflectionProbes", R"("reflectionProbe": "@Lamp")")),
        Thing("Lamp", Joined(Verb("Light"), Verb("ReflectionProbe"))));
    // A range of 3 was given without its flag, so the light keeps 10; the intensity has its flag
    // and becomes 4.
    EXPECT_EQ(world.Get<Light>("Lamp").range, 10);
    EXPECT_EQ(world.Get<Light>("Lamp").intensity, 4);
    // The first probe action does not wait, so the message after it is logged at once. The second
    // waits, which is why the list still needs frames to finish.
    EXPECT_EQ(Said(world), "asked");
    EXPECT_GT(Finish(world, list), 0);
}

TEST(MaterialActions, ChangesStayWithOneObject) {
    World world({.files = {PAINT, Picture()}});
    RunActions(world,
               Joined(Verb("ActionChangeColor", R"("target": "Invoker", "color": "#000000")"),
                      Verb("ActionChangeTexture", R"("target": "Invoker", "texture": "Dot.svg")"),
                      Verb("ActionChangeMaterial", R"("targetRenderer": "Invoker", "materialIndex": 5)")),
               Thing("Crate", PAINTED_BOX));
    const Renderer& renderer = world.Get<Renderer>("Crate");
    EXPECT_EQ(renderer.material->color, BLACK);
    EXPECT_TRUE(renderer.material->texture);
    RunActions(world, Verb("ActionChangeMaterial", R"("targetRenderer": "Invoker", "material": "Paint")"),
               world.Find("Crate"));
    // Loading "Paint" again gives white, so the black went to a copy that belonged to the crate
    // and not to the shared asset.
    EXPECT_EQ(renderer.material->color, WHITE);
}

TEST(MaterialActions, ATransitionReachesChildrenAndStandsStillInAPause) {
    World world({.files = {PAINT}});
    const auto list = RunActions(world,
                                 Verb("ActionMaterialTransitionValue",
                                      R"("targetObject": "Invoker", "applyToChildObjects": true, "duration": 0.06)"),
                                 Thing("Stack", "", fmt::format(R"("children": [{}])", Thing("Crate", PAINTED_BOX))));
    // Looks the material up anew on each call, because an action may give the renderer a copy of
    // its own in place of the shared one.
    const auto value = [&] { return *world.Get<Renderer>("Crate").material->FindFloat("_MyValue"); };
    world.Step();
    const float beforePause = value();
    Time::SetScale(0);
    world.Step(10);
    // Ten frames would cover the whole 0.06 seconds, so an unchanged value shows that the
    // transition follows game time, unlike the panel fades.
    EXPECT_EQ(value(), beforePause);
    Time::SetScale(1);
    Finish(world, list);
    // The duration is 3.6 frames long and so ends between two frames; the last value written lies
    // just short of 1.
    EXPECT_THAT(value(), testing::AllOf(testing::Gt(0.9f), testing::Lt(1)));
    // The asset keeps its 0: the transition wrote to the crate's material alone.
    EXPECT_EQ(*Assets::Load<Material>("Paint")->FindFloat("_MyValue"), 0);
}

TEST(AnimationActions, ABlendShapeEasesToItsWeight) {
    World world;
    const auto mesh = Mesh::Create({.blendShapes = {{"Frown"}, {"Smile"}}});
    // The list is added without being started, because the face has no blend shapes until the mesh
    // is set below.
    const auto list = AddActions(
        world, Verb("ActionBlendShape", R"("skinnedMeshRenderer": {"sceneObject": "@Face"}, "blendShape": "Smile")"),
        Thing("Face", Verb("MeshRenderer")));
    MeshRenderer& face = world.Get<MeshRenderer>("Face");
    face.mesh = mesh.get();
    list->Execute();
    world.Step(3);
    // Weights run from 0 to 1, and indices follow the order in which the shapes were created, so 1
    // is "Smile".
    EXPECT_NEAR(face.BlendShapeWeight(1), 0.5f, 0.01f);
    Finish(world, list);
    EXPECT_EQ(face.BlendShapeWeight(1), 1);
    EXPECT_EQ(face.BlendShapeWeight(0), 0);
}

TEST(AnimationActions, AParameterTakesTheValueOfItsType) {
    World world;
    const auto doll = world.Add(Thing("Doll", Verb("Animator")));
    // The same parameter is written four times, and each value differs from the one before it: the
    // 0 of "Bool" replaces the 3 of "Int", so a write that did nothing would show.
    for (const auto& [type, value] : {std::pair{"Float", 0.5f}, {"Int", 3}, {"Bool", 0}, {"Trigger", 1}}) {
        RunActions(
            world,
            Verb(
                "ActionAnimate",
                fmt::format(
                    R"("animator": "Invoker", "parameterType": "{}", "parameterFloat": 0.5, "parameterInteger": 3, "parameterBool": false)",
                    type)),
            doll);
        EXPECT_EQ(doll->GetComponent<Animator>()->GetFloat(ParameterId("Parameter Name")), value) << type;
    }
}

TEST(LogicTracks, EachClipRunsItsComponentOnceEachTimeItStarts) {
    World world;
    // One component for each kind of track. The list and the trigger log the invoker's name, which
    // is the director's "D"; the conditions log a fixed "C".
    const std::string logic = Joined(Inline::ActionsOf(Verb("ActionDebugName")),
                                     Verb("Conditions", fmt::format(R"("defaultActions": [{}])", Say("C"))),
                                     LoggingTrigger(Verb("IgniterInvoke")));
    const std::string director =
        Verb("Director", R"("loop": true, "bindings": {"a": "@Cast", "c": "@Cast"}, "sequence": {"tracks": [
        {"$type": "ActionsTrack", "name": "a", "clips": [{"start": 0}]},
        {"$type": "ConditionsTrack", "name": "c", "clips": [{"start": 0.25, "duration": 0}]},
        {"$type": "TriggerTrack", "name": "t", "clips": [{"start": 0}]}]})");
    RunActions(world, Verb("ActionTimeline", R"("director": "@D")"),
               Joined(Thing("D", director), Thing("Cast", logic)));
    world.StepSeconds(0.5f);
    EXPECT_EQ(Said(world), "DC");

    // Binding the track while its clip is under way makes the trigger fire late, once, in the next
    // 0.25 seconds.
    world.Get<Director>("D").bindings["t"] = world.Find("Cast");
    world.StepSeconds(0.25f);
    EXPECT_EQ(Said(world), "D") << "an unbound clip stays due";
    world.StepSeconds(0.75f);
    // The sequence has started over in this time: both clips at 0 log a D, then the one at 0.25
    // logs C.
    EXPECT_EQ(Said(world), "DDC");
}

}  // namespace
}  // namespace Testing
