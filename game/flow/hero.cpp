/*
 * Runs a hero from FrameStep, which takes clicks, fills the two bars and checks for death. Death
 * and Rebirth set the values and leave the change of state to Become, which switches the agent,
 * bars and renderer together. While the hero is dead, FrameStep goes no further than turning the
 * canvas, so it takes a call to Rebirth to bring it back.
 */
#include "game/flow/hero.h"

#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/transform.h"
#include "platform/ui/gui.h"

namespace Gunship {

void Hero::FrameStep() {
    if (canvas && mainCamera) canvas->SetRotation(mainCamera->GetTransform().Rotation());
    if (state != HeroState::Alive) return;
    if (Input::WasPressed(KeyCode::Mouse0) && !Gui::IsControlActive()) GoToClick();
    // The casts keep the fraction: 30 of 100 gives 0.3, where whole numbers would give 0.
    if (helth) helth->SetValue(DivideOr(float(helthValue), float(maxhelthValue), 0));
    if (power) power->SetValue(DivideOr(float(powerValue), float(maxpowerValue), 0));
    if (helthValue <= 0) Death();
}

void Hero::GoToClick() {
    const auto hit = mainCamera ? Physics::Raycast(mainCamera->ScreenPointToRay(Input::MousePosition())) : std::nullopt;
    // The collider's name must be exactly "Ground"; a click on another one changes nothing.
    if (!hit || hit->collider->Name() != "Ground") return;
    if (agent) agent->SetDestination(hit->point);
    if (!clickPoint) return;
    clickPoint->GetTransform().SetPosition(hit->point);
    clickPoint->SetActive(true);
}

void Hero::Death() {
    helthValue = powerValue = 0;
    Become(HeroState::Dead);
    Log::Warning("Hero is dead!");
}

// With a maxhelthValue of 0 the next FrameStep ends in Death again.
void Hero::Rebirth() {
    helthValue = maxhelthValue;
    powerValue = maxpowerValue;
    Become(HeroState::Alive);
    Log::Warning("Hero is resurgence!");
}

void Hero::Become(HeroState newState) {
    state = newState;
    const bool alive = state == HeroState::Alive;
    if (agent) agent->isStopped = !alive;
    if (canvas) canvas->Owner().SetActive(alive);
    // Hidden on both changes; the next click on the ground shows it again.
    if (clickPoint) clickPoint->SetActive(false);
    if (const auto look = GetComponent<MeshRenderer>()) look->SetEnabled(alive);
}

void Hero::Describe(Fields& fields) {
    fields("mainCamera", mainCamera);
    fields("canvas", canvas);
    fields("helth", helth);
    fields("power", power);
    fields("agent", agent);
    fields("clickPoint", clickPoint);
    fields("helthValue", helthValue);
    fields("powerValue", powerValue);
    fields("maxhelthValue", maxhelthValue);
    fields("maxpowerValue", maxpowerValue);
    fields("state", state);
}

void Hero::DescribeMethods(Methods& methods) {
    Component::DescribeMethods(methods);
    methods("Death", &Hero::Death);
    methods("Rebirth", &Hero::Rebirth);
}

}  // namespace Gunship
