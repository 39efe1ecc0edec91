/*
 * Keeps the table of slots through which references find their targets. A `Tracked` takes a slot
 * when constructed; ending its references clears the slot and raises its generation, so old
 * handles no longer match, then puts it on a free list for reuse.
 */
#include "platform/base/ref.h"

#include <algorithm>
#include <utility>

#include "platform/base/errors.h"
#include "platform/base/type_name.h"

namespace Platform {
namespace {

// The table outlives every engine, so a reference left over from one can never name an object of the next.
constexpr std::uint32_t FIRST_CAPACITY = 1024;
constinit Detail::Slot firstSlots[FIRST_CAPACITY] = {};
constinit std::uint32_t capacity = FIRST_CAPACITY;
// Starts at 1 because slot 0 stands for the empty handle; 0 also ends the free list.
constinit std::uint32_t used = 1;
constinit std::uint32_t firstFree = 0;
constinit int liveCount = 0;

std::uint32_t TakeSlot() {
    using Detail::slots;
    if (firstFree != 0) return std::exchange(firstFree, slots[firstFree].nextFree);
    if (used == capacity) {
        capacity *= 2;
        auto* larger = new Detail::Slot[capacity]();
        std::copy_n(slots, used, larger);
        // The first table is static and must not be deleted.
        if (slots != firstSlots) delete[] slots;
        slots = larger;
    }
    return used++;
}

}  // namespace

constinit Detail::Slot* Detail::slots = firstSlots;

void Detail::ThrowMissingReference(const std::type_info& type) {
    throw MissingReference("Followed a missing reference to " + ShortTypeName(type));
}

Tracked::Tracked() {
    const std::uint32_t slot = TakeSlot();
    Detail::slots[slot].target = this;
    handle = {slot, Detail::slots[slot].generation};
    ++liveCount;
}

void Tracked::EndReferences() {
    // The destructor calls this again after an early end; the slot may have a new owner by then.
    if (!Exists()) return;
    Detail::slots[handle.slot] = {nullptr, handle.generation + 1, std::exchange(firstFree, handle.slot)};
    handle = {};
    --liveCount;
}

int Tracked::LiveCount() { return liveCount; }

}  // namespace Platform
