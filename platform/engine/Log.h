#pragma once
// The engine log: every line goes to the installed sinks (standard error by default).
#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Event.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Extra receivers of every line (log file, tests).
    [[nodiscard]] static Subscription AddSink(std::function<void(LogLevel, const std::string&)> sink);
    // Whether lines are echoed to standard error (info lines only when verbose).
    static void SetConsole(bool errors, bool info);
};

const char* ToString(LogLevel level);

}  // namespace engine
