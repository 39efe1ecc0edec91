#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/base/nesting_limit.h"
#include "platform/base/ref.h"

namespace Platform {

/// Something to call back: `{this, &Hud::OnLevelStart}`. Two listeners are equal when owner and member function are.
/// Calling one whose owner is destroyed, or an empty one, does nothing.
template <class... Args>
class Listener {
public:
    Listener() = default;

    template <class Owner, class Class, class Result, class... Parameters>
    Listener(Owner* owner, Result (Class::*method)(Parameters...))
        : owner(owner), method(std::bit_cast<MethodBits>(method)), call([](const Listener& self, Args... args) {
              const auto member = std::bit_cast<Result (Class::*)(Parameters...)>(self.method);
              (static_cast<Owner*>(self.owner.Get())->*member)(args...);
          }) {}

    /// A closure that lives as long as `owner`. It equals only copies of itself.
    template <std::invocable<Args...> Function>
    requires(!std::is_member_function_pointer_v<Function>) Listener(Tracked* owner, Function function)
        : owner(owner),
          closure(std::make_shared<Function>(std::move(function))),
          call([](const Listener& self, Args... args) { (*static_cast<Function*>(self.closure.get()))(args...); }) {}

    explicit operator bool() const { return bool(owner); }

    void operator()(Args... args) const {
        if (owner) call(*this, args...);
    }

    bool operator==(const Listener& other) const {
        return owner == other.owner && method == other.method && closure == other.closure;
    }

private:
    using MethodBits = std::array<std::uintptr_t, 2>;

    Ref<Tracked> owner;
    MethodBits method{};
    std::shared_ptr<void> closure;
    void (*call)(const Listener&, Args...) = nullptr;
};

namespace Detail {
inline constinit NestingLimit eventNesting{128, "Events"};
}

/// Listeners, called in the order they were added. One added twice runs twice, and a removal takes one.
///
/// A listener may add, remove, or destroy the event itself: each `Invoke` calls those there were when it began.
template <class... Args>
class Event {
public:
    void Add(Listener<Args...> listener) {
        List& list = Edit();
        if (list.size() == list.capacity()) std::erase_if(list, [](const auto& held) { return !held; });
        list.push_back(std::move(listener));
    }
    template <class Owner, class Function>
    void Add(Owner* owner, Function function) {
        Add({owner, std::move(function)});
    }

    void Remove(const Listener<Args...>& listener) {
        if (!listeners) return;
        List& list = Edit();
        const auto last = std::find(list.rbegin(), list.rend(), listener);
        if (last != list.rend()) list.erase(std::prev(last.base()));
    }
    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        Remove({owner, method});
    }

    void Clear() { listeners.reset(); }

    /// The listeners whose owners still exist.
    int Count() const {
        return listeners ? int(std::count_if(listeners->begin(), listeners->end(), [](auto& l) { return bool(l); }))
                         : 0;
    }

    void Invoke(Args... args) const {
        if (!listeners) return;
        const auto level = Detail::eventNesting.Enter();
        InvokeUncounted(args...);
    }

    /// `Invoke` without the limit on nesting, for the log, which has to report that very limit.
    void InvokeUncounted(Args... args) const {
        const std::shared_ptr<const List> snapshot = listeners;
        if (!snapshot) return;
        for (const auto& listener : *snapshot) listener(args...);
    }

private:
    using List = std::vector<Listener<Args...>>;

    List& Edit() {
        if (listeners.use_count() != 1) listeners = std::make_shared<List>(listeners ? *listeners : List());
        return *listeners;
    }

    std::shared_ptr<List> listeners;
};

}  // namespace Platform
