/*
 * Turns damage into flying pieces. Bombs and guns find a `Breakable` at or above the collider they
 * reach and add to its damage; at its toughness it breaks. Breaking lists pieces from the enabled
 * meshes, throws the largest as new objects with bodies of their own, invokes `onBroken` and
 * switches the whole off. The pieces do not depend on the whole afterwards and clear themselves
 * away.
 */
#include "platform/services/destruction.h"

#include "platform/base/random.h"
#include "platform/content/assets.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/transform.h"

namespace Platform {
namespace {

// A box gives at most 8 pieces, so two fully split boxes reach this limit.
constexpr std::size_t MOST_PIECES = 16;
constexpr float THINNEST_COLLIDER = 0.2f, SPIN = 4, SINKING_SECONDS = 1.5f;
/// A little gap shows that it has come apart, even before the pieces have moved.
constexpr float PIECE_FIT = 0.85f;

struct Piece {
    Ref<MeshRenderer> look;
    Vector3 position, scale;
};

// Only the "Box" mesh is divided; any other is compared with infinity and stays one piece. With a
// `pieceSize` of 2.5, a box scaled (3, 1, 4) has counts (2, 1, 2) and so gives four pieces.
void AddPieces(MeshRenderer& look, float pieceSize, std::vector<Piece>& pieces) {
    const Transform& transform = look.GetTransform();
    const Vector3 scale = glm::abs(transform.WorldScale());
    const bool splits = look.mesh == Assets::Load<Mesh>("Box");
    const glm::ivec3 counts = glm::ivec3(glm::greaterThan(scale, Vector3(splits ? pieceSize : INFINITE))) + 1;
    for (int i = 0; i < counts.x * counts.y * counts.z; ++i) {
        const Vector3 cell(i % counts.x, i / counts.x % counts.y, i / counts.x / counts.y);
        // In the mesh's own space, where the box spans -0.5 to 0.5: a side cut in two has centres
        // at -0.25 and 0.25, an uncut one at 0.
        const Vector3 center = (cell + 0.5f) / Vector3(counts) - 0.5f;
        pieces.push_back({look, transform.PointToWorld(center), scale / Vector3(counts) * PIECE_FIT});
    }
}

/// The largest ones.
std::vector<Piece> PiecesOf(SceneObject& whole, float pieceSize) {
    std::vector<Piece> pieces;
    for (const Ref<MeshRenderer> look : whole.GetComponentsInChildren<MeshRenderer>()) {
        if (look->IsEnabled() && look->mesh) AddPieces(*look, pieceSize, pieces);
    }
    const auto volume = [](const Piece& piece) { return piece.scale.x * piece.scale.y * piece.scale.z; };
    // Flat shapes must go, since `Throw` divides by the scale. Written as a negation, the test
    // also drops NaN, which would upset the sort.
    std::erase_if(pieces, [&](const Piece& piece) { return !(volume(piece) > 0); });
    std::ranges::stable_sort(pieces, std::greater(), volume);
    pieces.resize(std::min(pieces.size(), MOST_PIECES));
    return pieces;
}

void Throw(const Piece& piece, const Breakable& whole, Vector3 source) {
    const Ref<SceneObject> object = SceneObject::Create("Piece");
    object->SetLayer(whole.pieceLayer.number);
    object->GetTransform().SetPose(piece.position, piece.look->GetTransform().Rotation());
    object->GetTransform().SetLocalScale(piece.scale);
    object->AddComponent<MeshRenderer>([&](MeshRenderer& look) {
        look.mesh = piece.look->mesh;
        look.material = piece.look->material;
        look.color = piece.look->color;
    });
    const auto body = object->AddComponent<Rigidbody>([](Rigidbody& made) { made.interpolate = true; });
    const auto collider = object->AddComponent<BoxCollider>([&](BoxCollider& box) {
        const BoundingBox& bounds = piece.look->mesh->Bounds();
        // The size is in the piece's own space, so the least thickness is divided by the scale. At
        // a scale of 0.1 the size is at least 2, which is 0.2 in the world.
        box.SetSize(glm::max(bounds.max - bounds.min, THINNEST_COLLIDER / piece.scale));
    });

    // Outward from the source, with a lift and some scatter, so the pieces do not all fly alike.
    const Vector3 away = Normalized(piece.position - source) * 0.6f + UP * 0.7f + Random::OnUnitSphere() * 0.4f;
    body->SetVelocity(away * whole.pieceSpeed);
    body->SetAngularVelocity(Random::OnUnitSphere() * SPIN);
    // It is cleared by sinking into the ground.
    body->CallAfter(whole.pieceLifetime * Random::Range(0.8f, 1.0f), [=] {
        // Without its collider the piece falls through the ground. A body at rest may be asleep
        // and would hang there, so it is woken. With a lifetime of 4 this happens after 3.2 to 4
        // seconds.
        collider->SetEnabled(false);
        body->WakeUp();
        Destroy(object, SINKING_SECONDS);
    });
}

// Skips null, and keeps an object with several colliders in range from being pushed or damaged
// once for each.
template <class T>
void AddOnce(std::vector<Ref<T>>& list, Ref<T> item) {
    if (item && std::ranges::count(list, item) == 0) list.push_back(item);
}

}  // namespace

void Breakable::Damage(float amount, Vector3 source) {
    if ((damage += amount) >= toughness) Break(source);
}

void Breakable::Break(Vector3 source) {
    // Something already broken is switched off, so further damage makes no second set of pieces.
    if (!IsActiveAndEnabled()) return;
    for (const Piece& piece : PiecesOf(Owner(), pieceSize)) Throw(piece, *this, source);
    // Listeners still find the object active; it is switched off after them, even if one throws.
    const ScopeExit gone([this] { Owner().SetActive(false); });
    onBroken.Invoke();
}

void Breakable::Describe(Fields& fields) {
    fields("simulationType", simulationType);
    fields("toughness", toughness);
    fields("pieceSize", pieceSize);
    fields("pieceSpeed", pieceSpeed);
    fields("pieceLifetime", pieceLifetime);
    fields("pieceLayer", pieceLayer);
    fields("onBroken", onBroken);
}

void Breakable::DescribeMethods(Methods& methods) {
    Component::DescribeMethods(methods);
    // Called by name there is no source, so the pieces burst from the object's own position.
    methods("Break", [](Breakable& breakable) { breakable.Break(breakable.GetTransform().Position()); });
}

void Bomb::Explode(float delay) {
    if (delay <= 0) return ExplodeNow();
    // The position, range and damage are read when it goes off, so a bomb that moves meanwhile
    // explodes where it then is.
    CallAfter(delay, [this] { ExplodeNow(); });
}

void Bomb::ExplodeNow() {
    const Vector3 center = GetTransform().Position();
    std::vector<Ref<Breakable>> breakables;
    std::vector<Ref<Rigidbody>> bodies;
    // Everything is gathered before anything is changed. Pieces made by the damage below are
    // therefore not in `bodies` and move only as `Throw` sets them.
    for (const Ref<Collider> collider : Physics::OverlapSphere(center, range, {ALL_LAYERS, TriggerRule::Ignore})) {
        AddOnce(breakables, collider->Owner().GetComponentInParent<Breakable>());
        AddOnce(bodies, collider->AttachedBody());
    }
    for (const Ref<Rigidbody> body : bodies) body->AddExplosionForce(push, center, range, 1, ForceMode::VelocityChange);
    for (const Ref<Breakable> breakable : breakables) breakable->Damage(damage, center);
}

void Bomb::Describe(Fields& fields) {
    fields("range", range);
    fields("damage", damage);
    fields("push", push);
}

void FractureGun::Shoot(float strength) {
    const Ray ray{GetTransform().Position(), GetTransform().Forward()};
    const std::optional<CastHit> hit = Physics::Raycast(ray, range, {layerMask, TriggerRule::Ignore});
    const Ref<Breakable> breakable = hit ? hit->collider->Owner().GetComponentInParent<Breakable>() : nullptr;
    // The hit point is the source, so pieces fly away from where the shot landed.
    if (breakable) breakable->Damage(damage * strength, hit->point);
}

void FractureGun::Describe(Fields& fields) {
    fields("range", range);
    fields("damage", damage);
    fields("layerMask", layerMask);
}

}  // namespace Platform
