/*
 * Works out the gem type from the reward's location and asks the injected gem controller for that
 * gem's icon and name.
 */
#pragma once
// Gems paid as a currency reward show the icon and name of the gem type their continent names.
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "platform/engine/Component.h"
#include "world/Currency/ContinentCurrencyController.h"
#include "world/Rewards/RewardsConstants.h"
#include "world/Rewards/Views/ICurrencyViewReceiver.h"

class ContinentCurrencyRewardViewReceiver final : public engine::Component, public ICurrencyViewReceiver, public Hollin::Injectable {
public:
    std::string GetRewardKey() const override { return RewardsConstants::ContinentCurrency; }
    RewardView ReceiveRewardView(const CurrencyReward& reward) override {
        auto* gems = m_Gems.Get();
        // The island's distance from Continent1 is the gem type: Continent1 gives 0, the next
        // island value 1. This holds only while both enums keep the same order.
        int type = static_cast<int>(reward.Location().island) - static_cast<int>(Island::Continent1);
        // Islands before Continent1 give a negative type and those past YellowGems have no gem;
        // both get the empty view, as does a missing controller.
        if (!gems || type < 0 || type > static_cast<int>(ContinentCurrencyType::YellowGems)) return RewardView();
        auto gem = static_cast<ContinentCurrencyType>(type);
        return RewardView(gems->GetIcon(gem), reward.RewardValue(), " " + gems->GetName(gem), RewardsConstants::CurrencyRewardType,
                          RewardsConstants::ContinentCurrency);
    }

private:
    Hollin::Inject<ContinentCurrencyController> m_Gems{this};
};

HOLLIN_CLASS(ContinentCurrencyRewardViewReceiver, .MonoController().Implements<ICurrencyViewReceiver>());
