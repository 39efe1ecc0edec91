/*
 * Hands out copies of a template and takes them back, judging a copy free by its own active switch
 * alone. Take prefers a free copy, then makes one, and at the maximum takes back the copy at the
 * front of the list. The caller activates what it gets, and Release or an expiring Lifetime frees
 * it again.
 */
#include "platform/services/object_pools.h"

#include "platform/object/fields.h"
#include "platform/scene/game_time.h"
#include "platform/scene/instantiate.h"

namespace Platform {

void NamedPool::MakeCopy() {
    const Ref<SceneObject> copy = Instantiate(source, {shelf});
    copy->SetActive(false);
    copies.push_back(copy);
}

void NamedPool::Fill() {
    while (std::ssize(copies) < (maxSize > 0 ? std::min(initialSize, maxSize) : initialSize)) MakeCopy();
}

Ref<SceneObject> NamedPool::Take() {
    // Destroyed copies go first, because isFree dereferences every entry.
    std::erase_if(copies, [](Ref<SceneObject> copy) { return !copy; });
    const auto isFree = [](Ref<SceneObject> copy) { return !copy->IsActiveSelf(); };
    if (std::ranges::none_of(copies, isFree)) {
        // Either branch leaves a free copy in the list, so the search below always finds one. A
        // maxSize of 0 or less sets no limit.
        maxSize > 0 && std::ssize(copies) >= maxSize ? Release(*copies.front()) : MakeCopy();
    }
    const auto taken = std::ranges::find_if(copies, isFree);
    // Keeps the list in order of taking: if B is free in A, B, C, it becomes A, C, B, and A is the
    // next to be reclaimed.
    std::rotate(taken, taken + 1, copies.end());
    return copies.back();
}

void NamedPool::Release(SceneObject& copy) {
    copy.SetActive(false);
    copy.SetParent(shelf, Keep::LocalPose);
}

NamedPool& ObjectPools::AddPool(std::string_view name, Ref<SceneObject> source, int initialSize, int maxSize) {
    // The shelf is off, so a new copy gets no callbacks until it is taken out and used.
    const Ref<SceneObject> shelf = SceneObject::Create(std::string(name), Owner());
    shelf->SetActive(false);
    return *((*_poolTable)[name] = std::make_shared<NamedPool>(source, shelf, initialSize, maxSize));
}

void ObjectPools::Describe(Fields& fields) { fields.Unstored("_poolTable", _poolTable); }

void Lifetime::Enabled() { age = 0; }

void Lifetime::FrameStep() {
    if ((age += Time::Delta()) >= seconds) Owner().SetActive(false);
}

void Lifetime::Disabled() {
    // If only this component was disabled, the object stays on. Otherwise its own switch must go
    // off too, since Take looks at nothing else.
    if (IsEnabled()) Owner().SetActive(false);
}

void Lifetime::Describe(Fields& fields) { fields("seconds", seconds); }

}  // namespace Platform
