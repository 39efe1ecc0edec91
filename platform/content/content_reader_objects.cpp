/*
 * Builds scene objects, components and in-place assets from parsed JSON. ReadObject is the centre:
 * it expands an object's template onto it first, then lays the object's own keys over that, then
 * makes components and children by calls that lead back to itself. Components and other records
 * are only made and named here, and a job is queued for their fields; `$set` changes wait in
 * `pendingChanges` until ApplyChanges takes them. The current `scope` and `place` tell where ids
 * are stored and where mistakes are reported, and `users` links each use of a template to the
 * scope around it.
 */
#include <fmt/format.h>

#include "platform/base/text.h"
#include "platform/base/type_name.h"
#include "platform/content/content_reader.h"
#include "platform/content/project_settings.h"
#include "platform/object/registry.h"
#include "platform/scene/transform.h"

namespace Platform {
namespace {

// Unlike the fields of records, children and templates are read by recursion, so this bound is
// what keeps the stack from growing with the nesting in the files.
constexpr int DEEPEST_OBJECT = 64;
/// A few templates that each use the next one twice would otherwise fill the memory.
constexpr int MOST_OBJECTS = 300'000;

/// An object's own keys, starting from what it has.
struct ObjectKeys {
    explicit ObjectKeys(const SceneObject& object)
        : name(object.Name()),
          tag(object.Tag()),
          layer{object.GetLayer()},
          active(object.IsActiveSelf()),
          position(object.GetTransform().LocalPosition()),
          scale(object.GetTransform().LocalScale()),
          rotation(object.GetTransform().LocalRotation()) {}

    void Describe(Fields& fields) {
        fields("name", name);
        fields("tag", tag);
        fields("layer", layer);
        fields("active", active);
        fields("position", position);
        fields("rotation", rotation);
        fields("scale", scale);
    }

    // Writes back every key, given or not. A key that the JSON leaves out still has the value
    // copied from the object, so an object that gives only "name" keeps its template's position.
    void ApplyTo(SceneObject& object) const {
        object.SetName(name);
        object.SetTag(tag);
        object.SetLayer(layer.number);
        object.SetActive(active);
        object.GetTransform().SetLocalPosition(position);
        object.GetTransform().SetLocalRotation(rotation);
        object.GetTransform().SetLocalScale(scale);
    }

    std::string name, tag;
    Layer layer;
    bool active;
    Vector3 position, scale;
    Quaternion rotation;
};

std::string SuggestType(std::string_view name) {
    std::vector<std::string_view> names;
    for (const auto& [known, type] : Registry::Current().Types()) names.push_back(known);
    return SuggestSpelling(name, names);
}

}  // namespace

// The count goes on rising after the limit, so the equality holds for a single call and the
// mistake is told once, while later calls just return false.
bool ContentReader::MayMakeMore() {
    if (++madeCount == MOST_OBJECTS) Mistake(fmt::format("more than {} objects and components", MOST_OBJECTS));
    return madeCount < MOST_OBJECTS;
}

void ContentReader::ReadObjects(const Json& list, FunctionRef<Ref<SceneObject>()> create) {
    if (!Expect(list, Json::Kind::List, "a list of objects")) return;
    for (std::size_t i = 0; i < list.items.size() && MayMakeMore(); ++i) {
        const auto inside = At(i);
        ReadObject(list.items[i], *create());
    }
}

// May run more than once on the same object: for its template's file, for its own JSON, and again
// for a `$set` record. Each run changes only the keys it is given, while components and children
// are added to those already there.
void ContentReader::ReadObject(const Json& json, SceneObject& object) {
    if (!Expect(json, Json::Kind::Object, "an object")) return;
    // A template's root is read one level below the object that uses it, though both fill the same
    // object. So templates that merely extend one another use up depth too.
    if (objectDepth == DEEPEST_OBJECT) {
        // Inside a chain of templates, it is told once, where the chain begins.
        if (users.contains(scope)) return deepChain.push_back(scope->file);
        return Mistake(fmt::format("objects nest more than {} deep", DEEPEST_OBJECT));
    }
    ++objectDepth;
    const ScopeExit up([this] { --objectDepth; });
    const auto readKey = [&](std::string_view key, FunctionRef<void(const Json&)> read) {
        const auto inside = At(key);
        if (const Json* value = json.Find(key)) read(*value);
    };

    Scope inner;
    // This must come before `keys` is built, since ObjectKeys copies what the template has just
    // set.
    readKey("$template", [&](const Json& path) { inner = ExpandTemplate(path, object); });
    Name(json, object);
    // Ids inside a template live in its own scope. This links the id of the use to that scope,
    // beside the object itself, which Name has put in `ids`.
    if (const Json* id = json.Find("$id"); id && inner) scope->uses[id->Text()] = inner;
    // An empty place means the root of the file, so its template becomes the base of the whole
    // scope.
    if (place.empty()) scope->base = inner;

    ObjectKeys keys(object);
    ReadFields(json, FieldRef::To(keys), "An object", {"$id", "$template", "$set", "components", "children"});
    keys.ApplyTo(object);
    // Checked only where this JSON gives a tag, so a wrong tag in a template is not told again by
    // each object that uses it.
    readKey("tag", [&](const Json& tag) {
        if (!ProjectSettings::Current().AllowsTag(keys.tag)) Unexpected(tag, "a tag of the project");
    });
    readKey("components", [&](const Json& list) { ReadComponents(list, object); });
    readKey("children", [&](const Json& list) { ReadObjects(list, [&] { return SceneObject::Create("", object); }); });
    readKey("$set", [&](const Json& changes) {
        if (!json.Find("$template")) return Mistake("$set needs a $template to change");
        if (Expect(changes, Json::Kind::Object, "changes by id") && inner) {
            // The template's file has been read by now, so any changes it queued itself stand
            // ahead of these.
            pendingChanges.push_back({scope, place, &changes, &object, inner});
        }
    });
}

// Walks outwards from the current file through `users`. If A uses B and B uses A, then while B is
// read the walk goes from B to A, finds A's file and returns true. Without this test such a ring
// would be expanded until the depth limit stopped it.
bool ContentReader::IsInside(std::string_view file) const {
    for (Scope outer = scope; outer->file != file;) {
        const auto user = users.find(outer);
        if (user == users.end()) return false;
        outer = user->second;
    }
    return true;
}

ContentReader::Scope ContentReader::ExpandTemplate(const Json& path, SceneObject& object) {
    if (!Expect(path, Json::Kind::Text, "a template's path")) return {};
    const std::string file = path.Text() + ".json";
    if (IsScenePath(path.Text())) {
        Mistake(fmt::format("{} is a scene, and a scene cannot stand where a template is expected",
                            QuoteName(path.Text())));
        return {};
    }
    if (IsInside(file)) {
        Mistake(fmt::format("the template {} contains itself", QuoteName(path.Text())));
        return {};
    }
    const Json* json = Parse(file);
    // A file with a `$type` holds an asset, not an object, so it cannot serve as a template.
    if (!json || json->Find("$type")) {
        Mistake(fmt::format("no template {} can be read", QuoteName(path.Text())));
        return {};
    }

    const Scope user = scope;
    Scope inner;
    {
        const auto inside = EnterFile(file);
        // Linked before the file is read, because IsInside and the depth check in ReadObject both
        // look in `users` during that reading.
        users[scope] = user;
        // A default that the file's own "name" may replace: "Props/Barrel" gives "Barrel". Without
        // a slash, `rfind` gives `npos`, adding 1 wraps it to 0, and the whole path is the name.
        object.SetName(path.Text().substr(path.Text().rfind('/') + 1));
        ReadObject(*json, object);
        // Taken before `inside` ends, which puts the user's scope back.
        inner = scope;
    }
    // Each level adds its file as the recursion returns, so the deepest comes first. The file that
    // hit the limit is already at the back and is not added twice. The chain is told once the user
    // is itself no template in use.
    if (!deepChain.empty()) {
        if (deepChain.back() != file) deepChain.push_back(file);
        if (!users.contains(user)) ReportTooDeep();
    }
    return inner;
}

void ContentReader::ReportTooDeep() {
    // Emptied at once, so that the next chain starts afresh. The back is the outermost template
    // and the front the deepest.
    const std::vector<std::string> chain = std::exchange(deepChain, {});
    const std::string message = fmt::format("templates nest objects more than {} deep, from {} to {}", DEEPEST_OBJECT,
                                            QuoteName(chain.back()), QuoteName(chain.front()));
    // While the whole folder is checked, every file along a long chain would tell of it again.
    if (store.reported) {
        // Looked up before this chain is inserted, or it would find itself. When an earlier chain
        // went through the same outermost template, the message goes straight into `mistakes`
        // rather than through Mistake.
        const bool told = store.reported->contains("too deep: " + chain.back());
        for (const std::string& file : chain) store.reported->insert("too deep: " + file);
        store.reported->insert("too deep: " + scope->file);
        if (told) return void(mistakes.insert(message));
    }
    Mistake(message);
}

void ContentReader::ReadComponents(const Json& list, SceneObject& object) {
    if (!Expect(list, Json::Kind::List, "a list of components")) return;
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        const auto inside = At(i);
        // A component that cannot be made is left out and the rest are still read. The object
        // takes ownership here, while the queued job keeps a plain pointer.
        if (auto made = MakeRecord(list.items[i], IS_A<Component>)) object.Adopt(std::move(made));
    }
}

// Each key is looked up as an id inside the template first, then as a component of its root, so an
// id wins over a component type of the same name.
void ContentReader::ApplyChanges(const Job& changes) {
    // The changes were queued, so the scope and place they were written in have to be restored for
    // ids and mistakes to belong to the right file.
    const auto inside = Enter(changes.scope, changes.place);
    for (std::size_t i = 0; i < changes.json->Keys().size(); ++i) {
        const std::string& key = changes.json->Keys()[i];
        const Json& record = changes.json->items[i];
        const auto change = At(key);
        Ref<Object> target = changes.inner->Find(key);
        if (!target) target = static_cast<SceneObject*>(changes.target)->GetComponent(key);
        if (!target) {
            Mistake("the template has no such id, and its root no such component");
        } else if (const auto object = target.As<SceneObject>()) {
            ReadObject(record, *object);
        } else {
            jobs.push_back({scope, place, &record, target.Get()});
        }
    }
}

std::shared_ptr<Object> ContentReader::MakeRecord(const Json& json, TypeTest wanted) {
    const Json* name = json.Find("$type");
    // Without a `$type`, the wanted type itself is made, provided it is registered.
    const TypeInfo* type = name ? Registry::Current().Find(name->Text()) : Registry::Current().Find(*wanted.id);
    if (!name && !type) {
        Unexpected(json, fmt::format("a record whose $type is a kind of {}", ShortTypeName(*wanted.id)));
        return nullptr;
    }
    if (!MayMakeMore()) return nullptr;

    std::shared_ptr<Object> made = type ? type->Make() : nullptr;
    if (!made || !wanted.matches(*made)) {
        const auto inside = At("$type");
        Mistake(made ? fmt::format("{} is not a kind of {}", type->name, ShortTypeName(*wanted.id))
                     : fmt::format("there is no type {}{}", QuoteName(name->Text()), SuggestType(name->Text())));
        return nullptr;
    }
    Name(json, *made);
    jobs.push_back({scope, place, &json, made.get()});
    return made;
}

Object* ContentReader::MakeInPlace(const Json& json, TypeTest wanted) {
    // A record with a template, or one wanted as a scene object without a `$type`, is read as an
    // object. What is returned is whatever its root offers for the wanted type.
    if (json.Find("$template") || (*wanted.id == typeid(SceneObject) && !json.Find("$type"))) {
        if (!MayMakeMore()) return nullptr;
        SceneObject& root = MakeEmbeddedTemplate();
        ReadObject(json, root);
        Object* standIn = root.StandIn(wanted);
        if (!standIn) Mistake(fmt::format("the object has no {}", ShortTypeName(*wanted.id)));
        return standIn;
    }

    const std::shared_ptr<Object> made = MakeRecord(json, wanted);
    if (!made) return nullptr;
    // An asset is embedded in the host. A component has to sit on an object: the host's own if the
    // host is a component, else the root of a new embedded template.
    if (auto* asset = dynamic_cast<Asset*>(made.get())) {
        if (const Json* id = json.Find("$id")) asset->SetName(id->Text());
        Embed(made);
    } else {
        auto* sibling = dynamic_cast<Component*>(host);
        (sibling ? sibling->Owner() : MakeEmbeddedTemplate()).Adopt(made);
    }
    return made.get();
}

SceneObject& ContentReader::MakeEmbeddedTemplate() {
    const auto holder = Scene::Create(scope->file);
    Embed(holder);
    return *holder->CreateObject(host->Name());
}

// Needs a host that is either a component or an asset, since the cast in the second case is
// unchecked. A component passes the part on to its owner.
void ContentReader::Embed(std::shared_ptr<Object> part) {
    if (auto* component = dynamic_cast<Component*>(host)) return component->Owner().Embed(std::move(part));
    static_cast<Asset*>(host)->Embed(std::move(part));
}

// Ids are unique within one scope, and each use of a template has its own, so using a template
// twice does not clash. On a repeat, the first object keeps the id.
void ContentReader::Name(const Json& json, Object& object) {
    const Json* id = json.Find("$id");
    if (!id) return;
    const auto inside = At("$id");
    if (Expect(*id, Json::Kind::Text, "a text") && !scope->ids.emplace(id->Text(), object).second) {
        Mistake(fmt::format("the id {} is repeated", QuoteName(id->Text())));
    }
}

}  // namespace Platform
