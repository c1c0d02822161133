/*
 * Lets a configurator write only View for its own reward class, while RewardType names that class
 * and Configure casts the reward before handing it on.
 */
#pragma once
// The common check of a view configurator: the reward is of its own class.
#include "platform/engine/Log.h"
#include "platform/engine/TypeName.h"
#include "world/Rewards/Views/IRewardViewConfigurator.h"

template <typename TReward>
class RewardViewConfigurator : public IRewardViewConfigurator {
public:
    const std::type_info& RewardType() const final { return typeid(TReward); }
    std::optional<RewardView> Configure(const IReward& reward) final {
        // Classes derived from TReward pass too; a failed pointer cast gives null and does not
        // throw.
        auto* typed = dynamic_cast<const TReward*>(&reward);
        if (!typed) {
            engine::Debug::LogError("Rewards >> reward [" + engine::ShortTypeNameOf(reward) + "] isn't " + engine::ShortTypeName(typeid(TReward)));
            return std::nullopt;
        }
        return View(*typed);
    }

protected:
    virtual RewardView View(const TReward& reward) = 0;
};
