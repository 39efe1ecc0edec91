#pragma once

#include "core/runtime/condition.h"
#include "core/variables/properties.h"

namespace Tessera::Core {

/// Answers as it is told to.
class ConditionSimple : public ICondition {
public:
    bool satisfied = true;

    void Describe(Fields& fields) override { fields("satisfied", satisfied); }
    bool Check() override { return satisfied; }
};

/// Gives the answers of `pattern` in turn, round and round, whoever asks.
class ConditionPattern : public ICondition {
public:
    enum class Answer { True, False };

    std::vector<Answer> pattern{Answer::True, Answer::False};
    int patternIndex = 0;

    void Describe(Fields& fields) override;
    bool Check() override;
};

/// Whether a scene is open.
class ConditionSceneLoaded : public ICondition {
public:
    std::string sceneName;

    void Describe(Fields& fields) override { fields("sceneName", sceneName); }
    /// A scene that is named and not there is never loaded, so its author is told. An empty name names none.
    void AfterReading() const override;
    bool Check(Ref<SceneObject>) override;
};

/// Whether a profile has been saved.
class ConditionHasSaveGame : public ICondition {
public:
    NumberProperty profile;

    void Describe(Fields& fields) override { fields("profile", profile); }
    bool Check(Ref<SceneObject> invoker) override;
};

}  // namespace Tessera::Core
