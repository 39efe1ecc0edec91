#pragma once

#include "modules/characters/animation/character_animator.h"
#include "modules/characters/character.h"
#include "tests/core/logic.h"

namespace Testing {

using namespace Tessera::Characters;

/// A box of scenery.
inline std::string Block(Vector3 center, Vector3 size, Vector3 rotation = {}) {
    return fmt::format(R"({{"name": "Block", "position": [{}, {}, {}], "rotation": [{}, {}, {}],
                           "components": [{{"$type": "BoxCollider", "size": [{}, {}, {}]}}]}})",
                       center.x, center.y, center.z, rotation.x, rotation.y, rotation.z, size.x, size.y, size.z);
}

inline std::string Floor() { return Block({0, -0.5f, 0}, {60, 1, 60}); }

/// The project's humanoid as a character named "Hero". `locomotion` is fields of its locomotion, and `keys` more keys
/// of its object, each followed by a comma.
inline std::string Hero(std::string_view locomotion = {}, std::string_view keys = {}) {
    return fmt::format(R"({{"$template": "Characters/Body", "name": "Hero", "$id": "hero", {}
                           "components": [{{"$type": "Character", "characterLocomotion": {{{}}}}}]}})",
                       keys, locomotion);
}

inline constexpr std::string_view NAVIGATES = R"("canUseNavigationMesh": true)";

/// A world in which a character has been standing for long enough to be allowed to jump.
struct Stage : World {
    explicit Stage(std::string objects = Joined(Hero(), Floor()), std::vector<WorldOptions::File> files = {})
        : World({.shipped = {"Characters", "Tessera"}, .files = std::move(files)}),
          hero(*Add(objects)->GetComponent<Character>()),
          locomotion(hero.characterLocomotion),
          body(hero.GetTransform()) {
        StepSeconds(0.6f);
    }

    CharacterAnimator& Animation() const { return *hero.GetCharacterAnimator(); }
    Animator& Model() const { return *Animation().animator; }
    Transform& Bone(HumanBone bone) const { return *Model().Bone(bone); }
    /// Where it stands, seen from above.
    Vector2 Spot() const { return {body.Position().x, body.Position().z}; }

    /// Runs actions with the hero as their invoker.
    Ref<Actions> Do(std::string_view actions) { return RunActions(*this, actions, Ref(hero.Owner())); }

    Character& hero;
    CharacterLocomotion& locomotion;
    Transform& body;
};

}  // namespace Testing
