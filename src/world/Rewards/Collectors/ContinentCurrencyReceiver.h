/*
 * Derives a gem type from the island of a currency reward and adds the amount to that gem wallet.
 * CurrencyRewardCollector picks this receiver by its key and returns its result unchanged, so
 * false means that nothing was credited and the reason was logged.
 */
#pragma once
// Credits "continentCurrency" rewards: the reward's continent island names the gem type
// (Continent1 blue, Continent2 purple, Continent3 yellow).
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "platform/engine/Component.h"
#include "platform/engine/Log.h"
#include "world/Currency/ContinentCurrencyController.h"
#include "world/Rewards/ICurrencyRewardReceiver.h"
#include "world/Rewards/RewardsConstants.h"

class ContinentCurrencyReceiver final : public engine::Component, public ICurrencyRewardReceiver, public Hollin::Injectable {
public:
    std::string GetRewardKey() const override { return RewardsConstants::ContinentCurrency; }
    bool ReceiveReward(const CurrencyReward& reward) override {
        auto* wallet = m_Wallet.Get();
        if (!wallet) return Refuse(reward, "no ContinentCurrencyController in the scene");
        // The distance from Continent1 serves as the gem type, so the islands and
        // ContinentCurrencyType must keep the same order: Continent2 gives 1, the purple gems.
        int type = static_cast<int>(reward.Location().island) - static_cast<int>(Island::Continent1);
        // Rejects islands outside the three continents before the cast below, which would
        // otherwise produce a value that is no gem type.
        if (type < 0 || type > static_cast<int>(ContinentCurrencyType::YellowGems))
            return Refuse(reward, ToString(reward.Location().island) + " names no gem type");
        wallet->AddValue(reward.RewardValue(), static_cast<ContinentCurrencyType>(type));
        return true;
    }

private:
    bool Refuse(const CurrencyReward& reward, const std::string& why) {
        std::string origin = reward.Origin().empty() ? std::string() : " (" + reward.Origin() + ")";
        engine::Debug::LogError("Rewards >> ContinentCurrencyReceiver: " + why + origin + ", nothing is granted");
        return false;
    }

    Hollin::Inject<ContinentCurrencyController> m_Wallet{this};
};

HOLLIN_CLASS(ContinentCurrencyReceiver, .MonoController().Implements<ICurrencyRewardReceiver>());
