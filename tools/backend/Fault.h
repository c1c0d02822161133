#pragma once
// What the backend does wrong on purpose at one endpoint, to show how the game copes.
#include <optional>
#include <string>
#include <string_view>

namespace backend {

enum class FaultMode { None, Delay, Drop, ServerError, Truncated, Malformed, Huge, WrongHash, BadEntry };

struct Fault {
    FaultMode mode = FaultMode::None;
    int delayMs = 0;  // Delay only

    // "none", "delay:MS", "drop", "500", "truncated", "malformed", "huge"; none for anything else.
    static std::optional<Fault> Parse(std::string_view text);
    std::string ToString() const;
};

}  // namespace backend
