// The program that libFuzzer drives: fuzzer --target=NAME --seeds=FOLDER [libFuzzer's options]. See scripts/fuzz.

#include <fmt/format.h>

#include <fstream>

#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/json_mutator.h"

extern "C" std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t room);

namespace {

using namespace Testing;

const FuzzTarget* target;
/// Never destroyed: libFuzzer leaves through `exit`, by when the engine's own statics have gone.
World* world;

/// libFuzzer passes over options that start with two dashes.
std::string_view Option(std::span<char*> arguments, std::string_view prefix) {
    for (const std::string_view argument : arguments) {
        if (argument.starts_with(prefix)) return argument.substr(prefix.size());
    }
    return {};
}

void WriteSeeds(std::string_view folder) {
    FuzzTarget::Seeds seeds = target->makeSeeds ? target->makeSeeds(*world) : FuzzTarget::Seeds();
    for (const auto& [name, input] : KeptCases(*target)) seeds.push_back(input);
    for (int number = 0; const std::string& seed : seeds) {
        std::ofstream(fmt::format("{}/seed-{}", folder, number++), std::ios::binary) << seed;
    }
}

/// Writes the changed document to `out` and gives its size; 0 when the input is not JSON or the result has no room.
std::size_t ChangeJson(std::string_view input, std::span<char> out, FunctionRef<void(Json&)> change) {
    try {
        Json document = Json::Parse(input);
        change(document);
        const std::string text = WriteJson(document);
        return text.size() <= out.size() ? text.copy(out.data(), out.size()) : 0;
    } catch (const FormatError&) {
        return 0;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* count, char*** values) {
    const std::span<char*> arguments(*values, *count);
    for (const FuzzTarget* known : FUZZ_TARGETS) {
        if (known->name == Option(arguments, "--target=")) target = known;
    }
    if (!target) {
        for (const FuzzTarget* known : FUZZ_TARGETS) fmt::print("{}\n", known->name);
        std::exit(Option(arguments, "--target=").empty() ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    world = new World(FuzzProject());
    if (const std::string_view folder = Option(arguments, "--seeds="); !folder.empty()) WriteSeeds(folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    target->Try(*world, {data, size});
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t room, unsigned seed) {
    const auto mutate = [&](Json& document) { JsonMutator(seed).Mutate(document); };
    const bool byValue = target->takesJson && seed % 4 != 0;
    const std::size_t changed = byValue ? ChangeJson({data, size}, {data, room}, mutate) : 0;
    return changed ? changed : LLVMFuzzerMutate(data, size, room);
}

extern "C" std::size_t LLVMFuzzerCustomCrossOver(const char* data, std::size_t size, const char* other,
                                                 std::size_t otherSize, char* out, std::size_t room, unsigned seed) {
    const auto graft = [&](Json& document) { JsonMutator(seed).Graft(document, Json::Parse({other, otherSize})); };
    return target->takesJson ? ChangeJson({data, size}, {out, room}, graft) : 0;
}
