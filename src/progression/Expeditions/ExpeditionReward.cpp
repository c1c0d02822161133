/*
 * Resolves a requested reward type to a concrete reference and pays it out: GetReward asks
 * RewardOf what to grant, draws an amount and passes both to the reward master. The weighted
 * booster draw stands apart from that path, which takes the first chance group.
 */
#include "progression/Expeditions/ExpeditionReward.h"

#include "core/RandomSource.h"
#include "platform/engine/Log.h"
#include "world/Rewards/RewardMaster.h"

int ExpeditionReward::GetAmountReward() {
    // Each call overwrites the stored amount, so LastAmount tells only the latest draw. With the
    // default range of 1 to 2 the result is 1.
    amountReward = RandomSource::Shared().Range(amountRewardMin, amountRewardMax);
    return amountReward;
}

const ExpeditionReward::ChanceGroup* ExpeditionReward::GetRandomBooster() const {
    float total = 0;
    // Negative weights add nothing. Weights 0 and 3 total 3 and go on to the draw; an empty list,
    // or 0 and 0, totals 0 and ends in null.
    for (const auto& group : chanceGroups) total += group.weight > 0 ? group.weight : 0;
    if (total <= 0) {
        engine::Debug::LogError("ExpeditionReward >>> no chance group with a weight in reward " + std::to_string(id));
        return nullptr;
    }
    return &Utility::Weights::WeightLib::GetWeightObject(chanceGroups);
}

const ExpeditionReward::ChanceGroup* ExpeditionReward::GetSpecificBoosterByID(std::int32_t groupId) const {
    for (const auto& group : chanceGroups)
        if (group.id == groupId) return &group;
    return nullptr;
}

std::optional<RewardRef> ExpeditionReward::RewardOf(::RewardType type) const {
    switch (type) {
        case ::RewardType::None: return std::nullopt;
        case ::RewardType::Boost:
        case ::RewardType::MoneySoft:
            if (chanceGroups.empty()) {
                engine::Debug::LogError("ExpeditionReward >>> reward " + std::to_string(id) + " has no booster to grant");
                return std::nullopt;
            }
            return RewardRef(::RewardType::Boost, chanceGroups.front().config.id);
        case ::RewardType::MoneyHard: return RewardRef(::RewardType::MoneyHard, 0);
        default: return RewardRef(type, idReward);
    }
}

bool ExpeditionReward::GetReward(::RewardType type) {
    const auto reward = RewardOf(type);
    auto* master = RewardMaster::Instance();
    // Both are checked before the amount is drawn, so a refused grant leaves LastAmount unchanged.
    if (!reward || !master) return false;
    if (type == ::RewardType::MoneyHard) engine::Debug::Log("Вы получили Hard Money");
    master->AddReward(*reward, GetAmountReward(), false);
    return true;
}
