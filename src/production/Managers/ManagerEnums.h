#pragma once
// The enumerations of the managers. Their values are stored in save records as numbers.
// The animations of a seated manager's figure (ManagerAnims) are with the other figure
// animations in CharacterEnums.h.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "production/Characters/CharacterEnums.h"

// The kind of ability; Super is the kind of the super managers.
enum class ManagerType : std::int32_t { MoveSpeed = 0, Sale = 1, MineSpeed = 2, LoadSpeed = 3, CargoAmount = 4, Super = 5 };
inline constexpr int kManagerTypeCount = 6;

// The last letter of Rarу is the Cyrillic look-alike of the Latin y (U+0443).
enum class ManagerRarity : std::int32_t { Common = 0, Rarу = 1, Zedo = 2, Legendary = 3 };
inline constexpr int kManagerRarityCount = 4;

// The phase of a manager's ability.
enum class TimerState : std::int32_t { Ready = 0, Active = 1, Cooldown = 2 };

// Member names; a value that is not a member prints as its number.
std::string ToString(ManagerType value);
std::string ToString(ManagerRarity value);
std::string ToString(TimerState value);

// By member name or number. Rarу also reads in plain Latin ("Rary").
std::optional<ManagerType> ParseManagerType(std::string_view name);
std::optional<ManagerRarity> ParseManagerRarity(std::string_view name);
std::optional<TimerState> ParseTimerState(std::string_view name);
