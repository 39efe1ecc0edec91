/*
 * Checks how the scheduler runs coroutines: in which frame each wait ends, what a parent or a
 * waiter learns, who is named as asking, and where starting is refused. A started routine runs at
 * once up to its first wait, and later steps of the world carry it on. StartOwn and StartAuthored
 * both start one on a host; the second is subject to the limits tested at the end. Results leave
 * the routines through pointers, so the variables behind those must outlive the runs.
 */
#include "platform/scene/game_time.h"
#include "platform/scene/scheduler.h"
#include "tests/platform/scene/probe.h"

namespace Testing {
namespace {

class Worker : public Component {
public:
    std::vector<int> written;

    // Counts once at the start and once more in each frame. It writes to a member as well, so it
    // touches the worker's own memory each time.
    Routine CountInto(int* total) {
        for (;; co_yield NextFrame{}) {
            written.push_back(1);
            *total = int(written.size());
        }
    }
    Routine StartItself() {
        // The start runs the new routine at once, so each call sits inside the one before and the
        // nesting never ends by itself.
        StartOwn(StartItself());
        co_return;
    }
    Routine YieldItself() { co_yield YieldItself(); }
    Routine EndAtOnce() { co_return; }
    Routine WaitLong() { co_yield WaitSeconds{10}; }

    /// What it asks for at each place, as a list's actions are.
    std::vector<Ref<Worker>> parts;
    // A place outside the list, such as -1, is answered by the worker itself.
    const Object& Asking(int place) const override {
        return place >= 0 && place < int(parts.size()) ? *parts[place] : *this;
    }
    /// Notes who asks at its first two places, one a frame.
    Routine NoteAskers(std::vector<std::string>* askers, Routine::Place place) {
        // The place is a parameter of the coroutine, so each run has its own, and changing the
        // index changes who is named.
        for (place.index = 0; place.index < 2; ++place.index) {
            askers->push_back(Scheduler::Current().WhoAsks()->Path());
            co_yield NextFrame{};
        }
    }
    Routine NoteAsker(std::vector<std::string>* askers) {
        askers->push_back(Scheduler::Current().WhoAsks()->Path());
        co_return;
    }
};

// The frame is written when the wait is over; a 0 left in it means the wait never ended.
template <class Wait>
Routine NoteFrameAfter(Wait wait, std::int64_t* frame) {
    co_yield wait;
    *frame = Time::Frame();
}

Routine FailAfterAFrame() {
    co_yield NextFrame{};
    throw NotFound("gone");
}

// Yielding a number waits until the next frame and leaves the number in the routine's result.
Routine Jump(int by) { co_yield by; }

Routine RunBoth(std::vector<RoutineResult>* results) {
    results->push_back(co_yield Jump(-2));
    // The failure reaches the parent as a result, not as an exception, so the parent runs on.
    results->push_back(co_yield FailAfterAFrame());
}

/// Notes the frame in which `child` came back, and what it yielded.
Routine NoteChild(Routine child, std::int64_t* frame, std::optional<int>* number) {
    *number = (co_yield std::move(child)).number;
    *frame = Time::Frame();
}

Ref<Worker> MakeWorker() { return SceneObject::Create("worker")->AddComponent<Worker>(); }

}  // namespace

TEST(Routine, EachWaitEndsInItsFrame) {
    World world;
    const auto host = MakeWorker();
    Time::SetScale(0.5f);
    std::int64_t frames[6] = {};
    host->StartOwn(NoteFrameAfter(NextFrame{}, &frames[0]));
    host->StartOwn(NoteFrameAfter(WaitSeconds{0}, &frames[1]));
    const RoutineHandle second = host->StartOwn(NoteFrameAfter(WaitSeconds{1}, &frames[2]));
    host->StartOwn(NoteFrameAfter(WaitRealSeconds{1}, &frames[3]));
    host->StartOwn(NoteFrameAfter(7, &frames[4]));
    host->StartOwn(NoteFrameAfter(second, &frames[5]));
    world.Step(130);
    // At half speed a game second takes 120 frames and a real one 60. Waiting for no time, or on a
    // number, lasts one frame, and the last routine is released in the very frame its handle's
    // routine ends.
    EXPECT_THAT(frames, ElementsAre(1, 1, 120, 60, 1, 120));
}

TEST(Routine, AParentLearnsHowItsChildEnded) {
    World world;
    std::vector<RoutineResult> results;
    MakeWorker()->StartOwn(RunBoth(&results));
    world.Step(2);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].number, -2);
    EXPECT_EQ(results[1].end, RoutineResult::End::Failed);
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("gone")));
}

TEST(Routine, ANumberWithoutACoroutineActsAsARoutineThatYieldsIt) {
    for (const bool bare : {false, true}) {
        SCOPED_TRACE(bare ? "bare" : "coroutine");
        World world;
        // Both forms must look the same from outside, down to being still in progress until the
        // next frame.
        const auto make = [bare] { return bare ? Routine::Yielding(4) : Jump(4); };
        const auto host = MakeWorker();
        std::int64_t frame = -1;
        std::optional<int> number;
        host->StartOwn(NoteChild(make(), &frame, &number));
        const RoutineHandle alone = host->StartOwn(make());
        EXPECT_TRUE(alone.IsRunning());
        world.Step();
        EXPECT_EQ(frame, 1);
        EXPECT_EQ(number, 4);
        EXPECT_FALSE(alone.IsRunning());
        EXPECT_EQ(alone.Result().number, 4);
    }
}

TEST(Routine, StopsWithItsObjectAndReleasesWhoeverWaits) {
    World world;
    const auto host = MakeWorker();
    int total = 0;
    std::int64_t released = 0;
    const RoutineHandle counting = host->StartOwn(host->CountInto(&total));
    MakeWorker()->StartOwn(NoteFrameAfter(counting, &released));
    // Disabling the component does not stop its routine: it counts 1 at the start and 2 more in
    // these frames. Deactivating the object does, and activating it again does not bring it back.
    host->SetEnabled(false);
    world.Step(2);
    host->Owner().SetActive(false);
    host->Owner().SetActive(true);
    world.Step(2);
    EXPECT_EQ(total, 3);
    // The waiter sits on another object and is let go in the first frame after the stop, frame 3.
    EXPECT_EQ(released, 3);
}

TEST(Routine, OutlivesItsDestroyedObjectOnAnotherHost) {
    World world;
    const auto worker = MakeWorker();
    int total = 0;
    MakeWorker()->StartOwn(worker->CountInto(&total));
    Destroy(worker->Owner());
    world.Step(50);
    EXPECT_FALSE(worker);
    // One count at the start and 50 in the frames. The routine still writes to the worker, whose
    // memory must last as long as the routine even though references to it are already empty.
    EXPECT_EQ(total, 51);
}

TEST(Routine, WhoAsksIsWhatItsObjectTellsForTheMarkOfTheRunBeingStepped) {
    World world;
    const auto host = MakeWorker();
    host->parts = {SceneObject::Create("first")->AddComponent<Worker>(),
                   SceneObject::Create("second")->AddComponent<Worker>()};
    std::vector<std::string> askers;
    host->StartAuthored(host->NoteAskers(&askers, {}));
    world.Step();
    // A second run keeps a mark of its own, and one that takes none is asked for by its object.
    host->StartAuthored(host->NoteAskers(&askers, {}));
    host->StartOwn(host->NoteAsker(&askers));
    world.Step(2);
    EXPECT_THAT(askers,
                ElementsAre("/first:Worker", "/second:Worker", "/first:Worker", "/worker:Worker", "/second:Worker"));
    EXPECT_EQ(Scheduler::Current().WhoAsks(), nullptr) << "between steps";
}

TEST(Routine, EndlessNestingIsAnError) {
    World world;
    const auto worker = MakeWorker();
    worker->StartOwn(worker->StartItself());
    worker->StartOwn(worker->YieldItself());
    // One error for starting within a start and one for yielding within a yield.
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("deep"), HasSubstr("deep")));
}

}  // namespace Testing

namespace Testing {
TEST(Routine, PastABoundAnAuthoredStartIsRefusedAsIfStoppedAndToldOnceAFrameButNeverTheEnginesOwn) {
    World world;
    const auto host = MakeWorker();
    const auto asker = SceneObject::Create("asker")->AddComponent<Worker>();
    // A refused start names the object whose routine it is.
    const auto startThenRefuse = [&](int starts, Routine (Worker::*routine)()) {
        for (int i = 0; i < starts; ++i) ASSERT_FALSE(host->StartAuthored((*host.*routine)()).WasRefused()) << i;
        const RoutineHandle refused = host->StartAuthored((*asker.*routine)());
        EXPECT_TRUE(refused.WasRefused());
        EXPECT_FALSE(refused.IsRunning());
        EXPECT_EQ(refused.Result().end, RoutineResult::End::Stopped);
        for (int i = 0; i < 1000; ++i) EXPECT_TRUE(host->StartAuthored((*host.*routine)()).WasRefused());
        for (int i = 0; i < 1000; ++i)
            EXPECT_FALSE(host->StartOwn((*host.*routine)()).WasRefused()) << "the engine's own";
    };

    // These end at once, so none stays running and the bound on starts in one frame is the one
    // reached.
    startThenRefuse(Scheduler::MOST_STARTED_A_FRAME, &Worker::EndAtOnce);
    EXPECT_THAT(world.TakeErrors(),
                ElementsAre("More than 100000 routines start in this frame; the rest do not (at /asker:Worker)"));
    world.Step();
    EXPECT_FALSE(host->StartAuthored(host->EndAtOnce()).WasRefused()) << "a new frame";

    // Sixty thousand of the engine's own begin a frame earlier. They count as running, so about
    // forty thousand authored ones fill the rest, well below the bound on starts in a frame.
    for (int i = 0; i < Scheduler::MOST_RUNNING * 3 / 5; ++i) host->StartOwn(host->WaitLong());
    world.Step();
    startThenRefuse(Scheduler::MOST_RUNNING - Scheduler::Current().RunningCount(), &Worker::WaitLong);
    EXPECT_THAT(world.TakeErrors(),
                ElementsAre("100000 routines are running; no more start until some end (at /asker:Worker)"));
    // The long waits last 10 seconds, so by now they have ended and made room.
    world.StepSeconds(10);
    EXPECT_EQ(Scheduler::Current().RunningCount(), 0);
    EXPECT_FALSE(host->StartAuthored(host->WaitLong()).WasRefused());
    EXPECT_THAT(world.TakeErrors(), IsEmpty());
}

}  // namespace Testing
