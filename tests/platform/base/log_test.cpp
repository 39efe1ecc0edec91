/*
 * Checks how the log limits what one frame can tell: a repeated line once, warnings and errors up
 * to a shared bound, and a refusal of one kind once. The Take functions of World hand over the
 * lines told since the last take, and Step begins a new frame, in which the limits start afresh.
 */
#include "platform/base/log.h"

#include "tests/support/world.h"

namespace Testing {
namespace {

TEST(Log, ALineThatALoopRepeatsIsToldOnceAFrame) {
    World world;
    // These 300 calls leave three lines, because level, text and place together decide what is a
    // repeat.
    for (int i = 0; i < 100; ++i) {
        Log::Error("The door is stuck", "Fort/Door");
        Log::Error("The door is stuck", "Fort/Gate");
        Log::Warning("The door is stuck", "Fort/Door");
    }
    Log::Error("The door is stuck again", "Fort/Door");
    EXPECT_THAT(world.TakeErrors(), ElementsAre("The door is stuck (at Fort/Door)", "The door is stuck (at Fort/Gate)",
                                                "The door is stuck again (at Fort/Door)"));
    // Warnings are handed over without their place, unlike errors, which have it appended.
    EXPECT_THAT(world.TakeWarnings(), ElementsAre("The door is stuck"));
    world.Step();
    Log::Error("The door is stuck", "Fort/Door");
    EXPECT_THAT(world.TakeErrors(), ElementsAre("The door is stuck (at Fort/Door)"));
}

TEST(Log, AFrameTellsAFewDozenWarningsAndErrorsThenHowManyItLeftOut) {
    World world;
    const int errorsBefore = Log::ErrorCount();
    int made = 0;
    // A round makes three warnings or errors, 600 in all. The numbers in their texts keep them
    // from being dropped as repeats, so only the bound of the frame can leave them out.
    for (int i = 0; i < 200; ++i) {
        Log::Warning(fmt::format("There is no local variable \"Fuel{}\"", i), "Fort/Tank");
        Log::Error(fmt::format("The door {} is stuck", i), "Fort");
        // Text and place are passed as functions, so the log can skip building a line it won't
        // tell; `made` counts how often the text was built.
        Log::Write(
            LogLevel::Warning, [&] { return fmt::format("A hint {}", ++made); }, [] { return std::string("Fort"); });
        Log::Info(fmt::format("Opened door {}", i));
    }
    const std::vector<std::string> warnings = world.TakeWarnings(), errors = world.TakeErrors();
    EXPECT_EQ(int(warnings.size() + errors.size()), Log::MOST_TOLD_A_FRAME);
    EXPECT_THAT(warnings, testing::Contains("There is no local variable \"Fuel0\""));
    EXPECT_THAT(errors, testing::Contains("The door 0 is stuck (at Fort)"));
    // The three kinds of line take turns, so each gets a third of the bound.
    EXPECT_EQ(made, Log::MOST_TOLD_A_FRAME / 3) << "a line that is left out is never made";
    EXPECT_EQ(world.TakeInfos().size(), 200u) << "info lines are never left out";
    EXPECT_EQ(Log::ErrorCount() - errorsBefore, 200) << "an error left out still counts";

    world.Step();
    Log::Warning("Still here");
    // The count of what was left out is told once that frame is over, ahead of the new frame's own
    // lines.
    EXPECT_THAT(world.TakeWarnings(), ElementsAre(fmt::format("{} more warnings and errors of this frame are left out",
                                                              600 - Log::MOST_TOLD_A_FRAME),
                                                  "Still here"));
    EXPECT_EQ(Log::ErrorCount() - errorsBefore, 200) << "the line that says so is no error of its own";
    world.Step();
    EXPECT_THAT(world.TakeWarnings(), IsEmpty()) << "a frame that left out nothing says nothing";

    // A check tells every mistake.
    Log::TellEveryLine();
    for (int i = 0; i < 200; ++i) Log::Warning(fmt::format("Mistake {}", i));
    EXPECT_EQ(world.TakeWarnings().size(), 200u);
}

TEST(Log, ARefusalOfEachKindIsToldOnceAFrame) {
    World world;
    EXPECT_TRUE(Log::FirstRefusalThisFrame("A copy"));
    EXPECT_FALSE(Log::FirstRefusalThisFrame("A copy"));
    EXPECT_TRUE(Log::FirstRefusalThisFrame("A start"));
    // The call above already claimed "A start" for this frame, so Refuse throws AlreadyTold and
    // not an error with the text.
    EXPECT_THROW(Log::Refuse("A start", [] { return std::string("told"); }), AlreadyTold);
    world.Step();
    EXPECT_TRUE(Log::FirstRefusalThisFrame("A copy"));
    try {
        // In the new frame nothing has claimed "A start" yet, so this refusal carries its full
        // text.
        Log::Refuse("A start", [] { return std::string("The list is full"); });
    } catch (const AlreadyTold&) {
        ADD_FAILURE() << "the first refusal of a frame is told";
    } catch (const ContentError& error) {
        EXPECT_STREQ(error.what(), "The list is full");
    }
}

}  // namespace
}  // namespace Testing
