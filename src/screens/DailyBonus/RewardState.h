#pragma once
// Where a day card stands in the row: taken, today's, or still to come.
#include <cstdint>

enum class RewardState : std::int32_t { Passed = 0, Enable = 1, Future = 2 };
