#include <btBulletCollisionCommon.h>

#include "bench/figure.h"
#include "platform/content/assets.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/instantiate.h"
#include "tests/platform/physics/ground.h"
#include "tests/support/allocations.h"

namespace Bench {
namespace {

constexpr int BOXES = 1000, RAYS = 64;
constexpr float RAY_LENGTH = 1000;

/// Scattered evenly over a level.
Vector3 PlaceOf(int i) {
    return {Repeat(float(i) * 75.487f, 100) * 3 - 150, 1, Repeat(float(i) * 56.984f, 100) * 3 - 150};
}

/// From a helicopter. Every other one is aimed at a box.
Ray RayOf(int i) {
    const Vector3 eye(0, 30, -170);
    return {eye, Normalized(PlaceOf(i % 2 ? i : BOXES + i) - eye)};
}

void AddBoxes(World& world, int count) {
    for (int i = 0; i < count; ++i) AddBlock(world, PlaceOf(i), Vector3(2));
}

void CastRays() {
    for (int i = 0; i < RAYS; ++i) benchmark::DoNotOptimize(Physics::Raycast(RayOf(i), RAY_LENGTH));
}

void Rays(benchmark::State& state) {
    World world;
    AddBoxes(world, BOXES);
    world.Step(2);
    for (auto _ : state) CastRays();
}

void BareRays(benchmark::State& state) {
    const auto toBullet = [](Vector3 v) { return btVector3(v.x, v.y, v.z); };
    btBoxShape shape({1, 1, 1});
    std::vector<btCollisionObject> boxes(BOXES);
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btCollisionWorld world(&dispatcher, &broadphase, &configuration);
    for (int i = 0; i < BOXES; ++i) {
        boxes[i].setCollisionShape(&shape);
        boxes[i].getWorldTransform().setOrigin(toBullet(PlaceOf(i)));
        world.addCollisionObject(&boxes[i]);
    }
    broadphase.optimize();

    for (auto _ : state) {
        for (int i = 0; i < RAYS; ++i) {
            const Ray ray = RayOf(i);
            btCollisionWorld::ClosestRayResultCallback hit(toBullet(ray.origin), toBullet(ray.At(RAY_LENGTH)));
            world.rayTest(hit.m_rayFromWorld, hit.m_rayToWorld, hit);
            benchmark::DoNotOptimize(hit.m_closestHitFraction);
        }
    }
}

double RayAllocations() {
    World world;
    AddBoxes(world, BOXES);
    world.Step(2);
    return CountAllocations([] { CastRays(); });
}

/// One ball spins high above the boxes, so that the simulation has work to do.
template <int COUNT>
void FramesAmong(benchmark::State& state) {
    World world;
    AddBoxes(world, COUNT);
    const auto ball = AddAt(world, UP * 50.0f, R"({"$type": "SphereCollider"},
        {"$type": "Rigidbody", "useGravity": false, "angularDrag": 0})");
    ball->GetComponent<Rigidbody>()->SetAngularVelocity(UP);
    world.StepSeconds(5);
    for (auto _ : state) world.Step();
}

/// Colliders that all overlap, on one object or each on its own, come and go. The first two frames that they take part
/// in are timed, and neither reading them nor taking them apart is.
template <int COUNT, bool ON_ONE_OBJECT>
void Opens(benchmark::State& state) {
    World world;
    std::string objects;
    for (int i = 0; i < COUNT; ++i) {
        const std::string box = fmt::format(R"({{"$type": "BoxCollider", "size": [2, 2, 2], "center": [{}, 0, 0]}})",
                                            ON_ONE_OBJECT ? float(i) * 1e-3f : 0.0f);
        if (ON_ONE_OBJECT) {
            objects += (i ? ", " : "") + box;
        } else {
            objects += fmt::format(R"({}{{"position": [{}, 0, 0], "components": [{}]}})", i ? ", " : "",
                                   float(i) * 1e-3f, box);
        }
    }
    if (ON_ONE_OBJECT) objects = R"({"name": "boxes", "components": [)" + objects + "]}";
    const std::string parent = ON_ONE_OBJECT ? objects : R"({"name": "boxes", "children": [)" + objects + "]}";
    for (auto _ : state) {
        state.PauseTiming();
        Ref<SceneObject> boxes = world.Add(parent);
        state.ResumeTiming();
        world.Step(2);
        state.PauseTiming();
        Destroy(boxes);
        world.Step();
        state.ResumeTiming();
    }
}

/// A template of 10,000 colliders in one place, copied three times in three frames, or read three times with the scene.
/// Ten seconds after they have all been taken in are timed, with a ball spinning high above as in the frames above.
template <bool COPIED>
void AfterThreeHeaps(benchmark::State& state) {
    std::string boxes;
    for (int i = 0; i < 10'000; ++i) boxes += fmt::format(R"({}{{"$type": "BoxCollider"}})", i ? ", " : "");
    World world({.files = {{"Heap.json", R"({"name": "heap", "components": [)" + boxes + "]}"}}});
    const auto ball = AddAt(world, UP * 50.0f, R"({"$type": "SphereCollider"},
        {"$type": "Rigidbody", "useGravity": false, "angularDrag": 0})");
    ball->GetComponent<Rigidbody>()->SetAngularVelocity(UP);
    const Ref<SceneObject> heap = Assets::Load<SceneObject>("Heap");
    for (auto _ : state) {
        state.PauseTiming();
        const Ref<SceneObject> heaps = world.Add(COPIED ? R"({"name": "heaps"})" : R"({"name": "heaps", "children": [
            {"$template": "Heap"}, {"$template": "Heap"}, {"$template": "Heap"}]})");
        for (int i = 0; i < 3; ++i) {
            if (COPIED) Instantiate(heap, {.parent = heaps});
            world.Step();
        }
        // A frame has a physics step or not, as time falls, and the last copy is taken in by the next step.
        world.Step(3);
        state.ResumeTiming();
        world.Step(600);
        state.PauseTiming();
        Destroy(heaps);
        world.Step();
        state.ResumeTiming();
    }
}

/// Volumes on kinematic bodies of their own, each moving to and fro: all in one place, so that each overlaps every
/// other, or spread apart.
template <bool TOGETHER>
void MovingVolumes(benchmark::State& state) {
    constexpr int VOLUMES = 300;
    World world;
    std::vector<Transform*> volumes;
    for (int i = 0; i < VOLUMES; ++i) {
        const Vector3 place = TOGETHER ? Vector3() : Vector3(float(i % 20) * 3, 0, float(i / 20) * 3);
        volumes.push_back(&AddAt(world, place, R"({"$type": "BoxCollider", "isTrigger": true},
            {"$type": "Rigidbody", "isKinematic": true})")
                               ->GetTransform());
    }
    world.Step(2);
    for (int frame = 0; auto _ : state) {
        ++frame;
        for (int i = 0; i < VOLUMES; ++i) {
            const Vector3 place = TOGETHER ? Vector3() : Vector3(float(i % 20) * 3, 0, float(i / 20) * 3);
            volumes[i]->SetPosition(place + RIGHT * (0.5f * std::sin(float(frame + i) * 0.1f)));
        }
        world.Step();
    }
}

template <int SIDE>
void Bakes(benchmark::State& state) {
    World world;
    AddHills(world);
    AddBoxes(world, 200);
    for (int turn = 0; auto _ : state) {
        // A surface that has moved is baked afresh.
        const auto surface = AddAt(world, RIGHT * float(++turn % 2),
                                   fmt::format(R"({{"$type": "NavigationSurface", "size": [{0}, 40, {0}]}})", SIDE));
        benchmark::DoNotOptimize(Navigation::SamplePosition({}, 9));
        surface->SetActive(false);
    }
}

const Figure figures[] = {
    {"Physics: rays among 1,000 colliders / the library's own", Rays, BareRays, 1.5},
    {"Physics: allocations in those rays", RayAllocations, 0},
    {"Physics: a frame with 10,000 still colliders / with 10", FramesAmong<10'000>, FramesAmong<10>, 1.2},
    {"Physics: a frame with 20,000 colliders on one object / with 10,000", Opens<20'000, true>, Opens<10'000, true>,
     2.5},
    {"Physics: a frame with 20,000 overlapping still colliders / with 10,000", Opens<20'000, false>,
     Opens<10'000, false>, 2.5},
    {"Physics: ten seconds after three heaps of 10,000 colliders are copied in three frames / read with the scene",
     AfterThreeHeaps<true>, AfterThreeHeaps<false>, 2},
    // In one place they make 44,850 touches a step and are to take less than 10 ms a frame; spread apart, some 80 us.
    {"Physics: a frame with 300 moving volumes in one place / spread apart", MovingVolumes<true>, MovingVolumes<false>,
     125},
    {"Navigation: baking 300 m square / 150 m square", Bakes<300>, Bakes<150>, 5},
};

}  // namespace
}  // namespace Bench
