#pragma once

#include <memory>

namespace Platform {

/// A scene load or unload that has been asked for. A routine waits for it by yielding it.
class SceneLoad {
public:
    enum class State { Pending, Done, Failed, Refused };

    /// One that has nothing to wait for.
    SceneLoad() = default;
    explicit SceneLoad(std::shared_ptr<const State> state) : state(std::move(state)) {}

    /// Also true once it has failed.
    bool IsDone() const { return !state || *state != State::Pending; }
    /// The reason is in the log, and the open scenes are as they were.
    bool Failed() const { return state && (*state == State::Failed || *state == State::Refused); }
    /// Failed, unread, because the scene would make too many alive at once.
    bool WasRefused() const { return state && *state == State::Refused; }

private:
    std::shared_ptr<const State> state;
};

}  // namespace Platform
