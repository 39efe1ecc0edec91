#pragma once

#include <benchmark/benchmark.h>

#include <string>

#include "tests/support/world.h"

namespace Bench {

using namespace Testing;

/// A promise about speed. Define one at namespace scope, and `scripts/bench` prints it.
struct Figure {
    using Timed = void (*)(benchmark::State&);

    /// One iteration of `measured` takes at most `limit` times one of `floor`, in the same run.
    Figure(std::string name, Timed measured, Timed floor, double limit);
    /// What `count` gives is at most `limit`.
    Figure(std::string name, double (*count)(), double limit);
};

}  // namespace Bench
