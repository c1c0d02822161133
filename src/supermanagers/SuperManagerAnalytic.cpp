/*
 * Builds the analytics events of the super managers and the continent mines and passes them to the
 * product analytics. Each event method only maps its arguments to named JSON fields, and all of
 * them go out through Send, which picks the receiver. LogUpgradePaid sits one step higher: it
 * derives the name, amount and reason from the id and price, then uses the general upgrade event.
 */
#include "supermanagers/SuperManagerAnalytic.h"

#include <nlohmann/json.hpp>

#include "core/Hollin/Beans.h"
#include "core/TextLocalizer.h"
#include "platform/services/IAnalyticEvents.h"
#include "supermanagers/SuperManagerConstant.h"

void SuperManagerAnalytic::Send(const std::string& name, const nlohmann::json& parameters) {
    // Looked up at each send when none was given, so an analytics service registered later is
    // still found. With none at all the event is dropped silently.
    services::IAnalyticEvents* analytics = m_Analytics ? m_Analytics : Hollin::Beans::Find<services::IAnalyticEvents>();
    if (analytics) analytics->LogEvent(name, parameters, services::AnalyticType::ProductAnalytics);
}

// The text depends on the player's language, so the same manager can be reported under several
// names; the index sent beside it is what identifies it.
std::string SuperManagerAnalytic::ManagerName(int index) { return TextLocalizer::Localize(SuperManagerConstant::KeySupermanagerName + std::to_string(index)); }

void SuperManagerAnalytic::LogEvenContinentOpen(const std::string& spentCurrency, const std::string& spentAmount) {
    // Each inner pair starts with a string, which makes the JSON library build an object and not
    // an array. The event and field names are sent exactly as written, capitals included.
    Send("continent_open", {{"spent_currency", spentCurrency}, {"spent_amount", spentAmount}});
}

void SuperManagerAnalytic::LogEvenContinentMineBuy(int number, const std::string& spentCurrency, const std::string& spentAmount) {
    Send("Emerald_mine_buy", {{"c_mine_n", number}, {"spent_currency", spentCurrency}, {"spent_amount", spentAmount}});
}

// The count goes out as "c_mine_time", the same field the finish and task events use, so the three
// can be matched by mine number and count.
void SuperManagerAnalytic::LogEvenContinentMineStart(int number, int count) { Send("Emerald_mine_start", {{"c_mine_n", number}, {"c_mine_time", count}}); }

void SuperManagerAnalytic::LogEvenContinentMineFinish(int number, int count, const std::string& reward1, const std::string& reward2,
                                                      const std::string& reward3, float finishTimer) {
    // The three reward fields are sent every time, even when a text is empty.
    Send("Emerald_mine_finish", {{"c_mine_n", number},
                                 {"c_mine_time", count},
                                 {"reward_1", reward1},
                                 {"reward_2", reward2},
                                 {"reward_3", reward3},
                                 {"finish_timer", finishTimer}});
}

void SuperManagerAnalytic::LogEvenContinentTask(int number, int count, const std::string& reward1, const std::string& reward2,
                                                const std::string& reward3, int taskNumber) {
    // Same fields as the finish event, with the task number in place of the timer.
    Send("Emerald_task",
         {{"c_mine_n", number}, {"c_mine_time", count}, {"reward_1", reward1}, {"reward_2", reward2}, {"reward_3", reward3}, {"task_n", taskNumber}});
}

void SuperManagerAnalytic::LogEvenContinentGemsPurchase(int type, const std::string& spent, const std::string& rewardAmount) {
    // The type is sent as the bare number the caller passes.
    Send("gems_purchase", {{"type", type}, {"spent", spent}, {"reward_amount", rewardAmount}});
}

void SuperManagerAnalytic::LogEvenGetSupermanager(int index, const std::string& nameManager, ManagerRarity rarity, const std::string& spentAmount,
                                                  const std::string& reasonType) {
    // The amount is free text: the reward collector passes its price label here, with
    // "super_manager_inapp" as the reason.
    Send("BuyingSupermanager", {{"supermanager_n", index},
                                {"supermanager_name", nameManager},
                                {"rarity", ToString(rarity)},
                                {"spent_amount", spentAmount},
                                {"reason_type", reasonType}});
}

void SuperManagerAnalytic::LogEvenSupermanagerUpgrade(int index, const std::string& nameManager, ManagerRarity rarity, const std::string& spentAmount,
                                                      const std::string& reasonType, int dataLevel, int dataRang) {
    Send("supermanager_upgrade", {{"supermanager_n", index},
                                  {"supermanager_name", nameManager},
                                  {"rarity", ToString(rarity)},
                                  {"spent_amount", spentAmount},
                                  {"reason_type", reasonType},
                                  {"Level", dataLevel},
                                  {"Rang", dataRang}});
}

void SuperManagerAnalytic::LogUpgradePaid(int index, ManagerRarity rarity, const ContinentCurrencyPrice& price, int dataLevel, int dataRang) {
    // A price of 50 purple gems is sent as amount "50" with reason "up_lvl"; the same 50 in
    // another currency gets "promotion". Level and rank fields carry what the caller passes, so
    // the caller decides whether they are the values before or after the upgrade.
    LogEvenSupermanagerUpgrade(index, ManagerName(index), rarity, price.Value.ToString(), ReasonType(price.Type), dataLevel, dataRang);
}
