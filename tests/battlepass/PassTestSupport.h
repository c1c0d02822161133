/*
 * Pass logic under test is handed these recorders in place of its real view, analytics and reward
 * collector, and the test then reads back what reached them. Most view calls become one line of
 * text in a shared log, in call order, so a test can check both what happened and in which
 * sequence. The builders at the end supply the input: a config made from a few thresholds, and
 * rewards made without configurators.
 */
#pragma once
// Small doubles for the pass tests: a view that records what it was told, analytics that
// record events, and pass configs built in a line.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battlepass/Config/BattlePassConfig.h"
#include "battlepass/Engine/IBattlePassViewManager.h"
#include "battlepass/core/IBattlePassRewardCollector.h"
#include "platform/services/IAnalyticEvents.h"
#include "world/Rewards/GemsReward.h"

namespace pass_tests {

class RecordingView final : public IBattlePassViewManager {
public:
    std::vector<std::string> calls;
    std::vector<int> shownFree, shownPremium;
    // Default-constructed until InitBattlePass moves the pass's callbacks in, so a test that plays
    // the user's part must let the pass initialise first; a second init replaces them.
    BattlePassViewActions actions;

    void InitBattlePass(const ::BattlePassReward& premium, const BattlePassSettings&, const BattlePassSettings&, BattlePassViewActions a,
                        std::optional<DateTime>) override {
        actions = std::move(a);
        calls.push_back("InitBattlePass " + premium.IndexBattlePass());
    }
    // Counted apart from the log, so status refreshes add no entries between the calls a test
    // compares.
    void UpdateStatuses(const std::string&, const std::vector<LevelStatus>&, const std::vector<LevelStatus>&) override { ++updates; }
    void NewLevel(const std::string& index) override { calls.push_back("NewLevel " + index); }
    // Logs the number and drops the pass index, so the entries of two passes look alike here.
    void ShowBattlePassReward(const std::string&, int i) override { calls.push_back("ShowBattlePassReward " + std::to_string(i)); }
    void ShowPremiumBattlePassReward(const std::string&, int i) override { calls.push_back("ShowPremiumBattlePassReward " + std::to_string(i)); }
    // The two lists hold the latest call's values; the log entry is the bare name.
    void ShowRewards(const std::string&, const std::vector<int>& free, const std::vector<int>& premium) override {
        shownFree = free;
        shownPremium = premium;
        calls.push_back("ShowRewards");
    }
    void CloseBuyLevelWindow() override { calls.push_back("CloseBuyLevelWindow"); }
    void OffBattlePass(const std::string& index) override { calls.push_back("OffBattlePass " + index); }
    void ClearBattlePassSkin(const std::string&) override {}
    // Already completed, so code awaiting the skin has nothing to wait for.
    tasks::Task<> AddBattlePassSkin(const std::string&) override { return tasks::CompletedTask(); }
    void SetStartIndex(const std::string&) override {}
    void FirstStartBattlePass(const std::string& index) override { calls.push_back("FirstStartBattlePass " + index); }
    void FirstSoonOverBattlePass(const std::string& index) override { calls.push_back("FirstSoonOverBattlePass " + index); }
    void ShowBattlePassWindow(const std::string&) override {}
    void ShowBattlePassRewardOfferWindow(const std::string& index) override { calls.push_back("ShowBattlePassRewardOfferWindow " + index); }

    // Matches the whole entry, argument included: after NewLevel("a"), Count("NewLevel a") is 1
    // and Count("NewLevel") is 0.
    int Count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) n += c == call;
        return n;
    }
    int updates = 0;
};

class RecordingAnalytics final : public services::IAnalyticEvents {
public:
    struct Sent {
        std::string name;
        nlohmann::json parameters;
    };
    std::vector<Sent> events;
    // The analytic type is dropped, so one event sent under two types shows up as two equal
    // entries.
    void LogEvent(const std::string& name, const nlohmann::json& parameters, services::AnalyticType) override { events.push_back({name, parameters}); }
    // Returns copies in sending order, empty when no event has that name.
    std::vector<Sent> Named(const std::string& name) const {
        std::vector<Sent> out;
        for (const auto& e : events)
            if (e.name == name) out.push_back(e);
        return out;
    }
};

// Grants nothing; remembers the thresholds of the levels it was asked to grant.
class RecordingLevelCollector final : public BattlePass::Core::IBattlePassRewardCollector {
public:
    void CollectReward(const BattlePass::Core::IBattlePassContainer& container) override { granted.push_back(container.GetPointsToLevelup()); }
    std::vector<int> granted;
};

// A pass with these thresholds, the same price per missing point on every level, and the
// premium product `Pass` sold once a run.
inline BattlePassConfig Config(const std::string& id, std::vector<int> thresholds, int price = 3, float progress = 3600, float wait = 600) {
    BattlePassConfig config;
    config.m_Id = id;
    config.m_PassTimeProgress = progress;
    config.m_PassTimeWait = wait;
    // The offer added below carries the same product id; change the two together.
    config.m_PassOffer = IAppType::Pass;
    OfferRewardConfig offer;
    offer.m_IAppType = IAppType::Pass;
    offer.m_CountMaxBuyEvent = 1;
    config.m_Offers.push_back(offer);
    // Thresholds are taken in the order given, neither sorted nor checked: {10, 30} makes two
    // levels that require 10 and 30 points, and an empty list makes a pass without levels.
    for (int t : thresholds) {
        LevelConfig level;
        level.m_RequiredPoints = t;
        level.m_Price = price;
        level.m_Rewards = {RewardConfig("gems", "", "0", "1")};
        level.m_RewardsPremium = {RewardConfig("gems", "", "1", "1")};
        config.m_Levels.push_back(level);
    }
    return config;
}

// One gem reward per described reward, so that tests need no reward configurators.
inline BattlePass::Core::RewardList BuildGems(const std::vector<RewardConfig>& configs) {
    BattlePass::Core::RewardList rewards;
    // Only the number of descriptions matters: three configs give three identical rewards,
    // whatever they describe.
    for (std::size_t i = 0; i < configs.size(); ++i) rewards.push_back(std::make_shared<GemsReward>(0, 1));
    return rewards;
}

}  // namespace pass_tests
