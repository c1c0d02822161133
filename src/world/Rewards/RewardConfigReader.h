#pragma once
// Strict reads of a reward description's texts. Descriptions come from downloaded tables, so a
// text that does not hold what its reward needs refuses the whole reward: one error names the
// table, the row and the description, and nothing is built (so nothing can be granted).
#include <optional>
#include <string>
#include <string_view>

#include "core/BigIntegerWrapper.h"
#include "production/LocationKeys.h"
#include "world/Rewards/RewardConfig.h"

class RewardConfigReader {
public:
    explicit RewardConfigReader(const RewardConfig& config) : m_Config(config) {}

    // A whole number from 0 to the int range.
    std::optional<int> Count(std::string_view what, const std::string& text) const;
    // The same, or `fallback` (logged) for a text that is none: for rewards whose grant counts
    // even when its amount does not read.
    int CountOr(std::string_view what, const std::string& text, int fallback) const;
    // A finite number of 0 or more.
    std::optional<double> Real(std::string_view what, const std::string& text) const;
    // A whole amount of 0 or more, of any size ("250000", "1.5e12").
    std::optional<Utility::Datas::BigIntegerWrapper> Amount(std::string_view what, const std::string& text) const;
    // An island by member name; `emptyIsland` for an empty text.
    std::optional<::Island> IslandName(std::string_view what, const std::string& text, ::Island emptyIsland) const;
    // A text that must not be empty.
    std::optional<std::string> Name(std::string_view what, const std::string& text) const;

    // "Rewards >> <origin> [<texts>]: <why>, nothing is granted"
    void Refuse(std::string_view why) const;

private:
    const RewardConfig& m_Config;
};
