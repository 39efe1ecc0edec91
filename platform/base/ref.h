#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <typeinfo>

namespace Platform {

class Tracked;

namespace Detail {

struct Slot {
    Tracked* target;
    std::uint32_t generation;
    std::uint32_t nextFree;
};

struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool operator==(const Handle&) const = default;
};

/// Slot 0 is always empty, so an empty handle needs no test of its own.
extern constinit Slot* slots;

inline Tracked* Resolve(Handle handle) {
    const Slot& slot = slots[handle.slot];
    return slot.generation == handle.generation ? slot.target : nullptr;
}

[[noreturn]] void ThrowMissingReference(const std::type_info& type);

}  // namespace Detail

/// Something a `Ref` can point at and an `Event` can call. Every `Object` is one; a plain class may be one too.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    /// False once its references have gone dead. A running routine can keep the memory beyond that moment.
    bool Exists() const { return handle.slot != 0; }

    /// How many exist, for leak checks.
    static int LiveCount();

protected:
    Tracked();
    ~Tracked() { EndReferences(); }

    void EndReferences();

private:
    template <class>
    friend class Ref;

    Detail::Handle handle;
};

/// A reference that owns nothing and knows when its target is gone.
///
/// It tests false when empty or dead, and following it then throws `MissingReference`. Two references are equal when
/// they were made from the same target, living or not; to ask whether one is absent, test it.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : handle(target ? static_cast<const Tracked*>(target)->handle : Detail::Handle{}) {}
    Ref(T& target) : Ref(&target) {}
    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(Ref<Derived> other) : handle(other.handle) {}

    explicit operator bool() const { return Detail::Resolve(handle) != nullptr; }

    /// The target, or null. The pointer is good until the end of the current callback or routine step.
    T* Get() const { return static_cast<T*>(Detail::Resolve(handle)); }

    T* operator->() const {
        T* target = Get();
        if (!target) [[unlikely]]
            Detail::ThrowMissingReference(typeid(T));
        return target;
    }
    T& operator*() const { return *operator->(); }

    /// The same target as another type, or nothing when it is not one.
    template <class Other>
    Ref<Other> As() const {
        return dynamic_cast<Other*>(Get());
    }

    bool operator==(const Ref&) const = default;
    bool operator==(std::nullptr_t) const = delete;

    std::size_t Hash() const { return std::size_t{handle.generation} << 32 | handle.slot; }

private:
    template <class>
    friend class Ref;

    Detail::Handle handle;
};

}  // namespace Platform

template <class T>
struct std::hash<Platform::Ref<T>> {
    std::size_t operator()(Platform::Ref<T> ref) const { return ref.Hash(); }
};
