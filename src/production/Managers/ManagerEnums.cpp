/*
 * Converts the manager enums to text and back through name tables indexed by the enum's number.
 * Two templates do the work for all three enums, and the public functions just choose the table.
 */
#include "production/Managers/ManagerEnums.h"

#include <array>
#include <charconv>

namespace {

template <typename E, std::size_t N>
std::string ManagerEnumName(E value, const std::array<const char*, N>& names) {
    // The index stays signed so that a negative value fails the first test instead of wrapping to
    // a huge one.
    const auto index = static_cast<std::int32_t>(value);
    if (index >= 0 && static_cast<std::size_t>(index) < N) return names[static_cast<std::size_t>(index)];
    return std::to_string(index);
}

template <typename E, std::size_t N>
std::optional<E> ParseManagerEnum(std::string_view text, const std::array<const char*, N>& names) {
    // Names must match exactly, including case. Otherwise the whole text has to be a number inside
    // the table: for ManagerType "4" gives CargoAmount, while "6", "4x" and an empty text give
    // none.
    for (std::size_t i = 0; i < N; ++i)
        if (text == names[i]) return static_cast<E>(i);
    int number = -1;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc() && end == text.data() + text.size() && number >= 0 && static_cast<std::size_t>(number) < N)
        return static_cast<E>(number);
    return std::nullopt;
}

// The order must follow the enum values. An entry left out at the end would be a null pointer,
// which cannot be made into a string.
constexpr std::array<const char*, kManagerTypeCount> kTypes{"MoveSpeed", "Sale", "MineSpeed", "LoadSpeed", "CargoAmount", "Super"};
// The escaped bytes are the UTF-8 form of the Cyrillic letter in the member's name.
constexpr std::array<const char*, kManagerRarityCount> kRarities{"Common", "Rar\xD1\x83", "Zedo", "Legendary"};
constexpr std::array<const char*, 3> kStates{"Ready", "Active", "Cooldown"};

}  // namespace

std::string ToString(ManagerType value) { return ManagerEnumName(value, kTypes); }
std::string ToString(ManagerRarity value) { return ManagerEnumName(value, kRarities); }
std::string ToString(TimerState value) { return ManagerEnumName(value, kStates); }

std::optional<ManagerType> ParseManagerType(std::string_view name) { return ParseManagerEnum<ManagerType>(name, kTypes); }
std::optional<ManagerRarity> ParseManagerRarity(std::string_view name) {
    // The Latin spelling is not in the table, so it is caught first; ToString still prints the
    // Cyrillic one.
    if (name == "Rary") return ManagerRarity::Rarу;
    return ParseManagerEnum<ManagerRarity>(name, kRarities);
}
std::optional<TimerState> ParseTimerState(std::string_view name) { return ParseManagerEnum<TimerState>(name, kStates); }
