/*
 * Plays the built game through a simulated player and checks what the screens, the stored
 * preferences and the event log say afterwards. Every test gets a fresh world and a pilot that
 * acts on it; most go in through the title screen, then alternate between letting the pilot press
 * or fight and reading the result. Progress is carried by the "CurrentLevel" preference, counted
 * from 0, while the labels on screen count from 1. Restarting the world mid-test shows what
 * outlives a run. Two longer tests sample the picture over time instead, one for changes of screen
 * and one for the view of each target.
 */
#include <filesystem>
#include <sstream>

#include "game/flow/game_manager.h"
#include "platform/audio/audio_mixer.h"
#include "platform/base/files.h"
#include "platform/content/assets.h"
#include "platform/device/haptics.h"
#include "platform/device/preferences.h"
#include "platform/object/json.h"
#include "platform/scene/game_time.h"
#include "platform/services/app_events.h"
#include "platform/services/feedback_player.h"
#include "platform/services/path_animation.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dropdown.h"
#include "tests/app/pilot.h"

namespace Testing {
namespace {

using Gunship::GameManager;

struct Course : testing::Test {
    // The preference has to be set before the start button is pressed, as the button opens the
    // stored level: index 1 leads to "Harbour", labelled "LV.2". An ASSERT that fails in here ends
    // only this helper; the calling test runs on with the failure recorded.
    void StartAt(int levelIndex, std::string_view title) {
        Preferences::SetInt("CurrentLevel", levelIndex);
        ASSERT_TRUE(pilot.Reaches("Title"));
        pilot.Press("gameStartBtn");
        ASSERT_TRUE(pilot.Reaches(title));
    }

    /// "Level Started 0"
    std::vector<std::string> LevelEvents() const {
        // The log holds one JSON object per line. Events whose parameters lack a levelID are
        // passed over, so the lists the tests compare hold level events alone, in the order they
        // were written. Each event must have a "parameters" object, since it is used unchecked.
        std::vector<std::string> events;
        std::istringstream lines(ReadWholeFile(world.data / AppEvents::FILE_NAME).value());
        for (std::string line; std::getline(lines, line);) {
            const Json event = Json::Parse(line);
            const Json* level = event.Find("parameters")->Find("levelID");
            if (level) events.push_back(fmt::format("{} {}", event.Find("event")->Text(), level->number));
        }
        return events;
    }

    /// The object of the level that holds it, and the one below that: "Camp/Water tower".
    static std::string PropOf(SceneObject& object) {
        // The names run from the object up to its root, so the root is last and its child second
        // to last: {"Leg", "Water tower", "Camp"} gives "Camp/Water tower". An object without a
        // parent gives just its own name.
        std::vector<std::string_view> names;
        for (Ref<SceneObject> at = &object; at; at = at->Parent()) names.push_back(at->Name());
        return names.size() < 2 ? std::string(names.back())
                                : fmt::format("{}/{}", names.back(), names[names.size() - 2]);
    }

    /// "x, z" on the ground.
    static std::string Where(const HudMarker& marker) {
        // Rounded to whole units, with the height left out: x 12.6 and z -3.2 read "13, -3".
        const Vector3 place = marker.GetTransform().Position();
        return fmt::format("{:.0f}, {:.0f}", place.x, place.z);
    }

    /// The on-screen message, while it shows. There is none before the first of a level.
    static std::string Message() {
        // A missing plate and one faded to alpha 0 both give the empty string, whatever text the
        // plate still holds.
        const Ref<SceneObject> plate = FindObjectNamed("Plate");
        return plate && plate->GetComponent<CanvasGroup>()->alpha > 0 ? plate->GetComponent<Text>()->text : "";
    }

    /// How much shows of a screen, or of the words on it (the whole screen, when they have no panel of their own).
    static float Shows(std::string_view screen, bool words = false) {
        const Ref<SceneObject> found = FindObjectNamed(screen);
        if (!found) return 0;
        const Ref<SceneObject> part = words ? found->FindChild("Words") : nullptr;
        // The words fade within their screen, so the two visibilities multiply: a screen at 0.5
        // with words at 0.5 shows 0.25 of them. A screen that does not exist counts as 0.
        return found->GetComponent<Panel>()->Visibility() * (part ? part->GetComponent<Panel>()->Visibility() : 1);
    }

    /// Whether the object is one of the covering screens, or a part of one.
    static bool OnACover(SceneObject& object) {
        // Walks up to the root, so that a text or picture deep inside a cover is recognised by the
        // ancestor that bears the cover's name.
        for (Ref<SceneObject> at = &object; at; at = at->Parent()) {
            if (at->Name() == "Loading" || at->Name() == "Splash") return true;
        }
        return false;
    }

    /// What a player sees apart from the covers: the open scenes, how far each panel shows, what the scenes that stay
    /// open draw (the title's helicopter among them), and every text on show.
    static std::vector<std::string> WhatShows() {
        // Each entry spells out its value, so a panel that goes from 1 to 0.9 turns into a
        // different string. That is how WatchAChange notices it by comparing strings alone.
        std::vector<std::string> seen;
        for (const Ref<Scene> scene : Scene::AllOpen()) seen.push_back(std::string(scene->Name()));
        for (const Ref<Panel> panel : FindComponentsOfType<Panel>()) {
            if (!OnACover(panel->Owner())) seen.push_back(fmt::format("{} at {}", panel->Path(), panel->Visibility()));
        }
        for (const Ref<Renderer> renderer : FindComponentsOfType<Renderer>()) {
            const std::string_view scene = renderer->Owner().GetScene().Name();
            if (renderer->IsEnabled() && (scene == "Home" || scene == "HomeAdditive")) seen.push_back(renderer->Path());
        }
        for (const Ref<Text> text : FindComponentsOfType<Text>()) {
            if (!OnACover(text->Owner())) seen.push_back(fmt::format("{}: {}", text->Path(), text->text));
        }
        return seen;
    }

    /// What a fading cover lets through, besides: each picture and text in view, by its size on the screen.
    static std::vector<std::string> WhatShowsThrough() {
        std::vector<std::string> seen;
        for (const Ref<Graphic> graphic : FindComponentsOfType<Graphic>()) {
            if (OnACover(graphic->Owner()) || !graphic->IsEnabled()) continue;
            float scale = 1;
            // The scale on screen is the product of those of the object and all its ancestors: 0.5
            // inside 0.5 gives 0.250. Only x is read, so a change in height alone goes unnoticed,
            // as does one lost in rounding to three decimals.
            for (Ref<SceneObject> at = &graphic->Owner(); at; at = at->Parent())
                scale *= at->GetTransform().LocalScale().x;
            seen.push_back(fmt::format("{} at {:.3f} times its size", graphic->Path(), scale));
        }
        return seen;
    }

    /// Steps through a change of screen and fails each frame that shows two at once: the splash's words, the loading
    /// screen's words, or anything under the covers changing while they do not hide it all, be it only while they fade.
    /// `begin` steps the frames that start the change.
    void WatchAChange(std::string_view change, FunctionRef<void()> begin, int frames = 120) {
        bool said = false;
        // Taken before `begin` runs, so that even the first frame of the change has something to
        // be compared with.
        std::vector<std::string> shown = WhatShows(), shownThrough = WhatShowsThrough();
        for (int frame = 0; frame < frames; ++frame) {
            // On frame 0 `begin` takes the place of the step. It must step the world itself, or
            // that frame would compare the picture with itself.
            frame == 0 ? begin() : world.Step();
            // Either cover may do the hiding, so the stronger of the two counts. They are not
            // added up: two covers at 0.5 count as 0.5, not as a full cover.
            const float covered = std::max(Shows("Loading"), Shows("Splash")), loading = Shows("Loading", true);
            said |= loading > 0;
            if (loading > 0) {
                EXPECT_EQ(covered, 1) << change << ", frame " << frame << ": LOADING over what it covers";
                EXPECT_EQ(Shows("Splash", true), 0) << change << ", frame " << frame << ": LOADING over the splash";
            }
            std::vector<std::string> now = WhatShows(), nowThrough = WhatShowsThrough(), changed;
            // The lists come by value because sorting must not disturb the snapshots, and
            // set_symmetric_difference needs sorted input. Sorting also makes the order in which
            // components are found irrelevant. A value that changes appears twice in the result,
            // once as it was and once as it is, so one altered label counts as 2 changes.
            const auto compare = [&](std::vector<std::string> before, std::vector<std::string> after) {
                std::ranges::sort(before);
                std::ranges::sort(after);
                std::ranges::set_symmetric_difference(before, after, std::back_inserter(changed));
            };
            // Under a full cover neither comparison runs, which is when the scenes may be swapped.
            // With no cover at all only the first runs, so that buttons and markers may move or
            // scale in plain view. Both run while a cover is partly faded.
            if (covered < 1) compare(shown, now);
            if (covered > 0 && covered < 1) compare(shownThrough, nowThrough);
            if (!changed.empty()) {
                ADD_FAILURE() << change << ", frame " << frame << " (" << covered << " covered): in view, "
                              << changed.size() << " changes, such as "
                              << fmt::format(
                                     "{}",
                                     fmt::join(changed.begin(),
                                               changed.begin() + std::min<std::ptrdiff_t>(changed.size(), 6), "; "));
            }
            // Moves on every frame, covered or not. Without this, whatever changed behind a full
            // cover would be reported once the cover starts to fade.
            shown = std::move(now);
            shownThrough = std::move(nowThrough);
        }
        // Guards against passing for nothing: had the loading words not appeared at all, the
        // checks on them above would not have run.
        EXPECT_TRUE(said) << change;
        EXPECT_EQ(Shows("Loading"), 0) << change << ": the loading screen is still up";
    }

    static int EnemiesLeft() { return GameManager::GetSoliderNum() + GameManager::GetArmorsNum(); }
    // Reads the last Image on the bar, so the order of the images on that object matters here.
    float HealthBar() const { return world.Find("Bar").GetComponents<Image>().back()->FillAmount(); }

    // The order of these two counts: members are built in the order of declaration, and the pilot
    // is given the world. It is also destroyed before the world.
    World world{WholeGame()};
    Pilot pilot{world};
};

}  // namespace

TEST_F(Course, TheFirstLevelIsWonWithAllFourWeaponsAndStaysWon) {
    StartAt(0, "Outpost");
    EXPECT_EQ(pilot.Reads("Level number"), "LV.1");
    int pulses = 0;
    Haptics::OnPulse().Add(&world, [&](const HapticPulse&) { ++pulses; });

    // Slots count from 0 and their buttons from 1, so slot 1 presses "Slot 2". Slots 1 and 2 fire
    // on letting go, which the pilot has to be told. Ending on slot 0 leaves releasesToFire false
    // and a weapon in hand that fires while held, as the fight to the end below needs.
    for (const int slot : {1, 2, 3, 0}) {
        pilot.Press(fmt::format("Slot {}", slot + 1));
        pilot.releasesToFire = slot == 1 || slot == 2;
        const int before = EnemiesLeft();
        ASSERT_TRUE(pilot.Fight([&] { return EnemiesLeft() < before; }, {"Soldier"}, 30)) << "slot " << slot;
        // A target fell and this slot's ammunition is no longer full, so the weapon chosen is the
        // one that fired.
        EXPECT_FALSE(GameManager::Instance()->AmmoIsFull(slot));
    }
    EXPECT_GT(pulses, 4);

    pilot.Press("Pause");
    const float pausedAt = Time::Now();
    // The world goes on stepping while the game is paused; only the game's clock has to stand
    // still.
    world.StepSeconds(1);
    EXPECT_EQ(Time::Now(), pausedAt);
    pilot.Press("Close_Btn");

    ASSERT_TRUE(pilot.FightToTheEnd());
    ASSERT_TRUE(pilot.Sees("Victory"));
    EXPECT_EQ(EnemiesLeft(), 0);
    pilot.Press("Next level");
    ASSERT_TRUE(pilot.Reaches("Harbour"));
    EXPECT_EQ(pilot.Reads("Level number"), "LV.2");
    EXPECT_THAT(LevelEvents(), ElementsAre("Level Started 0", "Level Complete 0", "Level Started 1"));

    // The title of a new run can know of the win only from what was stored.
    world.Restart();
    ASSERT_TRUE(pilot.Reaches("Title"));
    EXPECT_EQ(pilot.Reads("Level"), "LV.2");
}

// A fresh data folder each time: a level won counts at once, and only once, whichever way it is left.
TEST_F(Course, AWinCountsAtOnceHoweverTheLevelIsLeftAndALossDoesNot) {
    const struct {
        const char* leaving;
        bool win;
        int stored;
    } cases[] = {
        {"Victory title", true, 1}, {"Next level", true, 1}, {"quitting", true, 1}, {"Defeat title", false, 0}};
    for (const auto& [leaving, win, stored] : cases) {
        // Emptying the folder as part of the restart gives each case a game without progress,
        // which the "LV.1" below confirms. remove_all needs no qualifier, because its path
        // argument brings in std::filesystem.
        world.Restart([&] {
            for (const auto& entry : std::filesystem::directory_iterator(world.data.Path())) remove_all(entry.path());
        });
        ASSERT_TRUE(pilot.Reaches("Title"));
        EXPECT_EQ(pilot.Reads("Level"), "LV.1") << leaving;
        pilot.Press("gameStartBtn");
        ASSERT_TRUE(pilot.Reaches("Outpost"));
        if (win) {
            ASSERT_TRUE(pilot.FightToTheEnd());
            ASSERT_TRUE(pilot.Sees("Victory")) << leaving;
        } else {
            ASSERT_TRUE(pilot.Fight([&] { return pilot.SeesAnEnding(); }, {"Hostage"}, 30));
            ASSERT_TRUE(pilot.Sees("Defeat")) << leaving;
        }
        world.StepSeconds(2);
        // Checked before any button is pressed, so the ending itself must have stored the win. The
        // same check after leaving, further down, catches a win that is counted a second time on
        // the way out.
        EXPECT_EQ(Preferences::GetInt("CurrentLevel"), stored) << leaving << ": stored as soon as it ends";

        // `leaving` is a plain char pointer; without the string_view, == would compare addresses
        // instead of text.
        if (std::string_view(leaving) == "quitting") {
            world.Restart();
        } else if (std::string_view(leaving) == "Next level") {
            // Entering the next level and going home from it must not count as winning it, so the
            // stored index has to stay 1.
            pilot.Press(leaving);
            ASSERT_TRUE(pilot.Reaches("Harbour"));
            EXPECT_EQ(pilot.Reads("Level number"), "LV.2");
            pilot.Press("Pause");
            pilot.Press("Backhome_Btn");
        } else {
            pilot.Press(leaving);
        }
        ASSERT_TRUE(pilot.Reaches("Title"));
        EXPECT_EQ(Preferences::GetInt("CurrentLevel"), stored) << leaving;
        EXPECT_EQ(pilot.Reads("Level"), fmt::format("LV.{}", stored + 1)) << leaving;
        pilot.Press("gameStartBtn");
        EXPECT_TRUE(pilot.Reaches(stored == 1 ? "Harbour" : "Outpost")) << leaving;
    }
}

TEST_F(Course, AllThreeLevelsAreWonAndWrapToAHarderFourth) {
    StartAt(0, "Outpost");
    const int firstTime = EnemiesLeft();
    // Each name is the level that follows a win: Outpost leads to Harbour, Harbour to Pass, and
    // Pass back to Outpost. That second Outpost has index 3, hence "LV.4", and must hold more
    // enemies than on the first visit.
    for (const char* next : {"Harbour", "Pass", "Outpost"}) {
        ASSERT_TRUE(pilot.FightToTheEnd());
        ASSERT_TRUE(pilot.Sees("Victory")) << "before " << next;
        EXPECT_EQ(EnemiesLeft(), 0);
        pilot.Press("Next level");
        ASSERT_TRUE(pilot.Reaches(next));
    }
    EXPECT_EQ(pilot.Reads("Level number"), "LV.4");
    EXPECT_GT(EnemiesLeft(), firstTime);
    EXPECT_THAT(world.TakeWarnings(), IsEmpty());
}

TEST_F(Course, DoingNothingLosesAndTheLevelCanBeTriedAgain) {
    StartAt(0, "Outpost");
    const int enemies = EnemiesLeft();
    // 180 * 60 is 10800 steps, three minutes at 60 steps a second, without any input.
    ASSERT_TRUE(world.StepUntil([&] { return pilot.SeesAnEnding(); }, 180 * 60));
    EXPECT_TRUE(pilot.Sees("Defeat"));
    pilot.Press("Try again");
    ASSERT_TRUE(pilot.Reaches("Outpost"));
    EXPECT_EQ(HealthBar(), 1);
    EXPECT_EQ(EnemiesLeft(), enemies);
    // Trying again logs a new start of the same level, with no completion in between.
    EXPECT_THAT(LevelEvents(), ElementsAre("Level Started 0", "Level Failed 0", "Level Started 0"));
}

TEST_F(Course, EachChangeOfScreenShowsOneScreenAtATime) {
    // The two seconds let things left moving by the step before come to rest; WatchAChange would
    // otherwise report them as part of the change. Tap steps the world, as `begin` must.
    const auto change = [&](const char* button, std::string_view to) {
        world.StepSeconds(2);
        WatchAChange(button, [&] { Tap(world, Pilot::CenterOf(*FindObjectNamed(button))); });
        ASSERT_EQ(SceneCollections::Current()->title, to) << button;
    };
    // Must come before anything else steps the world, since the launch is watched from its first
    // frame. It needs no tap, but gets 200 frames rather than 120.
    WatchAChange(
        "the launch", [&] { world.Step(); }, 200);
    ASSERT_EQ(SceneCollections::Current()->title, "Title");
    change("gameStartBtn", "Outpost");
    ASSERT_TRUE(pilot.Fight([&] { return pilot.SeesAnEnding(); }, {"Hostage"}, 30));
    change("Try again", "Outpost");
    ASSERT_TRUE(pilot.FightToTheEnd());
    change("Next level", "Harbour");

    pilot.Press("Pause");
    change("Backhome_Btn", "Title");
    // Harbour was left without a win, so the title leads back to it. Only after the victory that
    // follows does the start button lead to Pass.
    change("gameStartBtn", "Harbour");
    ASSERT_TRUE(pilot.FightToTheEnd());
    change("Victory title", "Title");
    change("gameStartBtn", "Pass");
    ASSERT_TRUE(pilot.Fight([&] { return pilot.SeesAnEnding(); }, {"Hostage"}, 60));
    change("Defeat title", "Title");
}

TEST_F(Course, ShootingAHostageLoses) {
    StartAt(0, "Outpost");
    ASSERT_TRUE(pilot.Fight([&] { return pilot.SeesAnEnding(); }, {"Hostage"}, 30));
    EXPECT_TRUE(pilot.Sees("Defeat"));
    EXPECT_EQ(GameManager::GetVariable<float>("HostageNum"), 1);
}

TEST_F(Course, GoingHomeFromThePauseScreenLeavesAGameThatStartsAnew) {
    StartAt(1, "Harbour");
    const int enemies = EnemiesLeft();
    EXPECT_EQ(pilot.Reads("Unlock"), "TRY IT FREE") << "the locked slot says what a tap gives";
    SceneObject& lock = *FindObjectNamed("Unlock");
    const Ref<SceneObject> name = lock.Parent()->FindChild("Name");
    EXPECT_EQ(name->GetComponent<Text>()->text, "Heavy rocket");
    const Rect named = Pilot::ScreenRectOf(*name);
    for (const Ref<SceneObject> part : lock.Children()) {
        const Rect over = Pilot::ScreenRectOf(*part);
        // Two rectangles are apart when one ends before the other begins, on either axis. Touching
        // edges pass: a part that begins at x 180 is apart from a name that ends at 180.
        const bool apart = over.max.x <= named.min.x || named.max.x <= over.min.x || over.max.y <= named.min.y ||
                           named.max.y <= over.min.y;
        EXPECT_TRUE(apart) << "the lock's " << part->Name() << " lies over the weapon's name";
    }
    pilot.Press("Unlock");
    EXPECT_EQ(GameManager::Instance()->CurrentWeapon, 3);
    pilot.Press("Slot 1");
    // At least two enemies must fall: with 10 at the start, the fight goes on until 8 or fewer are
    // left. The full count after coming back then shows that the level was built anew.
    ASSERT_TRUE(pilot.Fight([&] { return EnemiesLeft() < enemies - 1; }));
    pilot.Press("Pause");
    pilot.Press("Backhome_Btn");
    ASSERT_TRUE(pilot.Reaches("Title"));
    // Pausing sets the scale to 0, so going home has to set it back, or the title and the next
    // game would stand still.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(FindComponentsOfType<HudMarker>(), IsEmpty());

    pilot.Press("gameStartBtn");
    ASSERT_TRUE(pilot.Reaches("Harbour"));
    EXPECT_EQ(EnemiesLeft(), enemies);
    ASSERT_TRUE(pilot.FightToTheEnd());
    EXPECT_TRUE(pilot.Sees("Victory"));
}

// Each level on its first visit and on each wrap; in the last round every place for a vehicle is taken.
TEST_F(Course, EveryTargetIsInSightForMostOfTheFlightAndNeverLongUnderTheHud) {
    // Has to divide 60, as each look is followed by 60 / 6 = 10 steps. With 7 the division would
    // give 8 steps, and the looks would no longer match the seconds worked out from them.
    constexpr int LOOKS_A_SECOND = 6;
    // Another unit in the way moves on, and is a target itself.
    const LayerMask units = LayerMask::FromNames({"Enemy", "Hostage", "Debris"});
    // Four rounds of the three levels; index 7 is Harbour on its third visit.
    for (int index = 0; index < 12; ++index) {
        const char* title = std::array{"Outpost", "Harbour", "Pass"}[index % 3];
        if (index > 0) world.Restart();
        StartAt(index, title);
        const std::vector<Ref<HudMarker>> targets = pilot.Targets({"Soldier", "Vehicle"});
        ASSERT_THAT(targets, testing::Not(IsEmpty()));
        struct Record {
            // Counts are in looks, not seconds. firstSeen holds the number of a look, and stays -1
            // for a target that does not come into sight.
            int inSight = 0, firstSeen = -1;
            // The longest runs of looks under the HUD and behind something, and the current ones.
            int underTheHud = 0, behind = 0, under = 0, hidden = 0;
            float underAt = 0, behindAt = 0;
            std::string behindWhat, inTheWay;
        };
        std::vector<Record> records(targets.size());
        // One full loop of the flight: a path of 40 s gives 240 looks.
        const int looks = int(FindComponentOfType<PathAnimation>()->duration * LOOKS_A_SECOND);
        for (int look = 0; look < looks; ++look) {
            for (std::size_t i = 0; i < targets.size(); ++i) {
                Record& record = records[i];
                const Pilot::Look seen = pilot.LookAt(*targets[i]);
                record.under = seen.kind == Pilot::Look::UNDER_THE_HUD ? record.under + 1 : 0;
                if (seen.kind == Pilot::Look::BEHIND_SOMETHING && seen.inTheWay &&
                    !units.Has(seen.inTheWay->GetLayer())) {
                    const std::string what = PropOf(*seen.inTheWay);
                    // A run belongs to one prop. Passing from behind a tower to behind a wall
                    // starts again at 1, and a look with a clear view, or with another unit in the
                    // way, sets it to 0. Parts of the same prop share the name from PropOf and so
                    // continue one run.
                    record.hidden = what == record.inTheWay ? record.hidden + 1 : 1;
                    record.inTheWay = what;
                } else {
                    record.hidden = 0;
                }
                // Updated with every look that lengthens the record, so underAt ends up as the
                // time of the run's last look: look 45 is 7.5 s. Of two equally long runs the
                // earlier is kept.
                if (record.under > record.underTheHud) {
                    record.underTheHud = record.under;
                    record.underAt = float(look) / LOOKS_A_SECOND;
                }
                if (record.hidden > record.behind) {
                    record.behind = record.hidden;
                    record.behindAt = float(look) / LOOKS_A_SECOND;
                    record.behindWhat = record.inTheWay;
                }
                if (seen.kind != Pilot::Look::IN_SIGHT) continue;
                ++record.inSight;
                if (record.firstSeen < 0) record.firstSeen = look;
            }
            world.Step(60 / LOOKS_A_SECOND);
        }
        std::size_t leastSeen = 0, longestBehind = 0;
        for (std::size_t i = 0; i < targets.size(); ++i) {
            const Record& record = records[i];
            if (record.inSight < records[leastSeen].inSight) leastSeen = i;
            if (record.behind > records[longestBehind].behind) longestBehind = i;
            const std::string what =
                fmt::format("level {} ({}): the {} at {}", index + 1, title, targets[i]->style, Where(*targets[i]));
            // With 240 looks, at least 121 must find the target in sight. The limits below are 18
            // looks, or 3 s, for a run under the HUD and 30 looks, or 5 s, for one behind a single
            // prop.
            EXPECT_GT(record.inSight, looks / 2) << what;
            EXPECT_LE(record.underTheHud, 3 * LOOKS_A_SECOND)
                << what << " is under the HUD until " << record.underAt << " s";
            EXPECT_LE(record.behind, 5 * LOOKS_A_SECOND)
                << what << " is behind " << record.behindWhat << " until " << record.behindAt << " s";
            if (targets[i]->style == "Vehicle") {
                // The lower bound rejects the -1 of a vehicle that was not seen at all, which the
                // upper bound of 12 looks would let through.
                EXPECT_THAT(record.firstSeen, testing::AllOf(testing::Ge(0), testing::Le(2 * LOOKS_A_SECOND)))
                    << what << " is out of sight at the start";
            }
        }
        const int longestUnder = std::ranges::max(records, {}, &Record::underTheHud).underTheHud;
        const Record& hidden = records[longestBehind];
        // The worst figures are printed even when all checks pass, so that a level drifting
        // towards a limit can be noticed.
        fmt::print(
            "level {} ({}), {} targets: in sight {:.2f} of the loop at least ({} at {}), under the HUD {:.1f} s "
            "at most, behind a prop {:.1f} s at most ({} at {}, by {:.0f} s)\n",
            index + 1, title, targets.size(), float(records[leastSeen].inSight) / looks, targets[leastSeen]->style,
            Where(*targets[leastSeen]), float(longestUnder) / LOOKS_A_SECOND, float(hidden.behind) / LOOKS_A_SECOND,
            hidden.behindWhat, Where(*targets[longestBehind]), hidden.behindAt);
    }
}

constexpr std::string_view RELEASE_HINT = "Hold until the circle is full, then let go to fire";

TEST_F(Course, TheFirstWeaponThatFiresOnReleaseSaysHowOnce) {
    StartAt(1, "Harbour");
    pilot.Press("Slot 2");
    EXPECT_EQ(Message(), RELEASE_HINT);
    world.StepSeconds(5);
    EXPECT_EQ(Message(), "");
    // Slot 3 fires on release as well, yet it stays silent, as does the return to slot 2: the hint
    // is given once, not once per weapon.
    for (const char* slot : {"Slot 1", "Slot 3", "Slot 2"}) {
        pilot.Press(slot);
        EXPECT_EQ(Message(), "") << slot;
    }
}

TEST_F(Course, ATapThatFiresNothingSaysHowOnceALevel) {
    const Vector2 middle = Application::Current().screenSize / 2.0f;
    StartAt(1, "Harbour");
    pilot.Press("Slot 2");
    // Waits for the hint on choosing to go, so that a message after the tap can only come from the
    // tap.
    world.StepSeconds(5);
    ASSERT_EQ(Message(), "") << "the hint on choosing the cannon is over";
    Tap(world, middle);
    EXPECT_EQ(Message(), RELEASE_HINT);
    world.StepSeconds(5);
    Tap(world, middle);
    EXPECT_EQ(Message(), "") << "once a level";

    pilot.Press("Pause");
    pilot.Press("Backhome_Btn");
    ASSERT_TRUE(pilot.Reaches("Title"));
    pilot.Press("gameStartBtn");
    ASSERT_TRUE(pilot.Reaches("Harbour"));
    // A newly started level has the chain gun in hand, so the tap does fire and there is nothing
    // to explain.
    Tap(world, middle);
    EXPECT_EQ(Message(), "") << "the chain gun fires as it is held";
    pilot.Press("Slot 3");
    world.StepSeconds(5);
    Tap(world, middle);
    EXPECT_EQ(Message(), RELEASE_HINT) << "the next level says it again, for the rockets";
}

// Otherwise the lesson's next message would take its place at once.
TEST_F(Course, AWeaponChosenDuringTheLessonIsExplainedWhenTheLessonIsOver) {
    StartAt(0, "Outpost");
    // Chosen while the lesson is running, so its hint has to wait until the lesson's messages are
    // over. The two waits below check that order.
    pilot.Press("Slot 2");
    world.StepSeconds(0.5f);
    EXPECT_EQ(Message(), "Drag to aim, hold to fire");
    ASSERT_TRUE(world.StepUntil([&] { return Message() == "Do not hit the hostages marked in green"; }));
    ASSERT_TRUE(world.StepUntil([&] { return Message() == RELEASE_HINT; }));
    // The hint still shows after 3.5 s here, while the tests above expect it gone after 5 s; its
    // time on show has to stay between the two.
    world.StepSeconds(3.5f);
    EXPECT_EQ(Message(), RELEASE_HINT) << "it has its whole time";
}

TEST_F(Course, EscClosesWhicheverPanelIsOpen) {
    const auto creditsOn = [&](std::string_view screen) {
        return world.Find(screen).FindChild("Window")->FindChild("Credits")->GetComponent<Panel>()->IsShown();
    };
    const auto languagesOpen = [&](std::string_view screen) {
        // Inactive objects are included, so the dropdown is found whether or not its screen is
        // active at that moment.
        return world.Find(screen).GetComponentInChildren<Dropdown>(Inactive::Include)->IsOpen();
    };
    ASSERT_TRUE(pilot.Reaches("Title"));
    pilot.Press("Setting");
    ASSERT_TRUE(pilot.Sees("Settings screen"));
    pilot.Press("LanguageDropdown");
    ASSERT_TRUE(languagesOpen("Settings screen"));
    pilot.PressKey(KeyCode::Escape);
    EXPECT_FALSE(languagesOpen("Settings screen")) << "Esc closes the language list";
    EXPECT_TRUE(pilot.Sees("Settings screen")) << "and only the list";
    pilot.Press("Producer_Btn");
    ASSERT_TRUE(creditsOn("Settings screen"));
    pilot.PressKey(KeyCode::Escape);
    EXPECT_FALSE(creditsOn("Settings screen")) << "Esc closes the credits";
    EXPECT_TRUE(pilot.Sees("Settings screen")) << "and only the credits";
    pilot.PressKey(KeyCode::Escape);
    EXPECT_FALSE(pilot.Sees("Settings screen"));
    pilot.PressKey(KeyCode::Escape);
    EXPECT_FALSE(pilot.Sees("Settings screen")) << "Esc on the title opens nothing";
    EXPECT_FALSE(pilot.Sees("Pause screen"));

    pilot.Press("gameStartBtn");
    ASSERT_TRUE(pilot.Reaches("Outpost"));
    pilot.PressKey(KeyCode::Escape);
    EXPECT_TRUE(pilot.Sees("Pause screen"));
    // The scale is checked again after the list and the credits are closed: Esc on an inner panel
    // must not resume the game. Only the last Esc, which closes the pause screen itself, brings it
    // back to 1.
    EXPECT_EQ(Time::Scale(), 0);
    pilot.Press("LanguageDropdown");
    ASSERT_TRUE(languagesOpen("Pause screen"));
    pilot.PressKey(KeyCode::Escape);
    EXPECT_FALSE(languagesOpen("Pause screen"));
    EXPECT_TRUE(pilot.Sees("Pause screen"));
    pilot.Press("Producer_Btn");
    ASSERT_TRUE(creditsOn("Pause screen"));
    pilot.PressKey(KeyCode::Escape);
    EXPECT_FALSE(creditsOn("Pause screen"));
    EXPECT_TRUE(pilot.Sees("Pause screen"));
    EXPECT_EQ(Time::Scale(), 0);
    pilot.PressKey(KeyCode::Escape);
    EXPECT_FALSE(pilot.Sees("Pause screen"));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Course, TheSettingsActAndAreRemembered) {
    ASSERT_TRUE(pilot.Reaches("Title"));
    pilot.Press("Setting");
    // The order matters: the last entry is a choice in the language list, which the press before
    // it opens.
    for (const char* control : {"MusicSwitch", "ShakeSwitch", "LanguageDropdown", "中文"}) pilot.Press(control);
    // The first pass checks that the settings act at once, the second that they are back after a
    // restart. The effects' gain of 1 shows that the music switch mutes the music alone.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(Assets::Load<AudioMixerGroup>("Sounds/Mixer@Music")->Gain(), 0);
        EXPECT_EQ(Assets::Load<AudioMixerGroup>("Sounds/Mixer@Effects")->Gain(), 1);
        EXPECT_FALSE(Shaker::Instance()->IsEnabled());
        EXPECT_EQ(pilot.Reads("gameStartBtn"), "开始");
        world.Restart();
        ASSERT_TRUE(pilot.Reaches("Title"));
    }
}

}  // namespace Testing
