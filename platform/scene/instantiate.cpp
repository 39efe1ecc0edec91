#include "platform/scene/instantiate.h"

#include "platform/base/errors.h"
#include "platform/base/nesting_limit.h"
#include "platform/object/copying.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"

namespace Platform {

/// Copies one tree: first its shape, so that every copy exists, and then the fields.
class TreeCopy {
public:
    TreeCopy(SceneObject& source, const Placement& placement) : root(CopyShape(source)) {
        root->Link(placement.parent.Get(), placement.parent ? nullptr : &Scene::Active());
        for (const auto& [from, to] : components) CopyFields(*from, *to, copies);
        if (placement.position) root->transform->SetPosition(*placement.position);
        if (placement.rotation) root->transform->SetRotation(*placement.rotation);
        for (const auto& [from, to] : components) Guarded(to, [to = to] { to->AfterLoad(); });
        Lifecycle::Current().Refresh(*root);
    }

    Object& CopyOf(const Object& source) const { return *copies.at(&source); }

private:
    std::shared_ptr<SceneObject> CopyShape(SceneObject& source) {
        const auto copy = SceneObject::MakeLoose(source.name);
        copy->tag = source.tag;
        copy->layer = source.layer;
        copy->activeSelf = source.activeSelf;
        copy->parts = source.parts;
        copies[&source] = copy.get();
        for (std::size_t i = 0; i < source.components.size(); ++i) {
            Component& from = source.ComponentAt(i);
            Component& to = i == 0 ? *copy->transform : copy->Attach(from.Type().Make());
            to.SetEnabled(from.IsEnabled());
            copies[&from] = &to;
            components.emplace_back(&from, &to);
        }
        for (const auto& child : source.children) CopyShape(*child)->Link(copy.get(), nullptr);
        return copy;
    }

    CopyMap copies;
    std::vector<std::pair<Component*, Component*>> components;
    std::shared_ptr<SceneObject> root;
};

Object& Detail::CopyTreeOf(Object& source, const Placement& placement) {
    static constinit NestingLimit nesting{32, "Copies that make copies"};
    const auto level = nesting.Enter();

    auto* component = dynamic_cast<Component*>(&source);
    auto* tree = component ? &component->Owner() : dynamic_cast<SceneObject*>(&source);
    if (!tree) throw TypeMismatch(source.Path() + " is not a scene object or a component");
    return TreeCopy(*tree, placement).CopyOf(source);
}

}  // namespace Platform
