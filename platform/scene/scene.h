#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/scene_object.h"

namespace Platform {

/// Owns trees of objects. Those of an open scene are live; a scene that is never opened holds templates.
/// Game code loads and unloads through `Scenes`.
class Scene final : public Object {
public:
    /// A new scene, empty and not open.
    static std::shared_ptr<Scene> Create(std::string name);

    /// Where new objects go. While no scene is open, asking opens an unnamed one.
    static Scene& Active();
    /// Holds the objects that are kept across loads.
    static Scene& Persistent();
    /// The open scenes in the order they were opened, without the persistent one.
    static std::vector<Ref<Scene>> AllOpen();
    /// The first open scene of that name.
    static Ref<Scene> Find(std::string_view name);

    /// The first live object that passes `test`, scene by scene and depth first. `test` must not change the tree.
    static Ref<SceneObject> FindInAll(Inactive inactive, FunctionRef<bool(SceneObject&)> test);

    const std::string& Name() const override { return name; }
    std::string Path() const override { return name; }
    bool IsOpen() const { return state == State::Open; }
    bool IsClosing() const { return state == State::Closing; }
    /// Does nothing for a scene that is not open.
    void MakeActive();

    /// A snapshot.
    std::vector<Ref<SceneObject>> Roots() const;
    Ref<SceneObject> CreateObject(std::string name);

    /// Makes it the active scene ahead of `Open`. Objects put in it meanwhile wait for that.
    void BecomeNext();
    /// Brings its objects to life.
    void Open();
    /// Hands every object over to `other`, as it is.
    void MoveObjectsTo(Scene& other);

    // These destroy objects at once, so only the engine calls them, between callbacks.
    void Close();
    static void CloseEverything();

private:
    friend class Lifecycle;
    friend class SceneObject;

    enum class State { Unopened, Open, Closing };

    std::string name;
    State state = State::Unopened;
    std::vector<std::shared_ptr<SceneObject>> roots;
};

}  // namespace Platform
