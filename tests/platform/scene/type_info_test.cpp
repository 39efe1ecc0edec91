#include "platform/object/methods.h"
#include "tests/platform/scene/probe.h"

namespace Testing {
namespace {

TEST(TypeInfo, AnswersForAClassAndKeepsNoObjectOfIt) {
    World world;
    EXPECT_TRUE(TypeOf<Probe>().isComponent);
    EXPECT_FALSE(TypeOf<SceneObject>().isComponent);

    const int live = Tracked::LiveCount();
    EXPECT_TRUE(HasMethod(TypeOf<Probe>(), "Note", 1));
    EXPECT_FALSE(HasMethod(TypeOf<Probe>(), "Note", 0));
    EXPECT_TRUE(HasMethod(TypeOf<Probe>(), "Note"));
    EXPECT_FALSE(HasMethod(TypeOf<Probe>(), "Fly"));
    const Value text(std::string("Hello")), flag(true), unknown;
    EXPECT_EQ(WhyArgumentsDoNotFit(TypeOf<Probe>(), "Note", {&text, 1}), "");
    EXPECT_EQ(WhyArgumentsDoNotFit(TypeOf<Probe>(), "Note", {&unknown, 1}), "");
    EXPECT_THAT(WhyArgumentsDoNotFit(TypeOf<Probe>(), "Note", {&flag, 1}), HasSubstr("but the value is"));
    // A method that it does not list has no arguments to misfit.
    EXPECT_EQ(WhyArgumentsDoNotFit(TypeOf<Probe>(), "Fly", {&flag, 1}), "");
    EXPECT_EQ(Tracked::LiveCount(), live);
    EXPECT_EQ(Probe::Diary(), "");
}

}  // namespace
}  // namespace Testing
