/*
 * Table text is put together from Header, Groups and rows by Mine, and Parse turns it into the
 * same config objects the game code reads, with BuildCurrency making the rewards. The fakes stand
 * behind the interfaces the continent code calls. FakeLines changes its state first and then
 * raises the event, so a listener reads the new value. The view, map and analytics fakes write
 * calls down in public fields, which a test reads afterwards or sets beforehand to steer the
 * answers.
 */
#pragma once
// Helpers of the continent tests: a small task table, the lines of a location as plain
// numbers with their events, the location in play, and recording fakes of the windows, the
// continent map and analytics.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "continents/ContinentTasksConfigsParser.h"
#include "continents/IContinentMap.h"
#include "continents/IContinentTasksView.h"
#include "continents/ITaskLines.h"
#include "platform/services/IAnalyticEvents.h"
#include "production/ILocationsState.h"
#include "world/Rewards/CurrencyReward.h"
#include "world/Rewards/RewardConfig.h"

namespace continents_tests {

using Utility::Datas::BigIntegerWrapper;

inline const LocationKey kMine1{Island::Continent1, Location::Location1};
inline const LocationKey kMine2{Island::Continent1, Location::Location2};
inline const LocationKey kHome{Island::Island1, Location::Location1};

// A currency reward as the game's configurator builds it, without the container.
inline std::shared_ptr<IReward> BuildCurrency(const RewardConfig& config) {
    // The island name comes from a table cell, so it may not be a known one. The result is then
    // null, not a reward with a default island.
    auto island = ParseIsland(config.RewardIsland());
    if (!island) return nullptr;
    return std::make_shared<CurrencyReward>(BigIntegerWrapper::Parse(config.RewardAmount()), LocationKey(*island, Location::Location1),
                                            config.RewardSubType(), config.RewardAmount());
}

// A failed parse becomes a null pointer, so tests check the result before using it. With
// ownRewards false the parser is built without a reward builder.
inline std::shared_ptr<AllMinesTasksConfig> Parse(const std::string& text, bool ownRewards = true) {
    auto parser = ownRewards ? ContinentTasksConfigsParser(BuildCurrency) : ContinentTasksConfigsParser();
    auto result = parser.Parse(text);
    return result.Success ? result.Value : nullptr;
}

inline std::string Header() { return "##Header{Title:2|Groups:3|Columns:4|Start:5}!##,,,,,,,,,\n"; }
// Both lines have ten cells. Reward1 to Reward3 each stand over two columns, the gem type and its
// amount, and the empty cells keep them in place.
inline std::string Groups() {
    return "Main,,,,Reward1,,Reward2,,Reward3,\n"
           "task_type,line_index,level,is_max,gems_type,gems_amount,gems_type,gems_amount,gems_type,gems_amount\n";
}
// One mine's table: its title values and its rows.
inline std::string Mine(const std::string& title, const std::vector<std::string>& rows) {
    // Nine commas fill the title line up to ten cells. The title itself must stay one cell, which
    // is why its values are separated by a bar and not by a comma.
    std::string out = Header() + title + ",,,,,,,,,\n" + Groups();
    for (const auto& row : rows) out += row + "\n";
    return out;
}

// Mine 1 at (Continent1, Location1): shaft 1 to 10 (40 blue), the lift to 5 (25 blue, 10
// purple), the warehouse to 3 (7 blue); mine 2 at (Continent1, Location2): shaft 2 to 4.
inline std::string TwoMines() {
    // The last row of the second mine stops after its first reward group, so this table also
    // covers rows with fewer than ten cells.
    return Mine("Title{RewardsCount:3|Gems:0|Mine:0|Price:1000|IslandCurrency:Island1}",
                {"Shaft,1,10,FALSE,Continent1,40,,,,", "Lift,0,5,FALSE,Continent1,25,Continent2,10,,", "Trade,0,3,FALSE,Continent1,7,,,,"}) +
           Mine("Title{RewardsCount:1|Gems:0|Mine:1|Price:5000|IslandCurrency:Island2}", {"Shaft,2,4,FALSE,Continent1,100"});
}

// Shafts are numbered from 1 in the methods but from 0 in the events: UpgradeShaft(2, 5) changes
// shafts[1] and raises (1, 5). Asking for a shaft that was not added throws, because the list is
// read with at().
class FakeLines final : public ITaskLines {
public:
    int ShaftsCount() const override { return static_cast<int>(shafts.size()); }
    bool ShaftActive(int n) const override { return shafts.at(static_cast<std::size_t>(n - 1)).active; }
    int ShaftLevel(int n) const override { return shafts.at(static_cast<std::size_t>(n - 1)).level; }
    int ShaftMaxLevel(int) const override { return maxLevel; }
    int MaxShaftsCount() const override { return 30; }
    int LiftLevel() const override { return lift; }
    int LiftMaxLevel() const override { return maxLevel; }
    int TradeLevel() const override { return trade; }
    int TradeMaxLevel() const override { return maxLevel; }
    engine::Event<int>& OnShaftAdded() override { return shaftAdded; }
    engine::Event<int, int>& OnShaftUpgraded() override { return shaftUpgraded; }
    engine::Event<int, int>& OnLiftUpgraded() override { return liftUpgraded; }
    engine::Event<int, int>& OnTradeUpgraded() override { return tradeUpgraded; }

    // The player's moves, each raising its event as the line controllers do.
    void BuyShaft(int level = 0) {
        // The shaft is added before the event is raised, so ShaftsCount() - 1 is its zero-based
        // index: 0 for the first one bought.
        shafts.push_back({true, level});
        shaftAdded.Invoke(ShaftsCount() - 1);
    }
    void UpgradeShaft(int n, int level) {
        shafts.at(static_cast<std::size_t>(n - 1)).level = level;
        shaftUpgraded.Invoke(n - 1, level);
    }
    void UpgradeLift(int level) {
        lift = level;
        liftUpgraded.Invoke(0, level);
    }
    void UpgradeTrade(int level) {
        trade = level;
        tradeUpgraded.Invoke(0, level);
    }

    struct Shaft {
        bool active = true;
        int level = 0;
    };
    // Tests may set these fields directly to prepare a state without raising an event.
    std::vector<Shaft> shafts;
    int lift = 0, trade = 0, maxLevel = 100;
    engine::Event<int> shaftAdded;
    engine::Event<int, int> shaftUpgraded, liftUpgraded, tradeUpgraded;
};

class FakeLocations final : public ILocationsState {
public:
    // The opened locations are this one key, so changing the field moves the player and the opened
    // list together.
    LocationKey CurrentKey() const override { return key; }
    std::optional<std::vector<LocationKey>> OpenedLocationKeys() const override { return std::vector<LocationKey>{key}; }
    LocationKey key = kHome;
};

class FakeView final : public IContinentTasksView {
public:
    void EnableTasks() override { infoButton = true; }
    void DisableTasks() override { infoButton = false; }
    void UpdateView(const ContinentTasksDataController&, const AllMinesTasksConfig&, const LocationKey& key) override { updated.push_back(key); }
    void CompleteTask(int index, const AllMinesTasksConfig&, const LocationKey&) override { popups.push_back(index); }
    // The two callbacks are treated differently. The log callback runs at once, while the
    // completion is kept so that the test can call it later as the player's click.
    void CompleteMine(std::function<void()> complete, std::function<void()> sendLog) override {
        ++mineWindows;
        completeMine = std::move(complete);
        if (sendLog) sendLog();
    }
    bool infoButton = false;
    std::vector<LocationKey> updated;
    std::vector<int> popups;
    int mineWindows = 0;
    std::function<void()> completeMine;
};

class FakeMap final : public IContinentMap {
public:
    void CompleteLocation() override { ++completed; }
    // Acts as if the player confirmed immediately. The counter goes up first, so the callback
    // already sees the location as completed.
    void CompleteLocationWithConfirm(std::function<void()> callback) override {
        ++completed;
        if (callback) callback();
    }
    int GetCountStartLocation(const LocationKey&) const override { return starts; }
    void CalculationTime() override { ++timed; }
    float GetTimeSpentLocation() override { return 2.5f; }
    int completed = 0, starts = 1, timed = 0;
};

class FakeAnalytics final : public services::IAnalyticEvents {
public:
    struct Sent {
        std::string name;
        nlohmann::json parameters;
    };
    void LogEvent(const std::string& name, const nlohmann::json& parameters, services::AnalyticType) override { sent.push_back({name, parameters}); }
    // Returns copies in the order they were sent, so the result stays valid when more events
    // arrive.
    std::vector<Sent> Named(const std::string& name) const {
        std::vector<Sent> out;
        for (const auto& s : sent)
            if (s.name == name) out.push_back(s);
        return out;
    }
    std::vector<Sent> sent;
};

}  // namespace continents_tests
