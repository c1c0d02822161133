#pragma once
// The analytics events of the super managers and the continent mines, sent to the product
// analytics service. Big amounts go as their full digits. Keeps nothing of its own.
#include <string>

#include <nlohmann/json.hpp>

#include "core/BigIntegerWrapper.h"
#include "production/Managers/ManagerEnums.h"
#include "world/Currency/ContinentCurrencyPrice.h"

namespace services {
class IAnalyticEvents;
}

class SuperManagerAnalytic {
public:
    // Null: the events go to whichever analytics the container holds when they are sent.
    explicit SuperManagerAnalytic(services::IAnalyticEvents* analytics = nullptr) : m_Analytics(analytics) {}

    void LogEvenContinentOpen(const std::string& spentCurrency, const std::string& spentAmount);
    void LogEvenContinentMineBuy(int continentMinenNumber, const std::string& spentCurrency, const std::string& spentAmount);
    void LogEvenContinentMineStart(int continentMinenNumber, int continentMineCount);
    void LogEvenContinentMineFinish(int continentMinenNumber, int continentMineCount, const std::string& continentTaskReward1,
                                    const std::string& continentTaskReward2, const std::string& continentTaskReward3, float continentFinishTimer);
    void LogEvenContinentTask(int continentMinenNumber, int continentMineCount, const std::string& continentTaskReward1,
                              const std::string& continentTaskReward2, const std::string& continentTaskReward3, int continentTaskNumber);
    void LogEvenContinentGemsPurchase(int continentGemsType, const std::string& continentGemsSpent, const std::string& continentGemsRewardAmount);
    void LogEvenGetSupermanager(int index, const std::string& nameManager, ManagerRarity rarity, const std::string& spentAmount,
                                const std::string& reasonType);
    void LogEvenSupermanagerUpgrade(int index, const std::string& nameManager, ManagerRarity rarity, const std::string& spentAmount,
                                    const std::string& reasonType, int dataLevel, int dataRang);
    // A paid level or star: "up_lvl" for purple gems, "promotion" for every other price.
    void LogUpgradePaid(int index, ManagerRarity rarity, const ContinentCurrencyPrice& price, int dataLevel, int dataRang);

    // The manager's name in the player's language.
    static std::string ManagerName(int index);
    static std::string ReasonType(ContinentCurrencyType paidWith) { return paidWith == ContinentCurrencyType::PurpleGems ? "up_lvl" : "promotion"; }

private:
    void Send(const std::string& name, const nlohmann::json& parameters);

    services::IAnalyticEvents* m_Analytics;
};
