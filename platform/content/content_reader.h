#pragma once

#include <deque>
#include <map>
#include <set>
#include <tuple>

#include "platform/content/asset_store.h"
#include "platform/object/field_reader.h"
#include "platform/scene/scene.h"

namespace Platform {

/// Reads one authored file and everything it refers to, strictly, and logs every mistake. Game code goes through
/// `Assets` and `Scenes`.
///
/// Objects are made first and their fields are filled from a queue afterwards, so files may refer to each other in
/// rings, and no chain of them, however long, deepens the stack.
class ContentReader final : FieldReader {
public:
    ContentReader();
    ContentReader(const ContentReader&) = delete;
    ContentReader& operator=(const ContentReader&) = delete;
    ~ContentReader();

    /// The reader of the file being read now, of those inside one another; null when none is.
    static ContentReader* Reading();
    /// See `Assets::TellAuthor`.
    void Tolerate(std::string_view what);

    /// Whether it is in the JSON file of the asset at `path` now.
    bool IsIn(std::string_view path) const;

    /// Whether it was asked for a scene.
    bool readsAScene = false;

    /// An asset or a template, by "path" or "path@id". Null after a mistake, and for a file that is not there.
    Object* LoadAsset(std::string_view path, TypeTest wanted);
    /// A scene that is not open yet. Null after a mistake.
    std::shared_ptr<Scene> LoadScene(std::string_view name);
    /// Fills `asset` from a file that has no `$type`, if there is one. False after a mistake.
    bool LoadInto(Object& asset, std::string_view file);

    static constexpr std::string_view SCENES = "Scenes/";

    static std::string SceneFile(std::string_view name);
    /// Whether an asset's path is that of a scene's file, which no reference or template may name.
    static bool IsScenePath(std::string_view path);

private:
    using Scope = std::shared_ptr<IdScope>;

    /// A record to be read into an object; or a `$set`, whose target is yet to be found in `inner`.
    struct Job {
        Scope scope;
        std::string place;
        const Json* json;
        Object* target;
        Scope inner;
    };

    // Files, in content_reader.cpp.
    /// What `read` gives; or, when memory runs out on the way, nothing, with the mistake told as being in `file`.
    template <class Result>
    Result WithinMemory(std::string_view file, FunctionRef<Result()> read);
    const Json* Parse(const std::string& file);
    const AssetStore::Entry* Acquire(std::string_view path, const std::type_info& wanted);
    AssetStore::Entry ReadAssetFile(std::string_view path, const Json& json);
    void ReadFieldsOf(const Job& job);
    /// With `checkAnyway`, a file's own checks are told along with the mistakes in reading it.
    bool Finish(bool checkAnyway = false);

    /// Runs the `AfterReading` of each record in `field`, at the place in `json` that it was read from. `isObject` for
    /// the fields of an object, whose own keys mark the long form.
    void AfterReading(FieldRef field, const Json* json, bool isObject = false);
    Object* ReadReference(const Json& json, TypeTest wanted) override;
    Object* Follow(std::string_view reference, TypeTest wanted);
    void Mistake(std::string_view what) override;
    void UnknownField(std::string_view what) override { Mistake(what); }
    /// Something not made yet may cure it, so it is only a mistake on the second reading.
    void Refused(std::string_view why) override;

    /// Moves to a place in some file until the result leaves scope.
    [[nodiscard]] auto Enter(Scope newScope, std::string newPlace = {}) {
        return ScopeExit([this, oldScope = std::exchange(scope, std::move(newScope)),
                          oldPlace = std::exchange(place, std::move(newPlace))] {
            scope = oldScope;
            place = oldPlace;
        });
    }
    [[nodiscard]] auto EnterFile(std::string file) {
        return Enter(std::make_shared<IdScope>(IdScope{std::move(file)}));
    }

    // Objects and records, in content_reader_objects.cpp.
    void ReadObjects(const Json& list, FunctionRef<Ref<SceneObject>()> create);
    void ReadObject(const Json& json, SceneObject& object);
    bool IsInside(std::string_view file) const;
    Scope ExpandTemplate(const Json& path, SceneObject& object);
    void ReadComponents(const Json& list, SceneObject& object);
    void ApplyChanges(const Job& changes);
    std::shared_ptr<Object> MakeRecord(const Json& json, TypeTest wanted);
    Object* MakeInPlace(const Json& json, TypeTest wanted);
    SceneObject& MakeEmbeddedTemplate();
    void Embed(std::shared_ptr<Object> part);
    void Name(const Json& json, Object& object);
    bool MayMakeMore();
    void ReportTooDeep();

    AssetStore& store;
    const int firstEntry;
    TextMap<std::optional<Json>> documents;
    std::set<std::string> mistakes, tolerated;

    Scope scope;
    /// The object whose fields are being read.
    Object* host = nullptr;
    std::deque<Job> jobs, pendingChanges;
    std::set<const Object*> unfinished;
    /// The record whose fields are being read, if any, and those in which a mistake was found.
    const Object* beingRead = nullptr;
    std::set<const Object*> misread;
    bool isSecondReading = false;
    /// So that the second reading finds what the first one made.
    std::map<std::tuple<const IdScope*, const Json*, std::string_view>, Object*> madeInPlace;
    /// From each use of a template to where it is used. A stack would not do, since fields are read later.
    std::map<Scope, Scope> users;
    int objectDepth = 0, madeCount = 0;
    /// The files of a chain of templates that went too deep, the deepest first, until that is told.
    std::vector<std::string> deepChain;
};

}  // namespace Platform
