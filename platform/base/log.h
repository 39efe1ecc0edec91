#pragma once

#include <source_location>
#include <string_view>

#include "platform/base/event.h"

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

/// Invoked inside `Write`. What a listener logs itself reaches standard error only.
Event<const LogEntry&>& OnEntry();

/// Errors logged since the process started.
int ErrorCount();

/// Whether lines go to standard error. On by default.
void SetEcho(bool echo);

/// A warning or an error that repeats one of the same frame, word for word and about the same object, comes from a
/// loop, and is left out: a loop that fails each time round would otherwise fill the disk. The engine calls this as
/// each frame begins.
void BeginFrame();

}  // namespace Log
}  // namespace Platform
