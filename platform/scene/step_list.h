#pragma once

#include <algorithm>
#include <vector>

#include "platform/object/object.h"

namespace Platform {

/// The components that a service calls each frame, in the order they were made. They sign on in `Enabled()` and off in
/// `Disabled()`, which they may do in the middle of a pass; one that signs on then waits for the next.
template <class T>
class StepList {
public:
    void Add(T& member) {
        members.push_back(member);
        untidy = true;
    }

    void Remove(T& member) {
        std::ranges::replace(members, Ref<T>(member), Ref<T>());
        untidy = true;
    }

    /// Each call is guarded like a callback. Passes do not nest.
    template <class Function>
    void ForEach(Function function) {
        if (std::exchange(untidy, false)) {
            std::erase_if(members, [](Ref<T> member) { return !member; });
            std::ranges::sort(members, {}, [](Ref<T> member) { return member->InstanceId(); });
        }
        for (std::size_t i = 0, count = members.size(); i < count; ++i) {
            if (T* member = members[i].Get()) Guarded(member, [&] { function(*member); });
        }
    }

private:
    std::vector<Ref<T>> members;
    bool untidy = false;
};

}  // namespace Platform
