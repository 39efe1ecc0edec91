#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/function_ref.h"
#include "platform/base/maths.h"
#include "platform/object/object.h"

namespace Platform {

class Component;
class Scene;
class Transform;

/// Whether a search also looks at inactive objects.
enum class Inactive { Skip, Include };

/// Which pose an object keeps when it changes parent.
enum class Keep { WorldPose, LocalPose };

/// A named node of a scene or a template: a transform, other components, and children.
class SceneObject final : public Object {
public:
    /// A new active object: under `parent`, or else at the root of the active scene.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = {});

    ~SceneObject() override;

    const std::string& Name() const override { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    /// Empty when it has none.
    const std::string& Tag() const { return tag; }
    void SetTag(std::string newTag) { tag = std::move(newTag); }
    int GetLayer() const { return layer; }
    void SetLayer(int newLayer);

    Transform& GetTransform() const { return *transform; }
    Scene& GetScene() const;
    /// True for every object of a tree that is in no open scene. It gets no callbacks.
    bool IsTemplate() const;

    /// Its own switch.
    bool IsActiveSelf() const { return activeSelf; }
    /// It and all its ancestors are switched on, in an open scene.
    bool IsActiveInScene() const { return activeInScene; }
    void SetActive(bool active);

    /// Moves it to the root of the scene that is never unloaded.
    void KeepAcrossLoads();

    // The tree

    Ref<SceneObject> Parent() const { return parent; }
    SceneObject& Root();
    /// Makes it the last child; no parent makes it a root of its scene. Throws `Error` if it would hold itself.
    void SetParent(Ref<SceneObject> newParent, Keep keep = Keep::WorldPose);
    /// True for `ancestor` itself too.
    bool IsWithin(const SceneObject& ancestor) const;

    int ChildCount() const { return int(children.size()); }
    /// Throws `NotFound`.
    SceneObject& Child(int index) const;
    /// A snapshot, safe to walk while the tree changes.
    std::vector<Ref<SceneObject>> Children() const;
    /// By a path of names below this object, "Arm/Hand". An empty path is this object.
    Ref<SceneObject> FindChild(std::string_view path);

    /// The first object that passes `test`, depth first, starting with this one. `test` must not change the tree.
    Ref<SceneObject> FindInTree(Inactive inactive, FunctionRef<bool(SceneObject&)> test);

    // Components

    /// On an active object, `Created()` and `Enabled()` run inside this call.
    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T*>(AddComponent(TypeOf<T>()).Get());
    }
    /// The same, but `setUp(component)` fills in its fields before any callback runs.
    template <class T, class SetUp>
    Ref<T> AddComponent(SetUp setUp) {
        return static_cast<T*>(AddComponent(TypeOf<T>(), [&](Component& made) { setUp(static_cast<T&>(made)); }).Get());
    }
    /// Throws `TypeMismatch` for a class that cannot be attached.
    Ref<Component> AddComponent(const TypeInfo& type);
    Ref<Component> AddComponent(const TypeInfo& type, FunctionRef<void(Component&)> setUp);
    /// Attaches a component that has just been made, and takes it over.
    Ref<Component> Adopt(std::shared_ptr<Object> made);

    template <class T>
    Ref<T> GetComponent() const {
        return static_cast<T*>(FindComponent(IS_A<T>));
    }
    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }
    /// By the name of its class.
    Ref<Component> GetComponent(std::string_view typeName) const;

    /// On this object, or else on the nearest ancestor that has one.
    template <class T>
    Ref<T> GetComponentInParent() const {
        const Ref<T> found = GetComponent<T>();
        return found || !parent ? found : parent->GetComponentInParent<T>();
    }

    /// On this object or below it. Skipping the inactive goes by their own switches, and never skips this object.
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) {
        Ref<T> found;
        FindInTree(inactive, [&](SceneObject& object) { return bool(found = object.GetComponent<T>()); });
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        CollectComponents(found);
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) {
        std::vector<Ref<T>> found;
        FindInTree(inactive, [&](SceneObject& object) { return object.CollectComponents(found), false; });
        return found;
    }
    /// Changes whenever a component comes or goes.
    std::uint64_t ComponentChanges() const { return componentChanges; }
    /// Appends to a list of the caller's.
    template <class T>
    void CollectComponents(std::vector<Ref<T>>& found) const {
        ForEachComponent(IS_A<T>, [&](Object& match) { found.emplace_back(dynamic_cast<T*>(&match)); });
    }

    /// Calls `function` on each active and enabled component that is a `T`, guarded like a callback. This is how a
    /// service delivers notices of its own: `T` is then an interface that it declares. True if any was called.
    template <class T, class Function>
    bool Notify(Function function) {
        return NotifyEach(IS_A<T>, [&](Object& component) { function(dynamic_cast<T&>(component)); });
    }

    /// Calls `method`, without arguments, on every component that lists it. False when none does.
    bool SendMessage(std::string_view method);

    /// Takes a share in something written in place on this object. Copies of the object share it too.
    void Embed(std::shared_ptr<Object> part) { parts.push_back(std::move(part)); }

    std::string Path() const override;
    static void DescribeMethods(Methods& methods);
    Object* StandIn(TypeTest wanted) override { return wanted.matches(*this) ? this : FindComponent(wanted); }

private:
    friend class Lifecycle;
    friend class Scene;
    friend class Transform;
    friend class TreeCopy;
    friend const TypeInfo& TypeOf<SceneObject>();

    SceneObject() = default;

    /// A new object in no tree, with only its transform.
    static std::shared_ptr<SceneObject> MakeLoose(std::string name);

    Object* FindComponent(TypeTest test) const;
    /// `function` must not change the components.
    void ForEachComponent(TypeTest test, FunctionRef<void(Object&)> function) const;
    /// Those of an object of many components that pass `test`, in order. Good until its components change.
    const std::vector<Object*>& IndexedComponents(TypeTest test) const;
    bool NotifyEach(TypeTest test, FunctionRef<void(Object&)> function);
    Component& ComponentAt(std::size_t index) const;

    // These three change the tree and call nobody.
    Component& Attach(std::shared_ptr<Object> made);
    void Link(SceneObject* newParent, Scene* newScene);
    std::shared_ptr<SceneObject> Unlink();

    void MoveTo(SceneObject* newParent, Scene* newScene, Keep keep);
    void EndAllReferences();

    std::string name, tag;
    int layer = 0;
    bool activeSelf = true, activeInScene = false, dying = false;
    /// A root has a scene, and any other object a parent. Either one owns this object.
    SceneObject* parent = nullptr;
    Scene* scene = nullptr;
    Transform* transform = nullptr;
    /// All are components. The transform is the first.
    std::vector<std::shared_ptr<Object>> components;
    /// On an object of many components, those of each class that has been looked for: every action of a list is a
    /// component, and a search then costs the same whatever else the object holds. Dropped when they change.
    mutable std::vector<std::pair<const std::type_info*, std::vector<Object*>>> componentIndex;
    std::uint64_t componentChanges = 0;
    std::vector<std::shared_ptr<SceneObject>> children;
    std::vector<std::shared_ptr<Object>> parts;
};

/// Destroys a scene object with its children, or a component, once this frame's late steps have run; or those of the
/// frame that comes `delay` seconds of game time later. A missing target is passed over.
void Destroy(Ref<Object> target, float delay = 0);

}  // namespace Platform
