#pragma once
// A super manager given as a reward (the dragon and elemental offers sell them) shows his
// portrait, the count 1 and his name.
#include <string>

#include "core/Hollin/ClassInfo.h"
#include "data/Localization/Localization.h"
#include "platform/engine/Component.h"
#include "world/Rewards/ManagerReward.h"
#include "world/Rewards/RewardsConstants.h"
#include "world/Rewards/Views/RewardViewConfigurator.h"

class SuperManagerRewardViewConfigurator final : public engine::Component, public RewardViewConfigurator<ManagerReward> {
protected:
    RewardView View(const ManagerReward& reward) override {
        const std::string id = std::to_string(reward.ID());
        return RewardView("SuperManagers/Icons/" + id, 1, Utility::Localization::Localize("supermanager_name_" + id), RewardsConstants::SuperManager, id);
    }
};

HOLLIN_CLASS(SuperManagerRewardViewConfigurator, .MonoController().Implements<IRewardViewConfigurator>());
