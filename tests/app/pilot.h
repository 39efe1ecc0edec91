#pragma once

#include "platform/device/application.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/search.h"
#include "platform/services/hud_markers.h"
#include "platform/services/panel.h"
#include "platform/services/scene_collections.h"
#include "platform/ui/text.h"
#include "tests/support/fingers.h"

namespace Testing {

/// The whole shipped game.
inline WorldOptions WholeGame(std::uint64_t seed = 1) { return {.shipped = {"."}, .seed = seed}; }

/// Plays the game as a person does. It looks at the world, but changes it only by touching the screen.
class Pilot {
public:
    explicit Pilot(World& world) : world(world), finger(world) {}

    /// Waits for a collection to be open and its loading screen to be gone.
    [[nodiscard]] bool Reaches(std::string_view title) {
        const bool open =
            world.StepUntil([&] { return SceneCollections::Current() && SceneCollections::Current()->title == title; });
        world.StepSeconds(0.5f);
        return open;
    }

    static Vector2 CenterOf(SceneObject& control) {
        RectTransform& rectangle = RectTransform::Of(control);
        return rectangle.LocalToScreen(rectangle.GetRect().Center(), {});
    }

    static Rect ScreenRectOf(SceneObject& control) {
        RectTransform& rectangle = RectTransform::Of(control);
        const Rect local = rectangle.GetRect();
        return {rectangle.LocalToScreen(local.min, {}), rectangle.LocalToScreen(local.max, {})};
    }

    /// Taps the control of that name that is on show.
    void Press(std::string_view name) {
        LetGo();
        const Ref<SceneObject> control = FindObjectNamed(name);
        if (!control) throw NotFound(std::string(name) + " is not on show");
        Tap(world, CenterOf(*control));
        world.StepSeconds(0.3f);
    }

    /// Presses a key and lets it go a frame later.
    void PressKey(KeyCode key) {
        LetGo();
        InputFeed::Key(key, true);
        world.Step();
        InputFeed::Key(key, false);
        world.StepSeconds(0.3f);
    }

    /// The first text at or below the object of that name.
    std::string Reads(std::string_view name) const {
        return world.Find(name).GetComponentInChildren<Text>(Inactive::Include)->text;
    }
    bool Sees(std::string_view panel) const { return world.Get<Panel>(panel).IsShown(); }
    bool SeesAnEnding() const { return Sees("Victory") || Sees("Defeat"); }

    /// Goes after what is marked in one of those styles, until `done()`. False if that takes too long.
    [[nodiscard]] bool Fight(FunctionRef<bool()> done, std::vector<std::string> styles = {"Soldier", "Vehicle"},
                             float seconds = 120) {
        for (int frame = 0; frame < seconds * 60 && !done(); ++frame) {
            const std::optional<Vector2> target = HasCursor() ? NearestInSight(styles) : std::nullopt;
            target ? Pursue(*target) : LetGo();
        }
        LetGo();
        return done();
    }
    [[nodiscard]] bool FightToTheEnd() {
        return Fight([this] { return SeesAnEnding(); });
    }

    /// For a weapon that fires on release: let go whenever the circle is full and the cursor is on its target.
    bool releasesToFire = false;

    /// How a person sees a target now.
    struct Look {
        enum Kind { IN_SIGHT, OFF_SCREEN, UNDER_THE_HUD, BEHIND_SOMETHING } kind;
        /// Where to aim, when it is in sight.
        Vector2 point;
        /// What is in the way, when it is behind something.
        Ref<SceneObject> inTheWay;
    };

    /// Its foot and the point to aim at both count: on the screen, clear of the HUD's panels, and not behind anything.
    Look LookAt(const HudMarker& marker) const {
        const Camera& camera = *Camera::Main();
        const Vector3 foot = marker.GetTransform().Position();
        const Vector2 point = camera.WorldToScreenPoint(foot + UP * 1.3f);
        const Vector2 parts[] = {point, Vector2(camera.WorldToScreenPoint(foot))};
        for (const Vector2 part : parts) {
            if (part != glm::clamp(part, Vector2(), Application::Current().screenSize)) return {Look::OFF_SCREEN};
        }
        for (const Vector2 part : parts) {
            if (IsUnderTheHud(part)) return {Look::UNDER_THE_HUD};
        }
        const auto hit =
            Physics::Raycast(camera.ScreenPointToRay(point), INFINITE, {~LayerMask::FromNames({"Player"})});
        if (!hit) return {Look::BEHIND_SOMETHING};
        if (!hit->collider->Owner().IsWithin(*marker.Owner().Parent()))
            return {Look::BEHIND_SOMETHING, {}, &hit->collider->Owner()};
        return {Look::IN_SIGHT, point};
    }

    /// Where a person would aim at it now: on the screen, not behind anything, and not under the HUD's panels.
    std::optional<Vector2> Sight(const HudMarker& marker) const {
        const Look look = LookAt(marker);
        return look.kind == Look::IN_SIGHT ? std::optional(look.point) : std::nullopt;
    }

    /// Whether a HUD panel lies over that point of the screen.
    bool IsUnderTheHud(Vector2 point) const {
        return std::ranges::any_of(covered, [&](const Rect& panel) { return panel.Contains(point); });
    }

    /// Those of the level in play, in one of those styles.
    std::vector<Ref<HudMarker>> Targets(const std::vector<std::string>& styles) {
        std::vector<Ref<HudMarker>> targets;
        if (!HasCursor()) return targets;
        for (const Ref<HudMarker> marker : markers) {
            if (marker->IsActiveAndEnabled() && std::ranges::count(styles, marker->style) > 0)
                targets.push_back(marker);
        }
        return targets;
    }

private:
    /// In pixels a frame: a brisk hand, but a human one.
    static constexpr float HAND_SPEED = 9;

    /// Each level has a new cursor, and the pilot takes stock of its targets and of the HUD then.
    bool HasCursor() {
        if (!cursor && (cursor = FindObjectNamed("Cursor"))) {
            markers = FindComponentsOfType<HudMarker>();
            covered.clear();
            for (const char* panel : {"Status", "Pause", "Health", "Weapons"}) {
                if (const Ref<SceneObject> found = FindObjectNamed(panel)) covered.push_back(ScreenRectOf(*found));
            }
        }
        return cursor && cursor->IsActiveInScene();
    }

    Vector2 Cursor() const { return cursor->GetTransform().Position(); }

    std::optional<Vector2> NearestInSight(const std::vector<std::string>& styles) const {
        std::optional<Vector2> nearest;
        for (const Ref<HudMarker> marker : markers) {
            if (!marker->IsActiveAndEnabled() || std::ranges::count(styles, marker->style) == 0) continue;
            const std::optional<Vector2> point = Sight(*marker);
            if (point && (!nearest || glm::distance(*point, Cursor()) < glm::distance(*nearest, Cursor())))
                nearest = point;
        }
        return nearest;
    }

    void Pursue(Vector2 target) {
        if (!std::exchange(holding, true)) return void(finger.Press(Application::Current().screenSize / 2.0f));
        const bool onTarget = glm::distance(target, Cursor()) < 4;
        if (releasesToFire && onTarget && cursor->GetComponents<Image>().back()->FillAmount() == 1) return LetGo();
        finger.Drag(ClampLength(target - Cursor(), HAND_SPEED));
    }

    /// Takes a frame either way.
    void LetGo() { std::exchange(holding, false) ? (finger.Lift(), world.Step()) : world.Step(); }

    World& world;
    Finger finger;
    Ref<SceneObject> cursor;
    std::vector<Ref<HudMarker>> markers;
    /// The HUD's panels, on the screen: what lies under them cannot be seen.
    std::vector<Rect> covered;
    bool holding = false;
};

}  // namespace Testing
