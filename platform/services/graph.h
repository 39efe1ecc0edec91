#pragma once

#include "platform/base/ordered_map.h"
#include "platform/object/methods.h"
#include "platform/scene/component.h"

namespace Platform {

/// One step of a graph. It waits, then reads a field or calls a method, then branches; each of these is optional.
///
/// What a step reads, or what its call gives back, is the result that later steps see. An event's argument is the
/// first.
struct GraphStep {
    /// As an argument or as `find`, stands for the result so far.
    static constexpr std::string_view RESULT = "$result";

    float wait = 0;
    /// The wait goes on while the game is paused.
    bool realTime = false;

    /// Whose field or method: an object, or the first live component of the class `find`, or else the graph's own
    /// object. A step whose subject is missing does nothing, and one with only a `find` gives what it finds.
    Ref<Object> target;
    std::string find;
    std::string field, method;
    std::vector<Value> arguments;

    /// For a result that is true, a number other than 0, or an object; and for any other.
    std::vector<GraphStep> then, otherwise;

    void Describe(Fields& fields);
    /// Also checks the steps inside it.
    void AfterReading() const;
    /// For the steps of `steps`, and those inside them, that call a method of the graph's own object.
    static void RefuseUnlessOwnerCalls(SceneObject& owner, const std::vector<GraphStep>& steps);
};

/// Authored wiring: lists of steps that run at its start and on named events. Several may be under way at once.
class Graph : public Component {
public:
    std::vector<GraphStep> start;
    OrderedMap<std::string, std::vector<GraphStep>> events;

    /// To every enabled graph on `receiver`. One that has no such event passes it over.
    static void Send(SceneObject& receiver, std::string_view event, Arguments arguments = {});

    void AfterReading() const override;
    void FirstFrame() override;
    void Describe(Fields& fields) override;
    static void DescribeMethods(Methods& methods);

private:
    void Receive(std::string_view event, Value argument);
    Routine Run(const std::vector<GraphStep>* steps, Value result);
    Ref<Object> SubjectOf(const GraphStep& step, const Value& result) const;
    void Perform(const GraphStep& step, Value& result) const;
};

}  // namespace Platform
