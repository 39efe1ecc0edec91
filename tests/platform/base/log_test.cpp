#include "platform/base/log.h"

#include "tests/support/world.h"

namespace Testing {
namespace {

TEST(Log, ALineThatALoopRepeatsIsToldOnceAFrame) {
    World world;
    for (int i = 0; i < 100; ++i) {
        Log::Error("The door is stuck", "Fort/Door");
        Log::Error("The door is stuck", "Fort/Gate");
        Log::Warning("The door is stuck", "Fort/Door");
    }
    Log::Error("The door is stuck again", "Fort/Door");
    EXPECT_THAT(world.TakeErrors(), ElementsAre("The door is stuck (at Fort/Door)", "The door is stuck (at Fort/Gate)",
                                                "The door is stuck again (at Fort/Door)"));
    EXPECT_THAT(world.TakeWarnings(), ElementsAre("The door is stuck"));
    world.Step();
    Log::Error("The door is stuck", "Fort/Door");
    EXPECT_THAT(world.TakeErrors(), ElementsAre("The door is stuck (at Fort/Door)"));
}

}  // namespace
}  // namespace Testing
