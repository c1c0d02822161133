/*
 * Turns a reward kind into its member name as text.
 */
#include "world/Rewards/RewardType.h"

std::string ToString(RewardType type) {
    switch (type) {
        case RewardType::None: return "None";
        case RewardType::Chest: return "Chest";
        case RewardType::Boost: return "Boost";
        case RewardType::MoneyHard: return "MoneyHard";
        case RewardType::Research: return "Research";
        case RewardType::MoneySoft: return "MoneySoft";
        case RewardType::SuperBoost: return "SuperBoost";
        case RewardType::PointSeason: return "PointSeason";
        case RewardType::ContinentCurrency: return "ContinentCurrency";
        case RewardType::SuperManager: return "SuperManager";
    }
    // Reached by numbers cast in from JSON that match no member: 7 prints as 7. Leaving default
    // out of the switch lets compilers warn when a new member has no case.
    return std::to_string(static_cast<std::int32_t>(type));
}
