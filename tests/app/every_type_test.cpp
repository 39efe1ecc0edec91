/*
 * Makes an object of each registered type with its default values and checks that its record
 * survives being copied and read back. Assets stop there, while components are also attached to a
 * scene object, activated, stepped, run if they are logic, and destroyed. The types are listed in
 * a world of their own first, and each is then tried in a fresh one, so nothing left by one type
 * reaches the next.
 */
#include "core/runtime/actions.h"
#include "core/runtime/condition.h"
#include "platform/content/records.h"
#include "platform/object/asset.h"
#include "platform/scene/instantiate.h"
#include "tests/support/world.h"

namespace Testing {
namespace {

using namespace Tessera;

std::string RecordOf(Object& object) { return Records::ToJson(FieldRef::To(object)); }

void ExpectRecordSurvives(Object& original, Object& copy) {
    const std::string record = RecordOf(original);
    EXPECT_EQ(RecordOf(copy), record);
    // What a file names is checked once the file has been read; a record read back is no file.
    Records::FromJson(record, FieldRef::To(copy));
    EXPECT_EQ(RecordOf(copy), record);
}

void RunIfItIsLogic(Component& component, Ref<SceneObject> invoker) {
    if (const auto condition = Ref(component).As<ICondition>()) {
        Guarded(&component, [&] { condition->Check(invoker, {}); });
    } else if (const auto action = Ref(component).As<IAction>()) {
        // An action is run through a list added to its own object, not called directly.
        const Ref<IActionsList> list = component.Owner().AddComponent<IActionsList>();
        list->actions = {action};
        list->Execute(invoker);
    }
}

void Exercise(World& world, std::shared_ptr<Object> made) {
    const Ref<SceneObject> object = world.Add(R"({"name": "Original", "active": false})");
    // A scene object has its transform from the start, so for that type the object's own one is
    // tested and `made` is dropped.
    const Ref<Component> original =
        IS_A<Transform>.matches(*made) ? object->GetTransform() : object->Adopt(std::move(made));
    const Ref<Component> copy = Instantiate(original);
    ExpectRecordSurvives(*original, *copy);

    object->SetActive(true);
    copy->Owner().SetActive(true);
    world.Step(2);
    // Either component may have gone during the steps, so both references are tested before use.
    if (original) RunIfItIsLogic(*original, nullptr);
    if (copy) RunIfItIsLogic(*copy, copy->Owner());
    world.Step(4);

    // One goes in play, and the other with the engine.
    Destroy(object);
    world.Step(2);
}

std::vector<const TypeInfo*> RegisteredTypes() {
    const World world;
    std::vector<const TypeInfo*> types;
    for (const auto& [name, type] : Registry::Current().Types()) types.push_back(type);
    return types;
}

TEST(EveryType, SurvivesWithItsDefaults) {
    const std::vector<const TypeInfo*> types = RegisteredTypes();
    // With an empty registry the loop below would pass without testing anything.
    ASSERT_THAT(types, testing::Contains(&TypeOf<Actions>()));
    for (const TypeInfo* type : types) {
        SCOPED_TRACE(type->fullName);
        World world({.shipped = {"Tessera"}});
        std::shared_ptr<Object> made = type->Make();
        if (Asset* asset = dynamic_cast<Asset*>(made.get())) {
            EXPECT_NO_THROW(ExpectRecordSurvives(*asset, *asset->Copy()));
        } else {
            EXPECT_NO_THROW(Exercise(world, std::move(made)));
        }
        // With its references empty, it has every right to complain.
        world.Restart();
        world.TakeErrors();
    }
}

}  // namespace
}  // namespace Testing
