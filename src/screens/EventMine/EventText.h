#pragma once
// The event's texts come from its content with `{}` places for their values: a text whose
// places do not fit its values is shown as it stands rather than failing the window.
#include <exception>
#include <string>
#include <utility>

#include <fmt/format.h>

template <typename... Args>
std::string FormatEventText(const std::string& pattern, Args&&... args) {
    try {
        return fmt::format(fmt::runtime(pattern), std::forward<Args>(args)...);
    } catch (const std::exception&) {
        return pattern;
    }
}
