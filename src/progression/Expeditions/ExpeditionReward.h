#pragma once
// A reward asset of the older expedition cards: what it grants, its picture and the range its
// amount is drawn from; boosters come from weighted chance groups. The present offers are
// drawn from the big expedition config instead; the old card slot layout reads this one.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/WeightLib.h"
#include "progression/Boosters/BoosterConfig.h"
#include "progression/Expeditions/BigExpeditionConfig.h"
#include "world/Rewards/RewardRef.h"

class ExpeditionReward {
public:
    struct ChanceGroup final : Utility::Weights::IHasWeight {
        float weight = 0;
        std::int32_t id = 0;
        BoosterConfig config;
        float Weight() const override { return weight; }
    };

    ::RewardType rewardType = ::RewardType::None;
    RarityObject rarityObject = RarityObject::None;
    std::string icon;
    int amountRewardMin = 1;
    int amountRewardMax = 2;
    std::int32_t idReward = 0;
    std::int32_t id = 0;
    std::vector<ChanceGroup> chanceGroups;

    // A fresh draw in [amountRewardMin, amountRewardMax), kept as the last amount.
    int AmountReward() { return GetAmountReward(); }
    int GetAmountReward();
    int LastAmount() const { return amountReward; }
    // A chance group drawn by weight; null when none has a weight.
    const ChanceGroup* GetRandomBooster() const;
    const ChanceGroup* GetSpecificBoosterByID(std::int32_t groupId) const;
    // What granting it as `type` gives: the first group's booster for boosters and soft money,
    // hard currency for hard money, otherwise its own reward id. Null type: nothing.
    std::optional<RewardRef> RewardOf(::RewardType type) const;
    // Grants it through the reward master with a fresh amount; false when nothing was granted.
    bool GetReward(::RewardType type);

private:
    int amountReward = 0;
};
