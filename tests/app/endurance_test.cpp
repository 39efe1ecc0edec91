/*
 * Runs the whole game for long stretches and checks that it holds up. One test feeds it random
 * input and then needs a way back to the title, one compares counts of objects, routines and heap
 * between two equal spells of play, and one compares the poses of repeated runs frame by frame.
 * Environment variables set the length of the first two.
 */
#include <malloc.h>

#include <random>

#include "game/flow/game_manager.h"
#include "game/flow/level_manager.h"
#include "platform/base/text.h"
#include "platform/device/preferences.h"
#include "platform/input/input.h"
#include "platform/scene/game_time.h"
#include "platform/scene/scheduler.h"
#include "platform/ui/selectable.h"
#include "tests/app/pilot.h"

#ifdef GUNSHIP_SANITIZE
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

// These are the short forms. scripts/endure runs them at full length.
namespace Testing {
namespace {

using Gunship::GameManager;

int Setting(const char* name, int shortForm) {
    const char* text = std::getenv(name);
    return text ? ParseInt(text).value() : shortForm;
}

/// Does whatever comes into its head, one thing a frame at most. It has a generator of its own, apart from the game's.
class Monkey {
public:
    Monkey(World& world, unsigned seed) : world(world), random(seed) {}

    void Step() {
        const int finger = Below(2);
        // Cases 0 to 6 each come up once in 300 frames, the default in the other 293. Touches go
        // down about once in 31 frames but up only once in 300, so fingers mostly stay down and
        // drift.
        switch (Below(300)) {
            case 0: TapAControl(); break;
            case 1: TapKey(Below(3) ? KeyCode(Below(LARGEST_ENUM_VALUE<KeyCode>)) : KeyCode::Escape); break;
            case 2: Time::SetScale(std::array{0.0f, 0.1f, 1.0f, 1.0f, 1.0f, 4.0f}[Below(6)]); break;
            // Adding 1 keeps both sides of the screen above zero.
            case 3: Application::Current().screenSize = {1 + Below(2400), 1 + Below(1400)}; break;
            case 4: world.GetEngine().SetPaused(Below(4) == 0); break;
            case 5: world.GetEngine().Step(Below(4)); break;
            case 6: InputFeed::TouchUp(finger, Anywhere()); break;
            default: Below(30) == 0 ? InputFeed::TouchDown(finger, Anywhere()) : Drift(finger);
        }
        if (Below(60) == 0) TapAControl();
        world.Step();
    }

private:
    // Gives 0 to bound - 1. A bound of 0 would divide by zero, so callers must rule it out.
    int Below(int bound) { return int(random() % unsigned(bound)); }
    // Whole percents from 0 to 100, both edges included: draws of 25 and 50 on a 1280 by 720
    // screen give (320, 360).
    Vector2 Anywhere() { return Application::Current().screenSize * Vector2{Below(101), Below(101)} / 100.0f; }

    void Drift(int finger) {
        // Moves stay near the centre, as only 30% of the way to the random point is taken: on a
        // width of 1280, x lies between 448 and 832.
        if (Below(8) == 0)
            InputFeed::TouchMove(finger, Lerp(Application::Current().screenSize / 2.0f, Anywhere(), 0.3f));
    }

    void TapKey(KeyCode key) {
        InputFeed::Key(key, true);
        InputFeed::Key(key, false);
    }

    void TapAControl() {
        // Step uses fingers 0 and 1, so a tap with this one leaves their touches alone.
        constexpr int THIRD_FINGER = 2;
        const std::vector<Ref<Selectable>> controls = FindComponentsOfType<Selectable>();
        if (controls.empty()) return;
        const Vector2 point = Pilot::CenterOf(controls[Below(int(controls.size()))]->Owner());
        InputFeed::TouchDown(THIRD_FINGER, point);
        InputFeed::TouchUp(THIRD_FINGER, point);
    }

    World& world;
    std::mt19937 random;
};

/// From wherever the game is, by the controls on show.
bool FindsTheWayToTheTitle(World& world) {
    // Undoes what random play may have left behind. The time scale stays 0 if the game itself is
    // paused, so that its own pause is ended through its controls.
    world.GetEngine().SetPaused(false);
    InputFeed::ReleaseAll();
    Application::Current().screenSize = {1280, 720};
    Time::SetScale(GameManager::Instance()->IsPause ? 0 : 1);
    world.Find("Debug console").SetActive(false);

    Pilot pilot(world);
    for (int tries = 0; tries < 10; ++tries) {
        world.StepSeconds(2);
        // Order is priority: the first name found is pressed, so "Pause" is used only when none of
        // the others is there.
        const auto ways = {"Sheet", "Backhome_Btn", "Close_Btn", "Victory title", "Defeat title", "Pause"};
        const auto way = std::ranges::find_if(ways, [](const char* name) { return bool(FindObjectNamed(name)); });
        // With nothing left to press the answer is final. A tenth press that reaches the title
        // still counts as failure, since no try is left to see it.
        if (way == ways.end())
            return SceneCollections::Current()->title == "Title" && !GameManager::Instance()->IsPause;
        pilot.Press(*way);
    }
    return false;
}

std::size_t HashOfEveryPose() {
    std::size_t hash = 0;
    Scene::FindInAll(Inactive::Skip, [&](SceneObject& object) {
        const Matrix4& pose = object.GetTransform().WorldMatrix();
        // Hashes the raw bytes of the matrix, so the smallest difference in a float changes the
        // result. Multiplying by 31 makes the order of the objects count too.
        hash = hash * 31 + std::hash<std::string_view>()({reinterpret_cast<const char*>(&pose), sizeof pose});
        return false;
    });
    return hash;
}

std::size_t HeapInUse() {
#ifdef GUNSHIP_SANITIZE
    return __sanitizer_get_current_allocated_bytes();
#else
    // Large blocks that malloc maps on their own are missing from uordblks, so hblkhd is added.
    return mallinfo2().uordblks + mallinfo2().hblkhd;
#endif
}

class Endurance : public testing::TestWithParam<int> {};

}  // namespace

// A pose that is not a number is a logged error, and any logged error fails the test.
TEST_P(Endurance, RandomPlayBreaksNothingAndTheTitleStaysWithinReach) {
    // The one parameter seeds the game and the monkey and also picks the starting level.
    World world(WholeGame(GetParam()));
    Preferences::SetInt("CurrentLevel", GetParam());
    Monkey monkey(world, GetParam());
    for (int frames = Setting("GUNSHIP_FRAMES", 2500); frames > 0; --frames) monkey.Step();
    EXPECT_TRUE(FindsTheWayToTheTitle(world));
}
// The end of the range is left out, so the default of 3 runs seeds 0, 1 and 2.
INSTANTIATE_TEST_SUITE_P(Seeds, Endurance, testing::Range(0, Setting("GUNSHIP_SEEDS", 3)));

TEST(EnduranceOfLevels, NothingKeepsGrowing) {
    World world(WholeGame());
    Pilot pilot(world);
    // From here on, each round of the three levels has as many enemies as the last.
    Preferences::SetInt("CurrentLevel", 299);
    ASSERT_TRUE(pilot.Reaches("Title"));
    pilot.Press("gameStartBtn");
    const auto reachTheLevel = [&] {
        EXPECT_TRUE(world.StepUntil([] { return bool(SceneCollections::Current()); }));
        world.StepSeconds(0.5f);
    };
    reachTheLevel();

    struct Census {
        int objects, routines;
        std::size_t heap;
    };
    const auto playRounds = [&](int rounds) {
        // Whole rounds of three levels make both spells end at the same place in the cycle, which
        // keeps their counts comparable. The default of 2 rounds plays 6 levels.
        for (int level = 0; level < 3 * rounds; ++level) {
            const int before = GameManager::GetSoliderNum();
            // Two soldiers fewer is enough, say from 10 down to 8; the level is then skipped, not
            // won.
            EXPECT_TRUE(pilot.Fight([&] { return GameManager::GetSoliderNum() <= before - 2; }));
            GameManager::Instance()->ClickNextLevel();
            reachTheLevel();
        }
        return Census{Tracked::LiveCount(), Scheduler::Current().RunningCount(), HeapInUse()};
    };
    const int rounds = Setting("GUNSHIP_ROUNDS", 2);
    // The first spell warms up the pools, so only growth during the second one counts.
    const Census warm = playRounds(rounds), later = playRounds(rounds);
    fmt::print("objects {} then {}, routines {} then {}, heap {} then {}\n", warm.objects, later.objects, warm.routines,
               later.routines, warm.heap, later.heap);
    // A pool still grows now and then, when more of its copies are in use at once than ever before.
    EXPECT_LE(later.objects, warm.objects * 1.02);
    EXPECT_LE(later.routines, warm.routines + 10);
    EXPECT_LE(later.heap, warm.heap * 1.03);
}

TEST(Determinism, TheSameSeedAndInputGiveTheSameWorldFrameForFrame) {
    const auto play = [](std::uint64_t seed) {
        // Each run builds a world of its own, which is gone before the next run starts.
        World world(WholeGame(seed));
        Pilot pilot(world);
        EXPECT_TRUE(pilot.Reaches("Title"));
        pilot.Press("gameStartBtn");
        EXPECT_TRUE(pilot.Reaches("Outpost"));
        std::vector<std::size_t> frames;
        EXPECT_TRUE(pilot.Fight([&] {
            // The stop condition doubles as the recorder, adding one hash each time Fight asks it.
            frames.push_back(HashOfEveryPose());
            return GameManager::GetArmorsNum() < 2 && GameManager::GetSoliderNum() < 4;
        }));
        return frames;
    };
    const std::vector<std::size_t> first = play(5);
    // Comparing the vectors also compares their lengths, so a fight that ends a frame later fails
    // as well.
    EXPECT_TRUE(play(5) == first);
    // Without this, hashes that never changed from run to run would pass the check above.
    EXPECT_FALSE(play(6) == first);
}

}  // namespace Testing
