/*
 * Gathers the strings that reward descriptions and currency rewards are keyed by. Type strings are
 * looked up exactly, case included, so changing a spelling here means changing the tables with it.
 */
#pragma once
// The reward type strings and currency keys that config tables use.
class RewardsConstants {
public:
    // These are plain character pointers: compare them through std::string, since == between two
    // of them compares addresses.
    static constexpr const char* CurrencyRewardType = "currency";
    static constexpr const char* ChestRewardType = "chest";
    static constexpr const char* BoosterRewardType = "booster";
    static constexpr const char* ShopRewardType = "shop";
    static constexpr const char* ContinentTasksBooster = "continentTasksBooster";
    // The currency key that RewardCollectorsContainer::GrantSoftCurrency puts on its payouts.
    static constexpr const char* SoftCurrency = "soft";
    // Turned into soft currency worth the current location's income over reward_amount seconds.
    static constexpr const char* IncomeSoftCurrency = "income_soft";
    static constexpr const char* GemsCurrency = "gems";
    static constexpr const char* HardCurrency = "hard";
    static constexpr const char* EventCurrency = "event";
    static constexpr const char* ResearchCurrency = "research";
    static constexpr const char* ContinentCurrency = "continentCurrency";
    static constexpr const char* SuperManager = "superManager";
    static constexpr const char* BattlePass = "battle_pass";
    static constexpr const char* BattlePassPoint = "battle_pass_point";
    static constexpr const char* Equipment = "equipment";
    static constexpr const char* Reagent = "reagent";
    // These last keys start with a capital, unlike those above; bringing them into line would
    // break an exact match.
    static constexpr const char* AdvertisingTicket = "AdvertisingTicket";
    static constexpr const char* SuperManagerFragment = "SuperManagerFragment";
    static constexpr const char* FragmentsBriefcase = "FragmentsBriefcase";
};
