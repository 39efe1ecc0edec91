/*
 * Parses the arguments, then prints an answer, checks the content or plays, and turns the outcome
 * into an exit code. Exceptions from any of these end here, as a logged error and CANNOT_START.
 */
#include <cstdio>
#include <new>

#include "app/command_line.h"
#include "app/register_types.h"
#include "platform/base/log.h"

namespace {

using namespace Platform;

enum ExitCode { SUCCESS = 0, LOGGED_AN_ERROR = 1, CANNOT_START = 2 };

void Play(const App::CommandLine& line) {
    Engine engine(line.options, &App::RegisterTypes);
    if (line.check) return engine.Check();
    engine.Start();
    engine.Run();
}

}  // namespace

int main(int count, char** arguments) {
    try {
        const App::CommandLine line = App::CommandLine::Parse(count, arguments);
        line.answer.empty() ? Play(line) : void(std::fputs(line.answer.c_str(), stdout));
        // Logged errors change the exit code only for --check or a frame count above 0; an
        // open-ended game still returns SUCCESS.
        return (line.check || line.options.frames) && Log::ErrorCount() > 0 ? LOGGED_AN_ERROR : SUCCESS;
    } catch (const std::bad_alloc&) {
        // Reading tells which file was too much for the memory; this is whatever else was.
        Log::Error("There is not enough memory to go on");
        return CANNOT_START;
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return CANNOT_START;
    }
}
