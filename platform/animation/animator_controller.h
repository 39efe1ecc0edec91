#pragma once

#include "platform/animation/animation_clip.h"
#include "platform/animation/animator_parameters.h"

namespace Platform {

class AnimatorController;

/// Something an animator can run: a controller, perhaps with some of its clips replaced.
class RuntimeController : public Asset {
public:
    /// The states and transitions.
    virtual Ref<AnimatorController> Machine() = 0;
    /// What plays where the states name `clip`.
    virtual Ref<AnimationClip> Substitute(Ref<AnimationClip> clip) const { return clip; }

    float LongestClip();
};

/// Layers of states that play clips, and the transitions between them, steered by parameters.
class AnimatorController : public RuntimeController {
public:
    /// A parameter's name, with its id worked out once.
    struct Name {
        std::string name;
        int id = 0;

        void Describe(Fields& fields);
        void AfterLoad() { id = ParameterId(name); }
    };

    struct Parameter {
        Name name;
        ParameterType type = ParameterType::Float;
        float value = 0;

        void Describe(Fields& fields);
    };

    /// One clip of a state. It has all the weight when the state's two parameters are `at`.
    struct Motion {
        Ref<AnimationClip> clip;
        Vector2 at;
        float speed = 1;

        void Describe(Fields& fields);
    };

    /// Plays its clips in step with each other, blended by the parameters `x` and `y`.
    struct State {
        std::string name;
        std::vector<Motion> clips;
        Name x, y;
        float speed = 1;

        void Describe(Fields& fields);
    };

    /// With no bound and no `equals`, it asks for a bool or a trigger that is set.
    struct Condition {
        Name parameter;
        std::optional<float> above, below, equals;

        bool Holds(float value) const;
        void Describe(Fields& fields);
    };

    struct Transition {
        /// Without `from`, it leads from every other state.
        std::string from, to;
        /// In seconds.
        float duration = 0.15f;
        /// How much of its state must have played first; 1 is the whole.
        float exitTime = 0;
        std::vector<Condition> when;
        int fromIndex = -1, toIndex = 0;

        void Describe(Fields& fields);
    };

    /// Starts in its first state. Of the transitions that could be taken, the first one is.
    struct Layer {
        float weight = 1;
        Ref<BodyMask> mask;
        std::vector<State> states;
        std::vector<Transition> transitions;

        void Describe(Fields& fields);
    };

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;

    const Parameter* FindParameter(int id) const;

    Ref<AnimatorController> Machine() override { return this; }
    void Describe(Fields& fields) override;
    void AfterLoad() override;
    void AfterReading() const override;
};

/// Another controller's states, with other clips.
class OverrideController : public RuntimeController {
public:
    struct Override {
        Ref<AnimationClip> clip, with;

        void Describe(Fields& fields);
    };

    Ref<AnimatorController> controller;
    std::vector<Override> overrides;

    Ref<AnimatorController> Machine() override { return controller; }
    Ref<AnimationClip> Substitute(Ref<AnimationClip> clip) const override;
    void Describe(Fields& fields) override;
};

}  // namespace Platform
