#pragma once

#include "core/runtime/action.h"
#include "platform/base/event.h"

namespace Tessera::Core {

/// Which profile to save or load.
struct ProfileChoice {
    bool useCurrentProfile = true;
    int selectProfile = 1;

protected:
    int ChosenProfile() const;
    void DescribeChoice(Fields& fields);
};

/// Saves a profile, once any load that is under way has finished.
class ActionSaveGame : public IAction, public ProfileChoice {
public:
    void Describe(Fields& fields) override { DescribeChoice(fields); }
    Routine Execute(Ref<SceneObject>, ActionSpan, int) override;
};

/// Loads a profile and waits for it.
class LoadAction : public IAction {
public:
    Routine Execute(Ref<SceneObject>, ActionSpan, int) final;

protected:
    /// False when there is nothing to load, and so no call of `done` to wait for.
    virtual bool BeginLoad(Listener<> done) = 0;

private:
    void OnLoad() { complete = true; }

    bool complete = false;
};

/// Loads the chosen profile.
class ActionLoadGame : public LoadAction, public ProfileChoice {
public:
    void Describe(Fields& fields) override { DescribeChoice(fields); }
    bool BeginLoad(Listener<> done) override;
};

/// Loads the profile that was saved last, if there is one.
class ActionLoadLastGame : public LoadAction {
public:
    bool BeginLoad(Listener<> done) override;
};

/// Makes a profile the current one, without loading it.
class ActionCurrentProfile : public InstantAction {
public:
    int profile = 0;

    void Describe(Fields& fields) override { fields("profile", profile); }
    void Perform(Ref<SceneObject>) override;
};

/// Deletes what is saved in a profile.
class ActionDeleteProfile : public InstantAction {
public:
    int profile = 0;

    void Describe(Fields& fields) override { fields("profile", profile); }
    void Perform(Ref<SceneObject>) override;
};

}  // namespace Tessera::Core
