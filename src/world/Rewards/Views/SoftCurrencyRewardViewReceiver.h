/*
 * Declares the receiver that answers for soft currency: GetRewardKey names the currency, and
 * ReceiveRewardView makes the view with sprites from an injected list.
 */
#pragma once
// Soft rewards show the soft-currency icon of their island.
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "platform/engine/Component.h"
#include "world/Rewards/RewardsConstants.h"
#include "world/Locations/ICurrencySprites.h"
#include "world/Rewards/Views/ICurrencyViewReceiver.h"

class SoftCurrencyRewardViewReceiver final : public engine::Component, public ICurrencyViewReceiver, public Hollin::Injectable {
public:
    std::string GetRewardKey() const override { return RewardsConstants::SoftCurrency; }
    // Reads only the first entry of m_Locations; an empty list still gives a view with its value.
    RewardView ReceiveRewardView(const CurrencyReward& reward) override;

private:
    // The locations controller.
    Hollin::InjectList<ICurrencySprites> m_Locations{this};
};

HOLLIN_CLASS(SoftCurrencyRewardViewReceiver, .MonoController().Implements<ICurrencyViewReceiver>());
