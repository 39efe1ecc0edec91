/*
 * Takes a character through `Normal`, `Ragdoll`, `Recover` and back. The fall switches the
 * animator and the controller off, cuts the model loose and leaves the bones to physics, while
 * `Update` draws the character after the hips. To get up, the lying pose is stored in `chunks`,
 * the character is set on the ground and the model goes back under it, and then each frame blends
 * from the stored pose to the animated one. `rootChunk` keeps the model's place in the character
 * from before the fall, which `TakeModelBack` restores.
 */
#include "modules/characters/ragdoll/character_ragdoll.h"

#include "modules/characters/locomotion/locomotion_system.h"
#include "platform/navigation/navigation_agent.h"
#include "platform/physics/physics.h"

namespace Tessera::Characters {
namespace {

using Bone = RagdollSkeleton::Bone;

/// It has come to rest when its hips have been slower than this for that long.
constexpr float REST_SPEED = 0.1f, REST_TIME = 0.5f;
// Ground farther below the hips than this is not found.
constexpr float GROUND_REACH = 5;
constexpr std::size_t MOST_GROUND_HITS = 10;
constexpr float STAND_FADE_OUT = 0.25f;

}  // namespace

// A piece that has gone keeps its old values, and `UpdateRecover` skips it.
void CharacterRagdoll::HumanChunk::Snapshot() {
    if (!transform) return;
    localPosition = transform->LocalPosition();
    localRotation = transform->LocalRotation();
    worldPosition = transform->Position();
    worldRotation = transform->Rotation();
}

void CharacterRagdoll::Initialize() {
    if (bones || !charAnimator || !charAnimator->animator) return;
    Animator& model = *charAnimator->animator;
    // The model has to be able to leave the character.
    if (&model.Owner() == &character->Owner()) return;

    bones = RagdollSkeleton::Build(model, charAnimator->ragdollMass);
    rootChunk.transform = model.GetTransform();
    // Inactive pieces are included because the list is made only here. A piece added to the model
    // later is not blended.
    for (const Ref<Transform> piece : model.Owner().GetComponentsInChildren<Transform>(Inactive::Include)) {
        if (piece != rootChunk.transform) chunks.push_back({piece});
    }
}

// The entry points ask this each time, since the model or its parts can go after `Initialize`.
bool CharacterRagdoll::IsUsable() const { return bones && bones->IsWhole() && charAnimator && charAnimator->animator; }

void CharacterRagdoll::Ragdoll(bool active, bool autoStand) {
    if (!IsUsable()) return;
    autoStandUp = autoStand;
    // Both clocks restart: `changeTime` times the blend, and `stableTime` the rest. With an old
    // `stableTime`, a body that starts slowly would get up at once.
    changeTime = stableTime = Time::Now();
    active ? ToRagdoll() : ToRecover();
}

void CharacterRagdoll::Update() {
    if (state == State::Normal || !IsUsable()) return;
    state == State::Ragdoll ? UpdateRagdoll() : UpdateRecover();
}

void CharacterRagdoll::ToRagdoll() {
    CharacterLocomotion& locomotion = character->characterLocomotion;
    state = State::Ragdoll;
    locomotion.isBusy = true;
    // This is the velocity that `SmoothDamp` carries between frames, and one from an earlier fall
    // would pull the character off.
    interpolation = {};
    if (locomotion.characterController) locomotion.characterController->SetEnabled(false);
    // It would walk on without the body.
    if (locomotion.navmeshAgent) locomotion.navmeshAgent->SetEnabled(false);

    charAnimator->animator->SetEnabled(false);
    // The local pose has to be read before the model is detached, while it is still relative to
    // the character.
    rootChunk.Snapshot();
    rootChunk.transform->Owner().SetParent({});
    // Its state stays as it was when it fell: nothing moves it on until it is up again.
    bones->GoLimp(character->GetTransform().DirectionToWorld(character->characterState.forwardSpeed));
}

// Points from the knees to the head, flattened and not normalized. Knees around (0, 0.2, 0) and a
// head at (0, 0.3, 1.5) give (0, 0, 1.5).
Vector3 CharacterRagdoll::GetRagdollDirection() const {
    const Vector3 knees = (Anchor(Bone::L_Knee).Position() + Anchor(Bone::R_Knee).Position()) / 2.0f;
    return (Anchor(Bone::Head).Position() - knees) * HORIZONTAL_PLANE;
}

void CharacterRagdoll::UpdateRagdoll() {
    Transform& body = character->GetTransform();
    const Vector3 hips = Anchor(Bone::Root).Position();
    body.SetPose(SmoothDamp(body.Position(), hips, interpolation, SMOOTH_RAGDOLL_FOLLOW, Time::Delta()),
                 LookRotation(GetRagdollDirection()));

    if (!autoStandUp) return;
    // Each fast frame moves the clock on. Hips last fast at 10.0 seconds start to rise in the
    // first frame after 10.5.
    if (glm::length((*bones)[Bone::Root].rigidbody->Velocity()) > REST_SPEED) stableTime = Time::Now();
    if (Time::Now() - stableTime > REST_TIME) Ragdoll(false, false);
}

/// The bones go with it, so they are left out of place.
void CharacterRagdoll::TakeModelBack() {
    // Physics has to let go of the bones before the model is moved.
    bones->Stiffen();
    Transform& model = *rootChunk.transform;
    model.Owner().SetParent(character->Owner());
    model.SetLocalPosition(rootChunk.localPosition);
    model.SetLocalRotation(rootChunk.localRotation);

    charAnimator->animator->SetEnabled(true);
    if (const auto controller = character->characterLocomotion.characterController) controller->SetEnabled(true);
}

void CharacterRagdoll::ToRecover() {
    state = State::Recover;
    // The lying pose has to be stored before the character and the model move, as the whole blend
    // starts from it.
    for (HumanChunk& chunk : chunks) chunk.Snapshot();
    const bool isFaceUp = Anchor(Bone::Root).Forward().y >= 0;
    // From its back it sits up toward its feet, and from its front it rises the way its head points.
    const Vector3 standDirection = isFaceUp ? -GetRagdollDirection() : GetRagdollDirection();

    // The model is still loose here, so the hips are read where they lie and moving the character
    // does not drag them along.
    StandOnGround(Anchor(Bone::Root).Position());
    character->GetTransform().SetRotation(LookRotation(standDirection));
    TakeModelBack();
    charAnimator->PlayGesture(isFaceUp ? charAnimator->standFaceUp : charAnimator->standFaceDown, 1, {}, 0,
                              STAND_FADE_OUT);
    // This may be too late in the frame for our own step, and the body has to be drawn where it lay.
    UpdateRecover();
}

void CharacterRagdoll::StandOnGround(Vector3 hips) {
    const Ref<CharacterController> controller = character->characterLocomotion.characterController;
    std::array<CastHit, MOST_GROUND_HITS> hits;
    for (const CastHit& hit : std::span(hits).first(Physics::RaycastAll({hips, -UP}, hits, GROUND_REACH))) {
        const SceneObject& object = hit.collider->Owner();
        // The body is tested apart from the character, because the model is not below it at this
        // point.
        if (object.IsWithin(character->Owner()) || object.IsWithin(Anchor(Bone::Root).Owner())) continue;
        return character->GetTransform().SetPosition(hit.point + UP * (controller ? controller->skinWidth : 0));
    }
}

void CharacterRagdoll::UpdateRecover() {
    // After 0.3 of the 0.75 seconds, `t` is 0.4.
    const float t = Progress(Time::Now() - changeTime, SMOOTH_RAGDOLL_TRANSITION);
    for (const HumanChunk& chunk : chunks) {
        Transform* piece = chunk.transform.Get();
        if (!piece) continue;
        // Only the hips are moved. The other pieces just turn, which keeps the limbs at their
        // length.
        const bool isHips = piece == &Anchor(Bone::Root);
        if (isHips) piece->SetPosition(Lerp(chunk.worldPosition, piece->Position(), t));
        // A piece whose local rotation is still the stored one has not been animated, so it simply
        // follows its parent.
        if (isHips || piece->LocalRotation() != chunk.localRotation) {
            piece->SetRotation(Lerp(chunk.worldRotation, piece->Rotation(), t));
        }
    }
    // At 1 the blend is the animated pose itself, so the change of state shows no jump.
    if (t == 1) ToNormal();
}

void CharacterRagdoll::ToNormal() {
    state = State::Normal;
    character->characterLocomotion.isBusy = false;
    character->characterLocomotion.ForgetFall();
}

void CharacterRagdoll::Reassemble() {
    if (state == State::Normal || !IsUsable()) return;
    TakeModelBack();
    // `TakeModelBack` leaves the bones as they lay, and there is no blend here to bring them back.
    bones->ReturnToRest();
    charAnimator->StopGesture(0);
    ToNormal();
}

}  // namespace Tessera::Characters
