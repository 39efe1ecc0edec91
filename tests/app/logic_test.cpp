/*
 * Runs the program headless on an authored scene and judges by its log how a trigger's action
 * lists and a set of conditions are timed. The first list is held up by the choice's half second
 * while the second goes ahead, so "knocked" comes first and "through" waits for "opened". The wait
 * of 5 outlasts the 60 frames, so "too late" must not appear.
 */
#include "tests/core/logic.h"

#include "tests/support/program.h"

namespace Testing {
namespace {

TEST(Program, RunsAuthoredLogic) {
    const TemporaryFolder content, data;
    content.Write("project.json", "{}");
    content.Write("Scenes/Yard.json", fmt::format(R"({{"objects": [{{"name": "Gate", "components": [
        {{"$type": "Conditions", "$id": "choice", "clauses": [{{"conditionsList": [], "actions": [{}]}}]}},
        {{"$type": "Trigger", "items": [{{"actions": [{}]}}, {{"actions": [{}]}}]}}]}}]}})",
                                                  Joined(Wait(0.5f), Say("opened")),
                                                  Joined(R"({"$type": "ActionConditions", "conditions": "@choice"})",
                                                         Say("through"), Wait(5), Say("too late")),
                                                  Say("knocked")));
    const Outcome run = RunGunship(
        {"--headless", "--content", content.Path(), "--data", data.Path(), "--scene", "Yard", "--frames", "60"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output,
              "[info] knocked (at Yard/Gate)\n[info] opened (at Yard/Gate)\n[info] through (at Yard/Gate)\n");
}

}  // namespace
}  // namespace Testing
