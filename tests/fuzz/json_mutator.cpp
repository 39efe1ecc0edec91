/*
 * Makes small changes to parsed JSON and writes the result back as text. Mutate alters one value
 * of a document, and Graft puts a part of another document into it. Both choose from NodesOf,
 * whose nodes point into the document itself and so hold only until its shape changes. The items
 * of an object and its Keys run in parallel and must grow and shrink together.
 */
#include "tests/fuzz/json_mutator.h"

#include <fmt/format.h>

namespace Testing {
namespace {

using Platform::Json;

// Among them are values at or past the limits of narrower types: 1e300 fits a double but not a
// float, and 2147483647 is the largest 32-bit integer.
constexpr double AWKWARD_NUMBERS[] = {0,    1,     -1,   2,     3,    4,    7,     0.5,        -0.5,         32,
                                      1000, -1000, 1e-6, 1e-40, 1e18, 3e38, -3e38, 2147483647, -2147483648., 1e300};

// Written as JSON text, since Mutate parses the one it picks.
constexpr std::string_view AWKWARD_VALUES[] = {"null",
                                               "true",
                                               "0",
                                               "[]",
                                               "{}",
                                               "[null]",
                                               "[{}]",
                                               "[0, 0, 0]",
                                               "[1, 2, 3, 4]",
                                               R"("")",
                                               R"("@a")",
                                               R"("Input")",
                                               R"("Input@a")",
                                               R"("../a")",
                                               R"("NaN")",
                                               R"("Infinity")",
                                               R"("Box")",
                                               R"("Invoker")",
                                               R"("{0}{")",
                                               R"(["@a"])",
                                               R"({"$template": "Input"})"};

}  // namespace

// Children are written first and joined afterwards; a value without items leaves the parts unused
// or gives empty brackets.
std::string WriteJson(const Json& json) {
    std::vector<std::string> parts;
    for (std::size_t i = 0; i < json.items.size(); ++i) {
        parts.push_back((json.Is(Json::Kind::Object) ? Json::Quote(json.Keys()[i]) + ":" : "") +
                        WriteJson(json.items[i]));
    }
    switch (json.kind) {
        case Json::Kind::Bool: return fmt::to_string(json.flag);
        case Json::Kind::Number: return fmt::to_string(json.number);
        case Json::Kind::Text: return Json::Quote(json.Text());
        case Json::Kind::List: return fmt::format("[{}]", fmt::join(parts, ","));
        case Json::Kind::Object: return fmt::format("{{{}}}", fmt::join(parts, ","));
        default: return "null";
    }
}

void JsonMutator::Gather(Json& value, const std::string& key, std::vector<Node>& nodes) {
    nodes.push_back({&value, key});
    for (std::size_t i = 0; i < value.items.size(); ++i) {
        // Items of a list go under the key of the list: {"a": [1, 2]} gives one node with an empty
        // key and three with "a".
        Gather(value.items[i], value.Is(Json::Kind::Object) ? value.Keys()[i] : key, nodes);
    }
}

std::vector<JsonMutator::Node> JsonMutator::NodesOf(Json& document) {
    std::vector<Node> nodes;
    Gather(document, "", nodes);
    return nodes;
}

void JsonMutator::Mutate(Json& document) {
    Json& value = *AnyOf(NodesOf(document)).value;
    // A value of the wrong kind is refused at once, so most changes keep the kind.
    const bool keepKind = Below(8) != 0;
    if (keepKind && value.Is(Json::Kind::Number)) {
        value.number = AnyOf(AWKWARD_NUMBERS);
    } else if (keepKind && value.Is(Json::Kind::Bool)) {
        value.flag = !value.flag;
    } else if (keepKind && !value.items.empty()) {
        DropOrRepeatItem(value);
    } else {
        // Texts, nulls and empty containers end up here even when the kind should be kept, as no
        // branch above takes them.
        value = Json::Parse(AnyOf(AWKWARD_VALUES));
    }
}

void JsonMutator::DropOrRepeatItem(Json& container) {
    // The container must not be empty, which Mutate checks before the call.
    const std::size_t index = Below(container.items.size());
    // A repeat goes to the end, so [1, 2] may become [1, 2, 1]. Objects only lose items, so no key
    // appears twice.
    if (container.Is(Json::Kind::List) && Below(2)) return container.items.push_back(Json(container.items[index]));
    container.items.erase(container.items.begin() + index);
    if (container.Is(Json::Kind::Object)) container.Keys().erase(container.Keys().begin() + index);
}

void JsonMutator::Graft(Json& document, Json donor) {
    const Node part = AnyOf(NodesOf(donor));
    std::vector<Node> places = NodesOf(document);
    const auto isElsewhere = [&](const Node& place) { return place.key != part.key; };
    // Mostly the part goes where its key is already in use. If no place has that key, all of them
    // stay, so there is always one to choose.
    if (Below(4) != 0 && !std::ranges::all_of(places, isElsewhere)) std::erase_if(places, isElsewhere);

    Json& place = *AnyOf(places).value;
    if (place.Is(Json::Kind::List)) {
        // A list is spliced in and not nested: [1] and [2, 3] make [1, 2, 3].
        const std::vector<Json> added = part.value->Is(Json::Kind::List) ? part.value->items : std::vector{*part.value};
        place.items.insert(place.items.end(), added.begin(), added.end());
    } else if (place.Is(Json::Kind::Object) && !part.key.empty() && !place.Find(part.key) && Below(2)) {
        place.Keys().push_back(part.key);
        place.items.push_back(*part.value);
    } else {
        place = *part.value;
    }
}

}  // namespace Testing
