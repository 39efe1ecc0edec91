#pragma once

#include "platform/base/engine_local.h"
#include "platform/base/ordered_map.h"
#include "platform/object/methods.h"
#include "tests/support/world.h"

namespace Testing {

/// Writes each callback it gets into a shared diary, and then does what the test has set for it.
class Probe : public Component {
public:
    TextMap<std::function<void()>> on;
    Ref<Object> other;

    static Ref<Probe> Make(std::string name, Ref<SceneObject> parent = {}) {
        return SceneObject::Create(std::move(name), parent)->AddComponent<Probe>();
    }

    /// Since the last call: "a.Created a.Enabled".
    static std::string Diary() { return std::exchange(*diary, {}); }

    void Note(const std::string& what) {
        *diary += (diary->empty() ? "" : " ") + Name() + "." + what;
        if (const auto action = on[what]) action();
    }

    void Created() override { Note("Created"); }
    void Enabled() override { Note("Enabled"); }
    void FirstFrame() override { Note("First"); }
    void FrameStep() override { Note("Step"); }
    void Disabled() override { Note("Disabled"); }
    void Destroyed() override { Note(IsLeavingWithScene() ? "Unloaded" : "Destroyed"); }

    void Describe(Fields& fields) override { fields("other", other); }
    static void DescribeMethods(Methods& methods) { methods("Note", &Probe::Note); }

private:
    static inline EngineLocal<std::string> diary;
};

}  // namespace Testing
