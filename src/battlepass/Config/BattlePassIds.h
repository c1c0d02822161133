#pragma once
// The pass ids: every per-pass object is found by one of these.
namespace BattlePassIds {
inline constexpr const char* Booster = "booster_pass";
inline constexpr const char* Traning = "traning_pass";
inline constexpr const char* Weekend = "weekend_pass";
}  // namespace BattlePassIds
