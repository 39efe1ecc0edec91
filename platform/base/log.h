#pragma once

#include <source_location>
#include <string>
#include <string_view>

#include "platform/base/event.h"
#include "platform/base/function_ref.h"

namespace Platform {

enum class LogLevel { Error, Assert, Warning, Info, Exception };

/// One line of the log. Its texts are good only during the call that hands it over.
struct LogEntry {
    LogLevel level;
    std::string_view message;
    /// The path of the object it is about, or empty.
    std::string_view where;
    /// The line of code that logged it.
    std::source_location source;

    bool IsError() const { return level != LogLevel::Info && level != LogLevel::Warning; }
};

/// The engine's log: standard error, and whoever listens.
namespace Log {

using Source = std::source_location;

void Write(LogLevel level, std::string_view message, std::string_view where = {}, Source source = Source::current());

inline void Info(std::string_view message, std::string_view where = {}, Source source = Source::current()) {
    Write(LogLevel::Info, message, where, source);
}
inline void Warning(std::string_view message, std::string_view where = {}, Source source = Source::current()) {
    Write(LogLevel::Warning, message, where, source);
}
inline void Error(std::string_view message, std::string_view where = {}, Source source = Source::current()) {
    Write(LogLevel::Error, message, where, source);
}

/// The same, but makes the line, and the path of what it is about, only if this frame has room for it: for a line that
/// costs work to make, as one with a spelling hint.
void Write(LogLevel level, FunctionRef<std::string()> message, FunctionRef<std::string()> where,
           Source source = Source::current());

/// Invoked inside `Write`. What a listener logs itself reaches standard error only.
Event<const LogEntry&>& OnEntry();

/// Errors logged since the process started.
int ErrorCount();

/// Whether lines go to standard error. On by default.
void SetEcho(bool echo);

/// The warnings and errors that one frame tells. Past this, lines that differ come from a loop as surely as repeated
/// ones do; they are counted, and one line says how many were left out. Info lines are always told.
inline constexpr int MOST_TOLD_A_FRAME = 50;

/// A warning or an error that repeats one of the same frame, word for word and about the same object, comes from a
/// loop, and is left out: a loop that fails each time round would otherwise fill the disk. So is any past
/// `MOST_TOLD_A_FRAME`. The engine calls this as each frame begins.
void BeginFrame();
/// Tells how many lines the frame left out, if it left out any. `BeginFrame` does this too.
void EndFrame();
/// Tells every line from now until the engine ends, however many a frame has: a check reports every mistake.
void TellEveryLine();

/// Whether this is the first refusal of its kind in this frame, which alone is told, naming whoever asked: a runaway
/// would otherwise write a line for every try. `kind` names what is refused, as "A copy".
bool FirstRefusalThisFrame(std::string_view kind);
/// Throws what `message` makes as a `ContentError`, which whoever catches it logs, if it is the first refusal of its
/// kind in this frame, and else as `AlreadyTold`, which nobody logs and which costs no message.
[[noreturn]] void Refuse(std::string_view kind, FunctionRef<std::string()> message);

}  // namespace Log
}  // namespace Platform
