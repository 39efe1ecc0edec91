#pragma once

#include <string>

#include "platform/engine/engine.h"

namespace App {

/// What the program was asked to do.
struct CommandLine {
    /// Throws `Platform::Error`, with one line that says what is wrong.
    static CommandLine Parse(int count, const char* const* arguments);

    Platform::EngineOptions options;
    bool check = false;
    /// For `--help` and `--version`: print this and do nothing else.
    std::string answer;
};

}  // namespace App
