/*
 * Sends each log line to standard error, if the console flags allow it, and then to the subscribed
 * sinks. The three level-named calls all end in Write, and one mutex guards the flags and the sink
 * list they share.
 */
#include "platform/engine/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {

namespace {
struct LogState {
    std::mutex mutex;
    Event<LogLevel, const std::string&> sinks;
    bool consoleErrors = true;
    bool consoleInfo = false;
};
// Never destroyed: objects torn down at exit (a scene the program never reset) may still log.
LogState& State() {
    static LogState* state = new LogState;
    return *state;
}
}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    // Reached only by a value cast from outside the enum.
    return "?";
}

void Debug::Write(LogLevel level, std::string_view message) {
    auto& s = State();
    std::string line(message);
    // Held until the sinks have returned, which keeps lines from different threads whole and in
    // one order. The mutex is not recursive, so a sink must not log or change the console flags.
    std::lock_guard lock(s.mutex);
    if ((level == LogLevel::Info && s.consoleInfo) || (level != LogLevel::Info && s.consoleErrors))
        std::fprintf(stderr, "[%s] %s\n", ToString(level), line.c_str());
    s.sinks.Invoke(level, line);
}

void Debug::Log(std::string_view message) { Write(LogLevel::Info, message); }
void Debug::LogWarning(std::string_view message) { Write(LogLevel::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogLevel::Error, message); }

Subscription Debug::AddSink(std::function<void(LogLevel, const std::string&)> sink) {
    std::lock_guard lock(State().mutex);
    return State().sinks.Subscribe(std::move(sink));
}

void Debug::SetConsole(bool errors, bool info) {
    std::lock_guard lock(State().mutex);
    State().consoleErrors = errors;
    State().consoleInfo = info;
}

}  // namespace engine
