#pragma once

#include "modules/behavior/sight/perceptron.h"
#include "platform/object/fields.h"

namespace Tessera::Behavior {

/// The senses of an agent. So far there is only sight.
class Perception : public Component {
public:
    enum class Type { Sight };

    /// The whole opening angle.
    float fieldOfView = PerceptronSight::DEFAULT_FOV;
    float visionDistance = PerceptronSight::DEFAULT_DISTANCE;
    /// The layers that can be seen, and that can hide something.
    LayerMask sightLayerMask = ALL_LAYERS;

    Perception();

    /// That of the object or of one below it, if there is such an object.
    static Ref<Perception> FindIn(Ref<SceneObject> observer) {
        return observer ? observer->GetComponentInChildren<Perception>() : nullptr;
    }

    PerceptronBase& GetPerceptron(Type type);
    PerceptronSight& Sight() { return static_cast<PerceptronSight&>(GetPerceptron(Type::Sight)); }

    void StartListenPerceptron(Type type, Ref<SceneObject> target, const Tracker::Callback& callback = {}) {
        GetPerceptron(type).StartListenPerceptron(target, callback);
    }
    void StopListenPerceptron(Type type, Ref<SceneObject> target, const Tracker::Callback& callback = {}) {
        GetPerceptron(type).StopListenPerceptron(target, callback);
    }

    void Describe(Fields& fields) override;
    void Created() override;
    void FrameStep() override;
    void PhysicsStep() override;

private:
    /// In the order of `Type`.
    std::vector<std::unique_ptr<PerceptronBase>> perceptrons;
};

}  // namespace Tessera::Behavior
