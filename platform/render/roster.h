#pragma once

#include <span>
#include <vector>

#include "platform/base/engine_local.h"

namespace Platform {

/// The enabled components of one class, in no particular order. Each has a `Roster<T>` as a member, and joins and
/// leaves through it in constant time. Do not call out to game code while walking `All()`.
template <class T>
class Roster {
public:
    static std::span<T* const> All() { return lists->members; }

    /// The one made last of those that pass `test`, or null.
    template <class Test>
    static T* Newest(Test test) {
        T* newest = nullptr;
        for (T* member : All()) {
            if (test(*member) && (!newest || member->InstanceId() > newest->InstanceId())) newest = member;
        }
        return newest;
    }

    void Join(T& member) {
        index = lists->members.size();
        lists->members.push_back(&member);
        lists->seats.push_back(this);
    }

    void Leave() {
        auto& [members, seats] = *lists;
        seats.back()->index = index;
        members[index] = members.back();
        seats[index] = seats.back();
        members.pop_back();
        seats.pop_back();
    }

private:
    struct Lists {
        std::vector<T*> members;
        std::vector<Roster*> seats;
    };

    static inline EngineLocal<Lists> lists;
    std::size_t index = 0;
};

}  // namespace Platform
