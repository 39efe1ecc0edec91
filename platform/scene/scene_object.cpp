/*
 * Builds the object tree and finds, notifies and moves what is in it. A parent owns its children
 * and a scene owns its roots, so moving an object means `Unlink` from one list and `Link` into
 * another. Changes to activity, parent or components are made here first and then handed to
 * `Lifecycle`, which makes the callbacks that are owed. Component searches share the `Matches`
 * cache, and objects with many components also keep an index that `Attach` clears.
 */
#include "platform/scene/scene_object.h"

#include <fmt/format.h>

#include "platform/base/errors.h"
#include "platform/base/scope_exit.h"
#include "platform/object/methods.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"

namespace Platform {
namespace {

/// `test.matches(object)`, remembered by class. A cast that fails compares the names of every base, and searching an
/// object's components is mostly casts that fail.
bool Matches(TypeTest test, const Object& object) {
    struct Answer {
        const TypeInfo* type;
        const std::type_info* wanted;
        bool matches;
    };
    constexpr int INDEX_BITS = 12;
    constexpr std::uint64_t MIXER = 0x9E3779B97F4A7C15;
    // These are facts about classes, so they hold from one engine to the next.
    static constinit Answer answers[1 << INDEX_BITS] = {};

    const TypeInfo* type = &object.Type();
    const std::uint64_t hash = (std::uintptr_t(type) * MIXER ^ std::uintptr_t(test.id)) * MIXER;
    // The top 12 bits of the hash pick one of 4096 slots. Two pairs that fall into the same slot
    // overwrite each other, which costs a repeated test but never gives a wrong answer, because
    // both keys are compared.
    Answer& answer = answers[hash >> (64 - INDEX_BITS)];
    if (answer.type != type || answer.wanted != test.id) answer = {type, test.id, test.matches(object)};
    return answer.matches;
}

/// Up to this many, a search walks them all rather than keep an index.
constexpr std::size_t FEW_COMPONENTS = 8;

}  // namespace

// The result belongs to no parent or scene until `Link` is called. `transform` is still null
// during this `Attach`, which is what lets the one `Transform` in; later attempts to add another
// are refused.
std::shared_ptr<SceneObject> SceneObject::MakeLoose(std::string name) {
    const auto object = Make<SceneObject>();
    object->name = std::move(name);
    object->transform = &static_cast<Transform&>(object->Attach(Make<Transform>()));
    object->transform->object = object.get();
    return object;
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    if (!parent) return Scene::Active().CreateObject(std::move(name));
    const auto object = MakeLoose(std::move(name));
    object->Link(parent.Get(), nullptr);
    object->activeInScene = parent->activeInScene;
    return *object;
}

SceneObject::~SceneObject() { EndAllReferences(); }

// Called from the destructor, so references to the whole tree end before any member is freed.
// Otherwise a child could still be reached while parts of the tree are already gone.
void SceneObject::EndAllReferences() {
    for (const auto& child : children) child->EndAllReferences();
    for (std::size_t i = 0; i < components.size(); ++i) ComponentAt(i).EndReferences();
    EndReferences();
}

void SceneObject::SetLayer(int newLayer) {
    if (!ALL_LAYERS.Has(newLayer)) throw NotFound(fmt::format("There is no layer {}", newLayer));
    if (std::exchange(layer, newLayer) == newLayer) return;
    // Walks by index and reads the size afresh, since `LayerChanged` may add components and so
    // reallocate the list.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& component = ComponentAt(i);
        if (component.toldCreated) Guarded(&component, [&] { component.LayerChanged(); });
    }
}

// Only a root has `scene` set, so a child has to climb to its root.
Scene& SceneObject::GetScene() const { return parent ? parent->GetScene() : *Ref<Scene>(scene); }

bool SceneObject::IsTemplate() const { return !GetScene().IsOpen() && !GetScene().IsClosing(); }

void SceneObject::SetActive(bool active) {
    if (std::exchange(activeSelf, active) != active) Lifecycle::Current().Refresh(*this);
}

void SceneObject::KeepAcrossLoads() {
    // A root that is already persistent stays put. A child has no `scene` of its own, so it is
    // always detached to become a root, even below a persistent object. A template is left alone
    // unless its scene is the active one, as it is after `BecomeNext` and before `Open`.
    if (scene != &Scene::Persistent() && (!IsTemplate() || &GetScene() == &Scene::Active()))
        MoveTo(nullptr, &Scene::Persistent(), Keep::WorldPose);
}

SceneObject& SceneObject::Root() { return parent ? parent->Root() : *this; }

void SceneObject::SetParent(Ref<SceneObject> newParent, Keep keep) {
    if (newParent.Get() == parent) return;
    // `IsWithin` counts the object itself, so this also refuses making it its own parent.
    if (newParent && newParent->IsWithin(*this)) throw Error(fmt::format("{} cannot be put inside itself", Path()));
    MoveTo(newParent.Get(), newParent ? nullptr : &GetScene(), keep);
}

void SceneObject::MoveTo(SceneObject* newParent, Scene* newScene, Keep keep) {
    if (dying) return;
    // Read while the old parent is still linked, because world values depend on it.
    const Vector3 position = transform->Position(), scale = transform->WorldScale();
    const Quaternion rotation = transform->Rotation();

    // Between `Unlink` and `Link` this may be the only owner, and `Link` needs a living one for
    // `shared_from_this`.
    const auto held = Unlink();
    Link(newParent, newScene);
    transform->Invalidate();
    if (keep == Keep::WorldPose) {
        transform->SetPose(position, rotation);
        transform->SetWorldScale(scale);
    }
    // Comes before `ParentChanged`, so that activity already follows the new parent when
    // components hear of the move.
    Lifecycle::Current().Refresh(*this);
    Lifecycle::Current().TellCreated(*this, [](Component& component) { component.ParentChanged(); });
}

// Give a parent or a scene, not both: with a parent, `scene` must be null, as `GetScene` and
// `Path` climb through parents first. The object must already be owned by a `shared_ptr`.
void SceneObject::Link(SceneObject* newParent, Scene* newScene) {
    parent = newParent;
    scene = newScene;
    (parent ? parent->children : scene->roots).push_back(std::static_pointer_cast<SceneObject>(shared_from_this()));
}

std::shared_ptr<SceneObject> SceneObject::Unlink() {
    auto& siblings = parent ? parent->children : scene->roots;
    // Short-lived objects are near the end.
    const auto entry = std::ranges::find(siblings.rbegin(), siblings.rend(), this, &std::shared_ptr<SceneObject>::get);
    auto self = std::move(*entry);
    // The base of a reverse iterator lies one past its element: in A, B, C with B found, `base()`
    // is at C, and one step back is B.
    siblings.erase(std::prev(entry.base()));
    parent = nullptr;
    scene = nullptr;
    return self;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

SceneObject& SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw NotFound(fmt::format("{} has no child {}", Path(), index));
    return *children[index];
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> snapshot;
    for (const auto& child : children) snapshot.emplace_back(*child);
    return snapshot;
}

// Takes one name off the path per level. For "a/b" the child "a" is asked for "b", and its child
// "b" is asked for the empty path, which returns itself. If several siblings are named "a", the
// next is tried when the rest of the path is not found below the first.
Ref<SceneObject> SceneObject::FindChild(std::string_view path) {
    if (path.empty()) return this;
    const std::string_view first = path.substr(0, path.find('/'));
    for (const auto& child : children) {
        if (child->name != first) continue;
        if (const auto found = child->FindChild(path.substr(std::min(first.size() + 1, path.size())))) return found;
    }
    return {};
}

// Tests this object whatever its activity; the caller has to skip it if need be. For those below,
// `activeSelf` is enough, since the levels above have been passed already.
Ref<SceneObject> SceneObject::FindInTree(Inactive inactive, FunctionRef<bool(SceneObject&)> test) {
    if (test(*this)) return this;
    for (const auto& child : children) {
        if (!child->activeSelf && inactive == Inactive::Skip) continue;
        if (const auto found = child->FindInTree(inactive, test)) return found;
    }
    return {};
}

Component& SceneObject::ComponentAt(std::size_t index) const { return static_cast<Component&>(*components[index]); }

Component& SceneObject::Attach(std::shared_ptr<Object> made) {
    const TypeInfo& type = made->Type();
    auto* component = dynamic_cast<Component*>(made.get());
    // Checked before anything is changed, so a refused object leaves the component list as it was.
    if (!component || (transform && &type == &transform->Type())) {
        throw TypeMismatch(fmt::format("{} is not a component that can be added", type.name));
    }
    component->owner = this;
    components.push_back(std::move(made));
    // The remembered lists lack the new component, and `IndexedComponents` would go on returning
    // them.
    componentIndex.clear();
    ++componentChanges;
    return *component;
}

Ref<Component> SceneObject::Adopt(std::shared_ptr<Object> made) {
    Component& component = Attach(std::move(made));
    Lifecycle::Current().Reconcile(component);
    return component;
}

Ref<Component> SceneObject::AddComponent(const TypeInfo& type) { return Adopt(type.Make()); }

Ref<Component> SceneObject::AddComponent(const TypeInfo& type, FunctionRef<void(Component&)> setUp) {
    Component& component = Attach(type.Make());
    {
        // Keeps a SetEnabled inside setUp from making the callbacks early.
        component.dying = true;
        // Resets the mark even when `setUp` throws.
        const ScopeExit ready([&] { component.dying = false; });
        setUp(component);
    }
    // Makes the callbacks that were held back, with the component now set up.
    Lifecycle::Current().Reconcile(component);
    return component;
}

// Gives the match that was attached first, by either route: up to eight components are walked, and
// from nine on the index is used, which keeps the same order.
Object* SceneObject::FindComponent(TypeTest test) const {
    if (components.size() > FEW_COMPONENTS) {
        const std::vector<Object*>& found = IndexedComponents(test);
        return found.empty() ? nullptr : found.front();
    }
    for (const auto& component : components) {
        if (Matches(test, *component)) return component.get();
    }
    return nullptr;
}

void SceneObject::ForEachComponent(TypeTest test, FunctionRef<void(Object&)> function) const {
    if (components.size() > FEW_COMPONENTS) {
        for (Object* component : IndexedComponents(test)) function(*component);
        return;
    }
    for (const auto& component : components) {
        if (Matches(test, *component)) function(*component);
    }
}

// Builds the list for a test when it is first asked for. The reference must not be kept across an
// `Attach`, which clears the index.
const std::vector<Object*>& SceneObject::IndexedComponents(TypeTest test) const {
    for (const auto& [id, found] : componentIndex) {
        if (id == test.id) return found;
    }
    std::vector<Object*> found;
    for (const auto& component : components) {
        if (Matches(test, *component)) found.push_back(component.get());
    }
    // An empty list is kept as well, so a repeated search for something absent does not walk the
    // components again.
    return componentIndex.emplace_back(test.id, std::move(found)).second;
}

Ref<Component> SceneObject::GetComponent(std::string_view typeName) const {
    for (std::size_t i = 0; i < components.size(); ++i) {
        const TypeInfo& type = components[i]->Type();
        if (type.name == typeName || type.fullName == typeName) return ComponentAt(i);
    }
    return {};
}

// Components are only ever removed between callbacks, so walking them by index is safe.
bool SceneObject::NotifyEach(TypeTest test, FunctionRef<void(Object&)> function) {
    bool any = false;
    // The count is taken once, so components added by `function` are not notified in this round.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        Component& component = ComponentAt(i);
        // Looked up at each step, so a component disabled by an earlier call is passed over.
        if (!component.toldEnabled || !Matches(test, component)) continue;
        any = true;
        Guarded(&component, [&] { function(component); });
    }
    return any;
}

bool SceneObject::SendMessage(std::string_view method) {
    bool any = false;
    // Stops as soon as a called method makes the object inactive; the remaining components do not
    // get the message.
    for (std::size_t i = 0, count = components.size(); i < count && activeInScene; ++i) {
        Component& component = ComponentAt(i);
        if (!HasMethod(component.Type(), method, 0)) continue;
        any = true;
        Guarded(&component, [&] { CallMethod(component, method); });
    }
    return any;
}

// An object "Lock" under the root "Door" in the scene "Hall" gives "Hall/Door/Lock". One that is
// not linked yet gives "/Door".
std::string SceneObject::Path() const { return (parent ? parent->Path() : scene ? scene->Name() : "") + "/" + name; }

void SceneObject::DescribeMethods(Methods& methods) { methods("SetActive", &SceneObject::SetActive); }

void Destroy(Ref<Object> target, float delay) {
    if (target) Lifecycle::Current().DestroyLater(*target, delay);
}

}  // namespace Platform
