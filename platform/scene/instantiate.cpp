#include "platform/scene/instantiate.h"

#include <fmt/format.h>

#include "platform/base/engine_local.h"
#include "platform/base/errors.h"
#include "platform/base/nesting_limit.h"
#include "platform/base/text.h"
#include "platform/object/copying.h"
#include "platform/scene/game_time.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"

namespace Platform {
namespace {

/// The objects and components copied so far in one frame. Authored start-up lists may copy their own template more
/// than once, and the count keeps such a tree from growing without end inside the frame.
struct CopiedThisFrame {
    std::int64_t frame = -1;
    std::int64_t parts = 0;
    /// Whether a refusal has been logged in this frame.
    bool told = false;
};

EngineLocal<CopiedThisFrame> copiedThisFrame;

[[noreturn]] void Refuse(CopiedThisFrame& copied, const SceneObject& tree, std::string_view why, int most) {
    // One line a frame: a runaway would otherwise write one for every copy it tries.
    if (std::exchange(copied.told, true)) throw AlreadyTold("A copy is refused");
    throw ContentError(fmt::format("{} is not copied: that would make more than {} objects and components {}",
                                   QuoteName(tree.Name()), most, why));
}

void CountCopies(const SceneObject& tree, std::int64_t parts) {
    CopiedThisFrame& copied = *copiedThisFrame;
    if (copied.frame != Time::Frame()) copied = {Time::Frame()};
    if (copied.parts + parts > MOST_COPIED_A_FRAME) Refuse(copied, tree, "in one frame", MOST_COPIED_A_FRAME);
    if (Tracked::LiveCount() + parts > MOST_ALIVE) Refuse(copied, tree, "alive at once", MOST_ALIVE);
    copied.parts += parts;
}

}  // namespace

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

    /// Its objects and their components.
    static std::int64_t CountParts(const SceneObject& tree) {
        std::int64_t count = 1 + std::int64_t(tree.components.size());
        for (const auto& child : tree.children) count += CountParts(*child);
        return count;
    }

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
    CountCopies(*tree, TreeCopy::CountParts(*tree));
    return TreeCopy(*tree, placement).CopyOf(source);
}

}  // namespace Platform
