#pragma once
// The common checks of a collector: a reward must be there and of the collector's own class.
#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/TypeName.h"
#include "world/Rewards/IRewardCollector.h"

template <typename TReward>
class RewardCollector : public IRewardCollector {
public:
    const std::type_info& GetRewardType() const final { return typeid(TReward); }
    bool CollectReward(const IReward* reward) final {
        if (!reward) {
            engine::Debug::LogError("Rewards >>> reward is null");
            return false;
        }
        auto* typed = dynamic_cast<const TReward*>(reward);
        if (!typed) {
            engine::Debug::LogError("Rewards >> reward [" + engine::ShortTypeNameOf(*reward) + "] does not " + engine::ShortTypeName(typeid(TReward)));
            return false;
        }
        return Collect(*typed);
    }

protected:
    virtual bool Collect(const TReward& reward) = 0;

    // "Rewards >> <collector>: <why> (<origin>), nothing is granted"
    static void Refuse(const IReward& reward, const std::string& collector, const std::string& why) {
        std::string origin = reward.Origin().empty() ? std::string() : " (" + reward.Origin() + ")";
        engine::Debug::LogError("Rewards >> " + collector + ": " + why + origin + ", nothing is granted");
    }
};
