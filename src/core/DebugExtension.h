#pragma once
// Logging helper: a line with the caller's class name in front, "{0} >>> {1}", or with the
// calling method as well, "{0}.{1} >>> {2}".
#include <source_location>
#include <string>
#include <string_view>

#include "platform/engine/Log.h"
#include "platform/engine/TypeName.h"

class DebugExtension {
public:
    static inline bool m_IsLog = true;

    template <typename Context>
    static void Log(const Context& context, std::string_view message) {
        if (m_IsLog) engine::Debug::Log(Line(engine::ShortTypeNameOf(context), message));
    }
    template <typename Context>
    static void LogError(const Context& context, std::string_view message) {
        if (m_IsLog) engine::Debug::LogError(Line(engine::ShortTypeNameOf(context), message));
    }
    template <typename Context>
    static void LogErrorMethod(const Context& context, std::string_view message,
                               std::source_location caller = std::source_location::current()) {
        if (!m_IsLog) return;
        engine::Debug::LogError(engine::ShortTypeNameOf(context) + "." + MethodName(caller.function_name()) + " >>> " + std::string(message));
    }

    // "void A::B::Read(int) const" -> "Read".
    static std::string MethodName(std::string_view signature);

private:
    static std::string Line(const std::string& type, std::string_view message) { return type + " >>> " + std::string(message); }
};
