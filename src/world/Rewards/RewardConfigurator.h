#pragma once
// The common checks of every configurator: a description must be there and of its own type
// string; each configurator then reads its texts strictly (RewardConfigReader).
#include <memory>
#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/TypeName.h"
#include "world/Rewards/IRewardConfigurator.h"
#include "world/Rewards/RewardConfigReader.h"

template <typename TReward>
class RewardConfigurator : public IRewardConfigurator {
public:
    std::shared_ptr<IReward> ConfigureReward(const RewardConfig* config) final {
        if (!config) {
            engine::Debug::LogError("Rewards >>> reward config is null");
            return nullptr;
        }
        if (config->RewardType() != GetRewardType()) {
            engine::Debug::LogError("Rewards >> " + engine::ShortTypeNameOf(*this) + " builds \"" + GetRewardType() + "\", not " +
                                    config->Describe());
            return nullptr;
        }
        return Build(*config, RewardConfigReader(*config));
    }

protected:
    virtual std::shared_ptr<TReward> Build(const RewardConfig& config, const RewardConfigReader& read) = 0;
};
