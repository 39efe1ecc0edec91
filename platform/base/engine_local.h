#pragma once

namespace Platform {

/// The untyped half of `EngineLocal`.
class EngineLocalBase {
public:
    /// Destroys every value, the newest first. The engine calls it as it starts and as it ends.
    static void ResetAll();

protected:
    void Hold(void* newValue, void (*destroyValue)(void*));

    void* value = nullptr;

private:
    void (*destroy)(void*) = nullptr;
    EngineLocalBase* older = nullptr;
};

/// Class-wide state that lasts as long as one engine: made on first use, gone when the engine ends. Every mutable
/// static is one of these, so that each test gets a clean world in the same process.
///
///     static inline EngineLocal<bool> IS_LOADING;    *IS_LOADING = true;
template <class T>
class EngineLocal : EngineLocalBase {
public:
    T& operator*() {
        if (!value) [[unlikely]] {
            Hold(new T(), [](void* held) { delete static_cast<T*>(held); });
        }
        return *static_cast<T*>(value);
    }
    T* operator->() { return &**this; }

    /// The value, if something has used it since the engine started.
    T* IfMade() const { return static_cast<T*>(value); }
};

}  // namespace Platform
