#pragma once

#include <string>
#include <vector>

namespace Testing {

struct Outcome {
    /// Negative for the signal that ended it.
    int exitCode;
    /// Standard output and standard error together.
    std::string output;
};

/// Runs a program, found on the search path, to its end. No shell is involved.
Outcome RunProgram(std::vector<std::string> command);

/// Runs the built `gunship`.
Outcome RunGunship(std::vector<std::string> arguments);

}  // namespace Testing
