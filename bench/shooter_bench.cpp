/*
 * Fires a turret at a wall frame after frame and counts what the shots cost: allocations when
 * flashes and sparks are pooled, and objects still alive after trails and action lists have ended.
 * Both figures fire some shots before they start to count, so that what is set up once is left
 * out.
 */
#include "bench/figure.h"
#include "tests/modules/shooter/range.h"
#include "tests/support/allocations.h"

namespace Bench {
namespace {

// Well above the 10,001 shots of the longest figure, so that the clip does not run out midway.
constexpr int CLIP = 100'000;

const std::vector<WorldOptions::File> FILES = {
    {"Flash.json", R"({"components": [{"$type": "PoolObject", "duration": 0.1}]})"},
    {"Spark.json", R"({"components": [{"$type": "PoolObject", "duration": 0.1}]})"},
    {"Report.json", R"({"components": [{"$type": "Actions", "destroyAfterFinishing": true,
                                        "actionsList": [{"$type": "ActionWait", "waitTime": 0.1}]}]})"}};

/// A turret that can fire at a wall in every frame.
struct Gallery : Range {
    explicit Gallery(std::string_view ammo) : Range({.ammo = R"("fireRate": 1000)" + And(ammo), .files = FILES}) {
        Add(Block({0, 1, 10}, {4, 4, 1}));
        Arm(CLIP);
    }

    void FireFor(int frames) {
        const int before = Rounds().first;
        // The step follows each shot, so that every shot has a frame of its own.
        for (int i = 0; i < frames; ++i, Step()) shooter->Shoot();
        // A shot held back would cost nothing and make the figure look better than it is, so the
        // rounds must have fallen by exactly one a frame.
        if (Rounds().first != before - frames) throw Error("Not every shot was fired");
    }
};

double WarmAllocations() {
    Gallery gallery(R"("templateMuzzleFlash": "Flash", "templateImpactEffect": "Spark")");
    gallery.FireFor(100);
    return CountAllocations([&] { gallery.FireFor(100); });
}

double ObjectsLeftByShots() {
    Gallery gallery(R"("actionsOnShoot": "Report", "shootTrail": {"useShootingTrail": true, "duration": 0.01})");
    const auto liveAfter = [&](int shots) {
        gallery.FireFor(shots);
        gallery.StepSeconds(1);
        return Tracked::LiveCount();
    };
    // One shot first, so that objects made on first use are in both counts and cancel out.
    const int before = liveAfter(1);
    return liveAfter(10'000) - before;
}

const Figure figures[] = {
    {"Shooter: allocations in 100 ray shots with pooled flash and impact", WarmAllocations, 0},
    {"Shooter: objects left by 10,000 shots with trails and action lists", ObjectsLeftByShots, 0},
};

}  // namespace
}  // namespace Bench
