#pragma once
// Research points as a currency reward: credited to the lab of the reward's island, and shown
// with that island's research-point icon.
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"
#include "platform/engine/Component.h"
#include "progression/Research/ResearchController.h"
#include "world/Rewards/ICurrencyRewardReceiver.h"
#include "world/Rewards/Views/ICurrencyViewReceiver.h"

class ResearchCurrencyReceiver final : public engine::Component, public ICurrencyRewardReceiver, public Hollin::Injectable {
public:
    std::string GetRewardKey() const override;
    // Refused (logged, nothing granted) without a lab, for an island the lab has no points of, and
    // for an amount that is negative or beyond what a record of points holds.
    bool ReceiveReward(const CurrencyReward& reward) override;
private:
    Hollin::Inject<ResearchController> m_ResearchController{this};
};

class ResearchRewardViewConfigurator final : public engine::Component, public ICurrencyViewReceiver, public Hollin::Injectable {
public:
    std::string GetRewardKey() const override;
    RewardView ReceiveRewardView(const CurrencyReward& reward) override;
private:
    Hollin::Inject<ResearchController> m_ResearchController{this};
};

HOLLIN_CLASS(ResearchCurrencyReceiver, .MonoController().Implements<ICurrencyRewardReceiver>());
HOLLIN_CLASS(ResearchRewardViewConfigurator, .MonoController().Implements<ICurrencyViewReceiver>());
