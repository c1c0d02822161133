#pragma once
#include <cstdint>
#include <string>

namespace Tutorial {

// The zero value is Completed: a block whose state was never set reads as completed.
enum class BlockState : std::int32_t { Completed = 0, Waiting = 1, Blocked = 2, InProgress = 3 };

inline std::string ToString(BlockState state) {
    switch (state) {
        case BlockState::Completed: return "Completed";
        case BlockState::Waiting: return "Waiting";
        case BlockState::Blocked: return "Blocked";
        case BlockState::InProgress: return "InProgress";
    }
    return std::to_string(static_cast<int>(state));
}

}  // namespace Tutorial
