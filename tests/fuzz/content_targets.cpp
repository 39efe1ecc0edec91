#include <fmt/format.h>

#include "core/runtime/action.h"
#include "core/runtime/condition.h"
#include "platform/content/assets.h"
#include "platform/content/records.h"
#include "platform/content/scenes.h"
#include "platform/scene/component.h"
#include "platform/scene/instantiate.h"
#include "tests/fuzz/fuzz_target.h"

namespace Testing {
namespace {

/// Enough for creation, the first frame and a physics step.
constexpr int FRAMES_TO_LIVE = 3;
/// Longer files add time, but no paths through the readers.
constexpr std::size_t LONGEST_MEDIA_SEED = 4096;

/// Any authored JSON file: a scene if it says "objects", else a template or an asset. What is accepted is also run.
void FeedScene(World& world, std::string_view input) {
    const bool isScene = input.find("\"objects\"") != input.npos;
    world.Restart([&] { world.content.Write(isScene ? "Scenes/Input.json" : "Input.json", input); });
    world.TakeErrors();
    if (isScene) {
        const SceneLoad load = Scenes::Load("Input", LoadSceneMode::Single, Work::Own);
        world.Step(FRAMES_TO_LIVE);
        Require(!load.Failed() || !world.TakeErrors().empty(), "A scene is never refused in silence");
        return;
    }
    const Ref<Object> loaded = Assets::Load<Object>("Input");
    Require(bool(loaded) == world.TakeErrors().empty(), "An asset is either read or reported");
    if (auto* object = dynamic_cast<SceneObject*>(loaded.Get())) {
        Instantiate(Ref<SceneObject>(object));
        world.Step(FRAMES_TO_LIVE);
    }
}

/// An asset's own file, or a template that puts a component to work. Its id is the one that mutations refer to.
std::string FileThatUses(const Object& object, std::string record) {
    if (!IS_A<Component>.matches(object)) return record;
    constexpr std::string_view TRIGGER = R"({{"$type":"Rigidbody"}},{{"$type":"Trigger","items":[{{{}}}]}})";
    if (IS_A<Tessera::IAction>.matches(object)) {
        record = fmt::format(TRIGGER, R"("actions":[)" + record + "]");
    } else if (IS_A<Tessera::ICondition>.matches(object)) {
        record = fmt::format(TRIGGER,
                             R"("option":"Conditions","conditions":{"clauses":[{"conditionsList":[)" + record + "]}]}");
    }
    return fmt::format(R"({{"$id":"a","components":[{}]}})", record);
}

/// The shipped files, and for each registered class a file that spells out all of its fields.
FuzzTarget::Seeds SceneSeeds(World& world) {
    FuzzTarget::Seeds seeds;
    for (const auto& [path, text] : FilesUnder(world.content.Path())) {
        if (path.ends_with(".json")) seeds.push_back(text);
    }
    for (const auto& [name, type] : Registry::Current().Types()) {
        if (name != type->name) continue;
        const std::shared_ptr<Object> object = type->Make();
        const std::string fields = Records::ToJson(FieldRef::To(*object)).substr(1);
        const std::string record = fmt::format(R"({{"$type":"{}"{}{})", name, fields == "}" ? "" : ",", fields);
        seeds.push_back(FileThatUses(*object, record));
    }
    return seeds;
}

/// A sound, picture, mesh or video: its extension, a line break, and its bytes.
void FeedMedia(World& world, std::string_view input) {
    const std::string_view extension = input.substr(0, input.find('\n'));
    const Registry::FileType* type = Registry::Current().FindFileType(extension, typeid(Object));
    if (!type || extension == input) return;
    type->decode("Input" + type->extension, std::string(input.substr(extension.size() + 1)));
    Require(world.TakeErrors().empty(), "A damaged file is refused, not half read");
}

FuzzTarget::Seeds MediaSeeds(World& world) {
    FuzzTarget::Seeds seeds;
    for (const auto& [path, bytes] : FilesUnder(world.content.Path())) {
        if (const Registry::FileType* type = Registry::Current().FindFileType(path, typeid(Object))) {
            seeds.push_back(type->extension + "\n" + bytes.substr(0, LONGEST_MEDIA_SEED));
        }
    }
    return seeds;
}

}  // namespace

const FuzzTarget SCENE_TARGET{"scene", FeedScene, SceneSeeds, /*takesJson=*/true};
const FuzzTarget MEDIA_TARGET{"media", FeedMedia, MediaSeeds};

}  // namespace Testing
