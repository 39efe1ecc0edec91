/*
 * Owns the senses of an agent and passes its creation, frame and physics steps on to them, while
 * the sight settings stay here as plain fields that the sense reads at each test.
 */
#include "modules/behavior/sight/perception.h"

namespace Tessera::Behavior {

// Sight is value 0 of `Type` and so goes in first; GetPerceptron indexes by that value.
Perception::Perception() { perceptrons.push_back(std::make_unique<PerceptronSight>()); }

PerceptronBase& Perception::GetPerceptron(Type type) {
    PerceptronBase& perceptron = *perceptrons.at(std::size_t(type));
    // We can be asked before our object has ever been active.
    if (!perceptron.IsBound()) perceptron.BindPerception(*this);
    return perceptron;
}

void Perception::Created() {
    for (const auto& perceptron : perceptrons) perceptron->BindPerception(*this);
}

void Perception::FrameStep() {
    for (const auto& perceptron : perceptrons) perceptron->FrameStep();
}

void Perception::PhysicsStep() {
    for (const auto& perceptron : perceptrons) perceptron->PhysicsStep();
}

void Perception::Describe(Fields& fields) {
    fields("fieldOfView", fieldOfView);
    fields("visionDistance", visionDistance);
    fields("sightLayerMask", sightLayerMask);
}

}  // namespace Tessera::Behavior
