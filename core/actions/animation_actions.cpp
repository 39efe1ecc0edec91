/*
 * Steers animators, blend shapes, sequences and videos when an action runs. Most of the work is
 * done at once in `Perform`, while the blend shape action is a coroutine that spreads its change
 * over frames. Targets that are missing at run time are passed over silently; only the animator
 * parameter is also checked earlier, in `AfterReading`, where a wrong name can be reported.
 */
#include "core/actions/animation_actions.h"

#include "core/actions/countdown.h"
#include "core/services/easing.h"
#include "platform/base/text.h"
#include "platform/content/assets.h"
#include "platform/object/json.h"
#include "platform/render/mesh_renderer.h"

namespace Tessera::Core {
namespace {

/// One blend shape of one renderer, and the weight that it had when it was found.
struct FoundShape {
    Ref<MeshRenderer> renderer;
    int index;
    float initialWeight;

    void SetWeight(float weight) const {
        // The renderer is tested at each write because the easing spans frames, in which it may
        // disappear.
        if (renderer) renderer->SetBlendShapeWeight(index, weight);
    }
};

// Skips renderers without a mesh or without the named shape. The position of a shape is looked up
// per mesh, since two meshes may hold the same name at different indices.
std::vector<FoundShape> FindShapes(const std::vector<Ref<MeshRenderer>>& renderers, std::string_view name) {
    std::vector<FoundShape> shapes;
    for (const Ref<MeshRenderer> renderer : renderers) {
        const std::optional<int> index = renderer->mesh ? renderer->mesh->FindBlendShape(name) : std::nullopt;
        if (index) shapes.push_back({renderer, *index, renderer->BlendShapeWeight(*index)});
    }
    return shapes;
}

template <class Player>
void Control(Ref<Player> player, Playback playback) {
    // Shared by sequences and videos, so both player types must offer Play, Pause and Stop. An
    // unassigned player does nothing.
    if (!player) return;
    switch (playback) {
        case Playback::Play: return player->Play();
        case Playback::Pause: return player->Pause();
        case Playback::Stop: return player->Stop();
    }
}

}  // namespace

void ActionAnimate::Describe(Fields& fields) {
    fields("animator", animator);
    fields("parameterName", parameterName);
    fields("parameterType", parameterType);
    fields("parameterInteger", parameterInteger);
    fields("parameterFloat", parameterFloat);
    fields("parameterBool", parameterBool);
}

void ActionAnimate::AfterReading() const {
    // Only the animator of an object that the file names is known before the game runs.
    const Ref<SceneObject> object = animator.FixedObject();
    // Each step may come up empty, and then there is nothing to compare with, so the check ends
    // without a report.
    const Ref<Animator> steered = object ? object->GetComponent<Animator>() : nullptr;
    const Ref<AnimatorController> machine = steered && steered->controller ? steered->controller->Machine() : nullptr;
    if (!machine || steered->HasParameter(ParameterId(parameterName))) return;
    // The names are gathered only after the lookup has failed, to suggest a similar spelling. The
    // report changes nothing: `Perform` will still use the name as written.
    std::vector<std::string_view> names;
    for (const AnimatorController::Parameter& parameter : machine->parameters) names.push_back(parameter.name.name);
    Assets::TellAuthor(fmt::format("the animator of {} has no parameter {}{}", Abridged(object->Path()),
                                   QuoteName(parameterName), SuggestSpelling(parameterName, names)));
}

void ActionAnimate::Perform(Ref<SceneObject> invoker) {
    const Ref<Animator> steered = animator.GetComponent<Animator>(invoker);
    if (!steered) return;
    const int id = ParameterId(parameterName);
    // Only the value that matches the type is sent; a trigger uses none of the three.
    switch (parameterType) {
        case ParameterType::Float: return steered->SetFloat(id, parameterFloat);
        case ParameterType::Int: return steered->SetInteger(id, parameterInteger);
        case ParameterType::Bool: return steered->SetBool(id, parameterBool);
        case ParameterType::Trigger: return steered->SetTrigger(id);
    }
}

void ActionAnimatorLayer::Describe(Fields& fields) {
    fields("animator", animator);
    fields("layerIndex", layerIndex);
    fields("weight", weight);
}

void ActionAnimatorLayer::Perform(Ref<SceneObject>) {
    // The animator is a direct reference, so the invoker plays no part here.
    if (animator) animator->SetLayerWeight(layerIndex, weight);
}

void ActionBlendShape::Describe(Fields& fields) {
    fields("skinnedMeshRenderer", skinnedMeshRenderer);
    fields("blendShape", blendShape);
    fields("duration", duration);
    fields("weight", weight);
}

Routine ActionBlendShape::Execute(Ref<SceneObject> invoker, ActionSpan, int) {
    const auto renderers = skinnedMeshRenderer.GetComponentsInChildren<MeshRenderer>(invoker);
    const std::vector<FoundShape> shapes = FindShapes(renderers, blendShape.GetValue(invoker));
    if (!shapes.empty()) {
        // The goal is read once, so a variable that changes during the easing does not move it.
        // Each shape starts from its own weight: with a goal of 100, shapes at 20 and 60 stand at
        // 60 and 80 halfway.
        const float goal = weight.GetValue(invoker);
        for (const Countdown time = Countdown::InGameTime(duration); time.IsRunning();) {
            for (const FoundShape& shape : shapes)
                shape.SetWeight(Easing::QuadInOut(shape.initialWeight, goal, time.Fraction()));
            co_yield NextFrame{};
        }
        // The loop ends when the time is up, without a last step at the full fraction, so the
        // exact goal is set here.
        for (const FoundShape& shape : shapes) shape.SetWeight(goal);
    }
    co_yield 0;
}

void ActionTimeline::Describe(Fields& fields) {
    fields("director", director);
    fields("operation", operation);
}

void ActionTimeline::Perform(Ref<SceneObject>) { Control(director, operation); }

void ActionVideoPlay::Describe(Fields& fields) {
    fields("videoPlayer", videoPlayer);
    fields("option", option);
}

void ActionVideoPlay::Perform(Ref<SceneObject>) { Control(videoPlayer, option); }

}  // namespace Tessera::Core
