/*
 * Checks a gem reward's type and count, then credits the matching gem wallet. CollectReward in the
 * base class has already ruled out null and foreign reward types when Collect runs, and a false
 * result means that nothing was added.
 */
#pragma once
// Grants gem rewards to the gem wallets.
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "platform/engine/Component.h"
#include "world/Currency/ContinentCurrencyController.h"
#include "world/Rewards/Collectors/RewardCollector.h"
#include "world/Rewards/GemsReward.h"

class GemsRewardCollector final : public engine::Component, public RewardCollector<GemsReward>, public Hollin::Injectable {
protected:
    bool Collect(const GemsReward& reward) override {
        auto* gems = m_Gems.Get();
        if (!gems) {
            Refuse(reward, "GemsRewardCollector", "no gem wallets in the scene");
            return false;
        }
        // The type arrives as a plain int, so it must lie between 0 and YellowGems before the cast
        // below. A negative count would lower the balance; a count of 0 passes and adds nothing.
        if (reward.Type() < 0 || reward.Type() > static_cast<int>(ContinentCurrencyType::YellowGems) || reward.Value() < 0) {
            Refuse(reward, "GemsRewardCollector", "no gems of type " + std::to_string(reward.Type()) + " and count " + std::to_string(reward.Value()));
            return false;
        }
        gems->AddValue(Utility::Datas::BigIntegerWrapper(reward.Value()), static_cast<ContinentCurrencyType>(reward.Type()));
        return true;
    }

private:
    Hollin::Inject<ContinentCurrencyController> m_Gems{this};
};

HOLLIN_CLASS(GemsRewardCollector, .MonoController().Implements<IRewardCollector>());
