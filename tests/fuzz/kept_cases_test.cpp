#include "tests/fuzz/fuzz_target.h"

namespace Testing {
namespace {

class KeptFuzzCases : public testing::TestWithParam<std::string_view> {};

/// Most of these show their fault only under the sanitizers.
TEST_P(KeptFuzzCases, DoNoHarm) {
    const FuzzTarget& target = **std::ranges::find(FUZZ_TARGETS, GetParam(), &FuzzTarget::name);
    World world(FuzzProject());
    if (target.makeSeeds) target.makeSeeds(world);
    ASSERT_THAT(world.TakeErrors(), IsEmpty());
    for (const auto& [name, input] : KeptCases(target)) {
        std::fprintf(stderr, "%s\n", name.c_str());  // So that a crash can be told from the log.
        EXPECT_NO_THROW(target.Try(world, input)) << name;
    }
    world.Restart();
    world.TakeErrors();
}

std::vector<std::string_view> TargetNames() {
    std::vector<std::string_view> names;
    for (const FuzzTarget* target : FUZZ_TARGETS) names.push_back(target->name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(, KeptFuzzCases, testing::ValuesIn(TargetNames()));

}  // namespace
}  // namespace Testing
