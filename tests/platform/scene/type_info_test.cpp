/*
 * Checks that a class can be asked about its kind, its methods and the arguments they take while
 * no object of it comes into being. One test asks about Probe and compares the count of live
 * tracked objects before and after; the other registers a component whose constructor fails the
 * test.
 */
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
    // An empty value fits the text parameter, whereas a bool does not.
    EXPECT_EQ(WhyArgumentsDoNotFit(TypeOf<Probe>(), "Note", {&unknown, 1}), "");
    EXPECT_THAT(WhyArgumentsDoNotFit(TypeOf<Probe>(), "Note", {&flag, 1}), HasSubstr("but the value is"));
    // A method that it does not list has no arguments to misfit.
    EXPECT_EQ(WhyArgumentsDoNotFit(TypeOf<Probe>(), "Fly", {&flag, 1}), "");
    EXPECT_EQ(Tracked::LiveCount(), live);
    EXPECT_EQ(Probe::Diary(), "");
}

// A class whose objects must never be made: it is only asked about.
class Unmade : public Component {
public:
    Unmade() { ADD_FAILURE() << "an object was made to answer for its class"; }

    static void DescribeMethods(Methods& methods) {
        Component::DescribeMethods(methods);
        // The lambda takes the object itself first, which is not counted, so the two entries under
        // one name have 1 and 2 parameters.
        methods("Aim", [](Unmade&, float) {});
        methods("Aim", &Unmade::AimAt);
    }

    void AimAt(Ref<SceneObject>, float) {}
};

TEST(TypeInfo, ListsTheMethodsOfAClassAndItsBaseWithoutMakingOne) {
    World world;
    world.Register<Unmade>();
    std::vector<std::pair<std::string, std::size_t>> listed;
    for (const Method& method : TypeOf<Unmade>().methods) listed.emplace_back(method.name, method.parameterCount);
    EXPECT_THAT(listed, ElementsAre(testing::Pair("SetEnabled", 1), testing::Pair("Aim", 1), testing::Pair("Aim", 2)));
    const Value number(2.5f), text(std::string("far"));
    // With one value given, the float overload of Aim is the one that decides: a number passes and
    // a text is refused.
    EXPECT_EQ(WhyArgumentsDoNotFit(TypeOf<Unmade>(), "Aim", {&number, 1}), "");
    EXPECT_THAT(WhyArgumentsDoNotFit(TypeOf<Unmade>(), "Aim", {&text, 1}), HasSubstr("is not a number"));
}

}  // namespace
}  // namespace Testing
