#pragma once

#include <random>

#include "platform/object/json.h"

namespace Testing {

std::string WriteJson(const Platform::Json& json);

/// Changes a document so that it is still JSON, which takes a fuzzer past the parser and into what reads the values.
class JsonMutator {
public:
    using Json = Platform::Json;

    explicit JsonMutator(unsigned seed) : random(seed) {}

    /// Makes one value awkward, or drops or repeats one.
    void Mutate(Json& document);
    /// Brings in a part of `donor`, where a part of that name already is if there is such a place.
    void Graft(Json& document, Json donor);

private:
    /// A value, and the key that it or its list is under.
    struct Node {
        Json* value;
        std::string key;
    };

    static void Gather(Json& value, const std::string& key, std::vector<Node>& nodes);
    static std::vector<Node> NodesOf(Json& document);
    std::size_t Below(std::size_t count) { return random() % count; }
    auto AnyOf(const auto& choices) { return choices[Below(std::size(choices))]; }
    void DropOrRepeatItem(Json& container);

    std::mt19937 random;
};

}  // namespace Testing
