#include "platform/base/log.h"

#include <fmt/format.h>

#include <cstdio>
#include <functional>
#include <string>
#include <unordered_set>

#include "platform/base/engine_local.h"
#include "platform/base/errors.h"
#include "platform/base/scope_exit.h"

namespace Platform {
namespace {

// The log belongs to the process: it has to work before an engine starts and after it ends.
constinit bool echoing = true;
constinit bool notifying = false;
constinit int errorCount = 0;

/// What the log has told in the current frame.
struct ThisFrame {
    /// Hashes of its warnings and errors. Two lines that differ and yet agree here are rare enough to bear.
    std::unordered_set<std::size_t> told;
    /// The kinds of refusal that it has told.
    std::unordered_set<std::string> refusals;
    int leftOut = 0;
    bool tellEveryLine = false;
};

EngineLocal<ThisFrame> thisFrame;

bool HasRoom(const ThisFrame& frame) { return frame.tellEveryLine || int(frame.told.size()) < Log::MOST_TOLD_A_FRAME; }

void LeaveOut(ThisFrame& frame, bool isError) {
    ++frame.leftOut;
    if (isError) ++errorCount;
}

bool IsRepeated(ThisFrame& frame, const LogEntry& entry) {
    const std::hash<std::string_view> hash;
    const std::size_t key = hash(entry.message) ^ (hash(entry.where) * 31 + std::size_t(entry.level));
    return !frame.told.insert(key).second;
}

void Echo(const LogEntry& entry) {
    const char* label = entry.IsError() ? "error" : entry.level == LogLevel::Warning ? "warning" : "info";
    std::string line = fmt::format("[{}] {}", label, entry.message);
    if (!entry.where.empty()) line += fmt::format(" (at {})", entry.where);
    std::replace_if(
        line.begin(), line.end(), [](unsigned char c) { return c < ' '; }, ' ');
    std::fprintf(stderr, "%s\n", line.c_str());
}

void Tell(const LogEntry& entry) {
    if (echoing) Echo(entry);
    if (notifying) return;

    notifying = true;
    const ScopeExit done([] { notifying = false; });
    // The log is written from catch blocks, so nothing may be thrown out of it.
    try {
        Log::OnEntry().InvokeUncounted(entry);
    } catch (const std::exception& error) {
        Log::Write(LogLevel::Exception, error.what());
    }
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message, std::string_view where, Source source) {
    const LogEntry entry{level, message, where, source};
    if (level != LogLevel::Info) {
        ThisFrame& frame = *thisFrame;
        if (!HasRoom(frame)) return LeaveOut(frame, entry.IsError());
        if (IsRepeated(frame, entry)) return;
    }
    if (entry.IsError()) ++errorCount;
    Tell(entry);
}

void Log::Write(LogLevel level, FunctionRef<std::string()> message, FunctionRef<std::string()> where, Source source) {
    if (ThisFrame& frame = *thisFrame; level != LogLevel::Info && !HasRoom(frame)) {
        return LeaveOut(frame, LogEntry{level, {}, {}, source}.IsError());
    }
    Write(level, message(), where(), source);
}

Event<const LogEntry&>& Log::OnEntry() {
    static Event<const LogEntry&> event;
    return event;
}

int Log::ErrorCount() { return errorCount; }

void Log::SetEcho(bool echo) { echoing = echo; }

void Log::BeginFrame() {
    EndFrame();
    const bool tellEveryLine = thisFrame->tellEveryLine;
    *thisFrame = {.tellEveryLine = tellEveryLine};
}

void Log::EndFrame() {
    ThisFrame& frame = *thisFrame;
    if (frame.leftOut == 0) return;
    // A warning whatever it left out: the errors among them have been counted already, as each was left out.
    const std::string message =
        fmt::format("{} more warnings and errors of this frame are left out", std::exchange(frame.leftOut, 0));
    Tell({LogLevel::Warning, message, {}, {}});
}

void Log::TellEveryLine() { thisFrame->tellEveryLine = true; }

bool Log::FirstRefusalThisFrame(std::string_view kind) { return thisFrame->refusals.emplace(kind).second; }

void Log::Refuse(std::string_view kind, FunctionRef<std::string()> message) {
    if (!FirstRefusalThisFrame(kind)) throw AlreadyTold(std::string(kind) + " is refused");
    throw ContentError(message());
}

}  // namespace Platform
