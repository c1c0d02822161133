#pragma once
// Booster rewards show the booster's picture, how many, what it gives and for how long.
#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Component.h"
#include "world/Rewards/BoosterReward.h"
#include "world/Rewards/Views/RewardViewConfigurator.h"

struct BoosterConfig;

class BoosterRewardViewConfigurator final : public engine::Component, public RewardViewConfigurator<BoosterReward> {
public:
    static constexpr const char* m_InstantKey = "reward/instant_coin";
    static constexpr const char* m_BoosterKey = "reward/booster";

    // "reward/instant_coin" with the hours instant cash pays for, else "reward/booster" with
    // the multiplier and the days it runs.
    static std::string DescriptionOf(const BoosterConfig& config);

protected:
    RewardView View(const BoosterReward& reward) override;
};

HOLLIN_CLASS(BoosterRewardViewConfigurator, .MonoController().Implements<IRewardViewConfigurator>());
