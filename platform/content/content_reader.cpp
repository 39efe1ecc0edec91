/*
 * Reads an asset, a template or a scene, together with what it refers to, and reports success only
 * if no mistake was found on the way. Records wait as jobs: `Finish` reads their fields, reads
 * again those with references that could not be met, runs the checks and then keeps or drops the
 * store's new entries. The loading methods do this inside `WithinMemory`, which undoes a reading
 * that ran out of memory. Readers can nest, and the stack `readers` lets the `Assets` functions
 * ask what is being read.
 */
#include "platform/content/content_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "platform/base/engine_local.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/base/type_name.h"
#include "platform/content/assets.h"
#include "platform/object/registry.h"
#include "platform/scene/component.h"

namespace Platform {
namespace {

// A reader neither stores nor logs distinct mistakes beyond this many; it has failed by then
// anyway.
constexpr std::size_t MOST_MISTAKES = 200;

std::string LastPart(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

std::string_view WithoutId(std::string_view reference) { return reference.substr(0, reference.find('@')); }

/// Readers inside one another, the innermost last.
EngineLocal<std::vector<ContentReader*>> readers;

}  // namespace

// The count of entries marks where this reader's own begin. Readers started inside it add theirs
// after that mark, so when this one fails it drops theirs as well.
ContentReader::ContentReader()
    : store(AssetStore::Current()), firstEntry(store.entries.Count()), scope(std::make_shared<IdScope>()) {
    readers->push_back(this);
}

ContentReader::~ContentReader() {
    if (std::vector<ContentReader*>* stack = readers.IfMade()) std::erase(*stack, this);
}

bool ContentReader::IsIn(std::string_view path) const {
    const std::string_view file = scope->file;
    return file.size() == path.size() + 5 && file.starts_with(path) && file.ends_with(".json");
}

ContentReader* ContentReader::Reading() {
    const std::vector<ContentReader*>* stack = readers.IfMade();
    return stack && !stack->empty() ? stack->back() : nullptr;
}

void ContentReader::Tolerate(std::string_view what) {
    std::string message;
    for (const std::string& part : {Abridged(scope->file), place}) message += part.empty() ? "" : part + ": ";
    message += what;
    // A record is read again when something that it refers to was not there yet.
    if (!tolerated.insert(message).second) return;
    if (!store.reported) return Log::Warning(message);
    if (store.reported->insert(message).second) Log::Error(message);
}

bool Assets::IsReadingAScene() {
    const std::vector<ContentReader*>* stack = readers.IfMade();
    // The outermost reader decides, so an asset that an inner reader loads for a scene counts too.
    return stack && !stack->empty() && stack->front()->readsAScene;
}

bool Assets::IsLoaded(std::string_view path) { return AssetStore::Current().entries.Find(path) != nullptr; }

bool Assets::IsBeingRead(std::string_view path) {
    const std::vector<ContentReader*>* stack = readers.IfMade();
    return stack && std::ranges::any_of(*stack, [&](const ContentReader* reader) { return reader->IsIn(path); });
}

void Assets::TellAuthor(std::string_view what) {
    if (ContentReader* reader = ContentReader::Reading()) reader->Tolerate(what);
}

std::string ContentReader::SceneFile(std::string_view name) {
    std::string file = fmt::format("{}{}.json", SCENES, name);
    // Else "../project" would open the project file as a scene. One that leads out of the content folder altogether is
    // told so when its file is looked for.
    const std::filesystem::path normal = std::filesystem::path(file).lexically_normal();
    if (*normal.begin() != ".." && !IsScenePath(normal.generic_string())) {
        throw ContentError(fmt::format("{} names no scene: a scene is named within the {} folder", QuoteName(name),
                                       SCENES.substr(0, SCENES.size() - 1)));
    }
    return file;
}

bool ContentReader::IsScenePath(std::string_view path) { return path.starts_with(SCENES); }

// Runs `read` and turns a lack of memory into a mistake and an empty result, null or false.
// Entries added since the reader began are dropped, as they may be half read.
template <class Result>
Result ContentReader::WithinMemory(std::string_view file, FunctionRef<Result()> read) {
    try {
        return read();
    } catch (const std::bad_alloc&) {
        // What was made goes first, so that there is room to tell of it.
        jobs.clear();
        pendingChanges.clear();
        // Jobs point into these parsed documents, so the jobs had to go first.
        documents.clear();
        store.Drop(firstEntry);
        const auto inside = EnterFile(std::string(file));
        Mistake("there is not enough memory to read it");
        return Result();
    }
}

Object* ContentReader::LoadAsset(std::string_view path, TypeTest wanted) {
    // Read as a template, a healthy scene would seem to be full of mistakes: this tells what is wrong instead.
    if (IsScenePath(WithoutId(path))) return Follow(path, wanted);
    // Works in two steps: the file is read and finished without regard to the id, and then the
    // whole reference is followed. By then `Finish` has kept the entry, so a wrong id or class is
    // logged and gives null but leaves the asset loaded.
    return WithinMemory<Object*>(WithoutId(path), [&]() -> Object* {
        const bool found = Acquire(WithoutId(path), *wanted.id);
        // A missing file is no mistake, so it ends here without a message.
        if (!Finish() || !found) return nullptr;
        isSecondReading = true;
        return Follow(path, wanted);
    });
}

std::shared_ptr<Scene> ContentReader::LoadScene(std::string_view name) {
    readsAScene = true;
    const std::string file = fmt::format("{}{}.json", SCENES, name);
    return WithinMemory<std::shared_ptr<Scene>>(file, [&]() -> std::shared_ptr<Scene> {
        const auto scene = Scene::Create(std::string(name));
        const auto inside = EnterFile(file);
        const Json* json = nullptr;
        try {
            json = Parse(SceneFile(name));
        } catch (const ContentError& error) {
            Mistake(error.what());
        }
        // `Parse` gives null both for a missing file and for a broken one; the broken one has been
        // told of already.
        if (!json && mistakes.empty()) Mistake("there is no such scene");
        if (json && Expect(*json, Json::Kind::Object, "{\"objects\": [...]}")) {
            ReadFields(*json, FieldRef::To<Object>(*scene), "Scene", {"objects"});
            if (const Json* objects = json->Find("objects")) {
                const auto list = At("objects");
                ReadObjects(*objects, [&] { return scene->CreateObject(""); });
            }
        }
        return Finish() ? scene : nullptr;
    });
}

// Fills an object that the caller already has. With no such file no job is queued, so the object
// stays as it was and the result is true. After a mistake some fields may already be written.
bool ContentReader::LoadInto(Object& asset, std::string_view file) {
    return WithinMemory<bool>(file, [&] {
        const auto inside = EnterFile(std::string(file));
        if (const Json* json = Parse(scope->file)) jobs.push_back({scope, place, json, &asset});
        // One settings object refers to nothing that a mistake could leave unmade, so that all its problems show at
        // once.
        return Finish(true);
    });
}

// Reads a file once per reader. A missing or broken one leaves an empty entry, so asking again
// gives null with no second message. The pointer leads into `documents` and holds until they are
// cleared.
const Json* ContentReader::Parse(const std::string& file) {
    const auto [document, isNew] = documents.try_emplace(file);
    try {
        if (const auto text = isNew ? store.ReadFile(file) : std::nullopt) document->second = Json::Parse(*text);
    } catch (const FormatError& error) {
        const auto inside = EnterFile(file);
        Mistake(error.what());
    } catch (const ContentError& error) {
        Mistake(error.what());
    } catch (const std::bad_alloc&) {
        const auto inside = EnterFile(file);
        Mistake("there is not enough memory to read it");
    }
    return document->second ? &*document->second : nullptr;
}

const AssetStore::Entry* ContentReader::Acquire(std::string_view path, const std::type_info& wanted) {
    const Registry::FileType* fileType = Registry::Current().FindFileType(path, wanted);
    // One file may be decoded into more than one class, so the type made is part of the key and
    // each class gets an entry of its own.
    const std::string key = fileType ? fmt::format("{}@{}", path, fileType->made->name()) : std::string(path);
    if (const AssetStore::Entry* known = store.entries.Find(key)) return known;

    AssetStore::Entry entry;
    if (!fileType) {
        if (const Json* json = Parse(key + ".json")) {
            entry = ReadAssetFile(path, *json);
        } else if (const auto* make = Registry::Current().builtIns.Find(path)) {
            const std::shared_ptr<Asset> asset = (*make)();
            asset->SetName(LastPart(path));
            entry = {asset, *asset, key};
        }
    } else {
        try {
            if (auto bytes = store.ReadFile(path)) {
                const std::shared_ptr<Asset> asset = fileType->decode(path, std::move(*bytes));
                asset->SetName(LastPart(path.substr(0, path.rfind('.'))));
                entry = {asset, *asset, std::string(path)};
            }
        } catch (const Error& error) {
            const auto inside = EnterFile(std::string(path));
            Mistake(error.what());
        } catch (const std::bad_alloc&) {
            const auto inside = EnterFile(std::string(path));
            Mistake("there is not enough memory to read it");
        }
    }
    // An entry without a root is not stored. Fields that wait as jobs are read after this, so an
    // asset that refers back to this one finds it in the store.
    return entry.root ? &store.entries.Add(key, std::move(entry)) : nullptr;
}

// A "$type" makes the file an asset; without one it is read as a template's root object. A class
// that does not fit the path is a mistake but still gives an entry, which `Finish` then drops.
AssetStore::Entry ContentReader::ReadAssetFile(std::string_view path, const Json& json) {
    const auto inside = EnterFile(fmt::format("{}.json", path));
    const TypeInfo* const* required = Registry::Current().classAt.Find(path);
    if (json.Find("$type")) {
        const auto asset = std::static_pointer_cast<Asset>(MakeRecord(json, IS_A<Asset>));
        if (asset) asset->SetName(LastPart(path));
        if (asset && required && !(*required)->test.matches(*asset)) {
            Mistake(fmt::format("this file has to hold a {}, not a {}", (*required)->name, asset->Type().name));
        }
        return {asset, asset.get(), std::string(path), scope};
    }
    // What is not an object at all is told so when it is read as one.
    if (required && json.Is(Json::Kind::Object)) {
        Mistake(fmt::format("this file has to hold a {}, not an object", (*required)->name));
    }
    // The template's objects live in a scene of their own, which the entry owns.
    const auto holder = Scene::Create(std::string(path));
    const Ref<SceneObject> root = holder->CreateObject(LastPart(path));
    ReadObject(json, *root);
    return {holder, root, std::string(path), scope};
}

void ContentReader::ReadFieldsOf(const Job& job) {
    // A job runs some time after it was queued, so the scope and place of its record are put back,
    // for finding ids and for messages.
    const auto inside = Enter(job.scope, job.place);
    host = job.target;
    // `Mistake` blames the record in `beingRead`. The former value comes back at the end, so that
    // later mistakes are not put down to this one.
    const auto reading = ScopeExit([this, before = std::exchange(beingRead, job.target)] { beingRead = before; });
    auto* component = dynamic_cast<Component*>(host);
    if (!component) return ReadFields(*job.json, FieldRef::To(*host), host->Type().name, {"$type", "$id"});

    ReadFields(*job.json, FieldRef::To(*host), host->Type().name, {"$type", "$id", "enabled"});
    if (const Json* enabled = job.json->Find("enabled")) {
        const auto key = At("enabled");
        if (Expect(*enabled, Json::Kind::Bool, "true or false")) component->SetEnabled(enabled->flag);
    }
}

bool ContentReader::Finish(bool checkAnyway) {
    // Goes by index, since reading a job can queue more. Changes wait until no job is left, and
    // jobs that a change adds are read before the next change.
    for (std::size_t next = 0; next < jobs.size() || !pendingChanges.empty();) {
        if (next < jobs.size()) {
            ReadFieldsOf(jobs[next++]);
        } else {
            ApplyChanges(pendingChanges.front());
            pendingChanges.pop_front();
        }
    }

    // The queued jobs have been read by now, so a reference that still fails is a mistake. The
    // jobs of an unfinished object are read again in their first order, so that a later one still
    // overwrites an earlier one.
    isSecondReading = true;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        if (unfinished.contains(jobs[i].target)) ReadFieldsOf(jobs[i]);
    }

    std::set<const Object*> told;
    std::vector<const Job*> checked;
    // A run refuses a file with a mistake as it stands. A check goes on, as a compiler does, to tell in one pass what
    // the records that were read well would tell, leaving out those whose own reading went wrong.
    const bool allRead = mistakes.empty() || checkAnyway;
    for (const Job& job : jobs) {
        if (!allRead && (!store.reported || misread.contains(job.target))) continue;
        // An object can have several jobs, as when a template's use changes it, but `AfterLoad`
        // runs once for it.
        if (!told.insert(job.target).second) continue;
        checked.push_back(&job);
        const auto inside = Enter(job.scope, job.place);
        try {
            job.target->AfterLoad();
        } catch (const Error& error) {
            Mistake(error.what());
        }
    }
    // What a template's use changes in one of its objects is written last, and is told of where it is written.
    std::map<const Object*, const Job*> lastWritten;
    for (const Job& job : jobs) lastWritten[job.target] = &job;
    // Only now is every object that a record may name there, with its fields.
    for (const Job* first : checked) {
        const Job* job = lastWritten[first->target];
        const auto inside = Enter(job->scope, job->place);
        try {
            job->target->AfterReading();
        } catch (const Error& error) {
            Mistake(error.what());
        }
        try {
            AfterReading(FieldRef::To(*job->target), job->json, true);
        } catch (const Error& error) {
            Mistake(error.what());
        }
    }

    // Tested after the checks, so a mistake that only they found drops the entries too.
    mistakes.empty() ? store.Keep(firstEntry) : store.Drop(firstEntry);
    return mistakes.empty();
}

// Walks the fields and their JSON side by side. The JSON serves to recognise short forms, so that
// places are named as the author wrote them; it is null where a field was not written.
void ContentReader::AfterReading(FieldRef field, const Json* json, bool isObject) {
    const FieldType& type = *field.type;
    switch (type.kind) {
        case FieldKind::Record: {
            if (type.afterReading) {
                // Told where the record is, and the records after it are checked all the same.
                try {
                    type.afterReading(field.address);
                } catch (const Error& error) {
                    Mistake(error.what());
                }
                return;
            }
            // As it was read: a bare value stands for the record's one short field, at the value's own place.
            const bool isShort = json && !IsLongForm(*json, isObject);
            return ForEachField(field, [&](const Field& inner) {
                if (isShort && inner.isShortForm) return AfterReading(inner.ref, json);
                const auto key = At(inner.name);
                AfterReading(inner.ref, json && !isShort ? json->Find(inner.name) : nullptr);
            });
        }
        case FieldKind::List:
        case FieldKind::Map:
        case FieldKind::Optional: {
            // The test below relies on the order of `FieldKind`: kinds before `List` are taken to
            // hold no record, so one that can hold records must not be put there.
            const FieldType& element = type.element();
            // A list of numbers, such as a mesh's, holds no record.
            if (element.kind < FieldKind::List || element.kind == FieldKind::Unstored) return;
            for (std::size_t i = 0, count = type.count(field.address); i < count; ++i) {
                const FieldRef inner{type.at(field.address, i), &element};
                // An optional adds no step to the place: its value is written where the optional
                // itself stands.
                if (type.kind == FieldKind::Optional) {
                    AfterReading(inner, json);
                    continue;
                }
                if (type.kind == FieldKind::Map) {
                    const std::string_view name = type.keyAt(field.address, i);
                    const auto key = At(name);
                    AfterReading(inner, json ? json->Find(name) : nullptr);
                    continue;
                }
                const auto key = At(i);
                AfterReading(inner,
                             json && json->Is(Json::Kind::List) && i < json->items.size() ? &json->items[i] : nullptr);
            }
            return;
        }
        default: return;
    }
}

Object* ContentReader::ReadReference(const Json& json, TypeTest wanted) {
    if (json.Is(Json::Kind::Text)) return Follow(json.Text(), wanted);
    // A second reading comes here again with the same JSON and must get the same object, not a
    // twin. The scope is part of the key because one parsed document may be read for several uses
    // of a template, each with its own objects.
    const auto [made, isNew] = madeInPlace.try_emplace({scope.get(), &json, wanted.id->name()});
    if (isNew) made->second = MakeInPlace(json, wanted);
    return made->second;
}

// Takes three forms: "Props/Truck" is a file's root, "Props/Truck@door" an object inside it, and
// "@door" an object of the file being read. Null comes back when nothing fits.
Object* ContentReader::Follow(std::string_view reference, TypeTest wanted) {
    const std::string_view path = WithoutId(reference);
    Ref<Object> target;
    const IdScope* ids = scope.get();
    if (!reference.starts_with('@') && IsScenePath(path)) {
        Mistake(fmt::format("{} is a scene, and a scene cannot stand where a {} is expected", QuoteName(path),
                            ShortTypeName(*wanted.id)));
        return nullptr;
    }
    if (!reference.starts_with('@')) {
        const bool wasSound = mistakes.empty();
        const AssetStore::Entry* entry = Acquire(path, *wanted.id);
        if (!entry) {
            // A missing file tells nothing by itself, so it is told of here. This stays silent
            // only if `Acquire` has just told the reader's first mistake.
            if (wasSound == mistakes.empty()) Mistake(fmt::format("no asset {} can be read", QuoteName(path)));
            return nullptr;
        }
        target = entry->root;
        ids = entry->scope.get();
    }
    // In "Props/Truck@door" the path has 11 characters and the id starts at 12; in "@door" the
    // path is empty and the id starts at 1. Built-in and decoded assets have no scope, so an id
    // finds nothing in them.
    if (path != reference) target = ids ? ids->Find(reference.substr(path.size() + 1)) : nullptr;

    Object* standIn = target ? target->StandIn(wanted) : nullptr;
    if (!target) {
        Refused(fmt::format("nothing has the id in {}", QuoteName(reference)));
    } else if (!standIn) {
        Refused(fmt::format("expected a {}, found the {} {}", ShortTypeName(*wanted.id), target->Type().name,
                            QuoteName(reference)));
    }
    return standIn;
}

// The first reading tells nothing, as the object may not have been made yet. It marks the host,
// which `Finish` then reads again.
void ContentReader::Refused(std::string_view why) {
    if (isSecondReading) return Mistake(why);
    unfinished.insert(host);
}

void ContentReader::Mistake(std::string_view what) {
    std::string message;
    // A file that is asked for by a name from the content may have a name of any length.
    for (const std::string& part : {Abridged(scope->file), place}) message += part.empty() ? "" : part + ": ";
    message += what;
    // Marked ahead of the limit below, so that a record counts as misread even if its message is
    // dropped.
    if (beingRead) misread.insert(beingRead);
    if (mistakes.size() == MOST_MISTAKES || !mistakes.insert(message).second) return;
    if (!store.reported || store.reported->insert(message).second) Log::Error(message);
}

}  // namespace Platform
