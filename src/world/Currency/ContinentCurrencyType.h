#pragma once
#include <cstdint>
#include <string>

enum class ContinentCurrencyType : std::int32_t { BlueGems = 0, PurpleGems = 1, YellowGems = 2 };

inline constexpr ContinentCurrencyType kAllContinentCurrencyTypes[] = {
    ContinentCurrencyType::BlueGems, ContinentCurrencyType::PurpleGems, ContinentCurrencyType::YellowGems};

// The member name; a value outside the enumeration prints as its number.
std::string ToString(ContinentCurrencyType type);
