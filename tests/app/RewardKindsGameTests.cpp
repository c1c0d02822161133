// The older reward path in the whole game: every reward kind a stored reference can name goes
// through the reward master to the controller the game wired for it, and credits that and
// nothing else.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "GameScreenFixture.h"
#include "core/Hollin/Beans.h"
#include "progression/Boosters/BoosterController.h"
#include "progression/Research/ResearchController.h"
#include "shop/ShopController.h"
#include "supermanagers/SuperManagersController.h"
#include "world/Currency/ContinentCurrencyController.h"
#include "world/Currency/HardCurrencyController.h"
#include "world/Rewards/RewardMaster.h"

namespace reward_kinds_game_tests_file {

using game_screen_test::GameScreenTest;

// The accessors dereference their singletons at once, so the tests call them only after ReachGame
// has brought the game up.
class RewardKindsGameTest : public GameScreenTest {
protected:
    static BoosterController& Boosters() { return *BoosterController::Instance(); }
    static ResearchController& Lab() { return *ResearchController::Instance(); }
    static SuperManagersController& Supers() { return *SuperManagersController::Instance(); }
    static ShopController& Shop() { return *ShopController::Instance(); }

    // Everything a reward of the older path can credit, by name.
    static std::map<std::string, long> Holdings() {
        // The result is a snapshot keyed by kind and id or name. Two snapshots can then be
        // compared as whole maps, and a credit that lands in the wrong place shows up just like
        // one that is missing. The balances go through std::stol, which reads leading digits only,
        // so they have to print as plain whole numbers that fit a long.
        std::map<std::string, long> out;
        out["hard"] = std::stol(HardCurrencyController::Instance()->CurrencyValue()->ToString());
        for (auto type : kAllContinentCurrencyTypes)
            out["gems " + ToString(type)] = std::stol(ContinentCurrencyController::Instance()->GetCurrencyValue(type)->ToString());
        // Soft money and research points are kept apart by island, so a reward paid to the wrong
        // island changes a different key.
        for (Island island : {Island::Island1, Island::Island2, Island::Island3}) {
            out["soft " + ToString(island)] = std::stol(Soft().GetCurrencyValue(island)->ToString());
            out["research " + ToString(island)] = Lab().AmountIsland(island);
        }
        for (const auto& booster : Boosters().GetDescriptions()) out["booster " + std::to_string(booster->ID())] = booster->Count();
        for (const auto& super : Boosters().Big_config()->SuperConfigs())
            out["super booster " + std::to_string(super->ID())] = Boosters().GetSuperBoosterCount(super->ID());
        for (const auto& chest : Shop().CheastDescriptions()) out["chest " + std::to_string(chest.Config->id)] = chest.Count;
        // Ownership becomes 0 or 1 so that winning a manager is a gain of 1, in the same
        // arithmetic as the counted holdings.
        for (const auto& manager : Supers().AllSuperManagers())
            out["super manager " + std::to_string(manager->Data()->Id())] = manager->IsBuy() ? 1 : 0;
        return out;
    }
};

TEST_F(RewardKindsGameTest, EachKindCreditsWhatItNamesAndLeavesTheRestAlone) {
    ASSERT_TRUE(ReachGame());
    OpenContentGates();
    RewardMaster* master = RewardMaster::Instance();
    ASSERT_NE(master, nullptr);
    // These lists must have entries before the lines below call back() on them, which is undefined
    // on an empty container.
    ASSERT_FALSE(Boosters().GetDescriptions().empty());
    ASSERT_FALSE(Boosters().Big_config()->SuperConfigs().empty());
    ASSERT_FALSE(Shop().CheastDescriptions().empty());
    ASSERT_FALSE(Supers().AllSuperManagers().empty());

    const int booster = Boosters().GetDescriptions().back()->ID();
    const int chest = Shop().CheastDescriptions().back().Config->id;
    // The loop runs to the end, so the last manager not yet owned is chosen, and -1 remains if
    // there is none. An owned one would not do: its holding is already 1 and could not rise by the
    // expected 1.
    int manager = -1;
    for (const auto& m : Supers().AllSuperManagers())
        if (!m->IsBuy()) manager = m->Data()->Id();
    ASSERT_GE(manager, 0) << "every super manager is owned in a new game";

    // The credit map uses the key names of Holdings and gives the gain expected under each.
    struct Case {
        RewardRef reward;
        int amount;
        std::map<std::string, long> credit;
    };
    // The two continent currency references differ only in their number: 1 must credit PurpleGems
    // and 2 YellowGems. The MoneySoft reference carries a booster's id and is expected to credit
    // that booster, not a soft balance.
    const std::vector<Case> cases = {
        {RewardRef(RewardType::MoneyHard, 0), 40, {{"hard", 40}}},
        {RewardRef(RewardType::ContinentCurrency, 1), 25, {{"gems PurpleGems", 25}}},
        {RewardRef(RewardType::ContinentCurrency, 2), 3, {{"gems YellowGems", 3}}},
        {RewardRef(RewardType::Research, static_cast<int>(Island::Island2)), 7, {{"research Island2", 7}}},
        {RewardRef(RewardType::Boost, booster), 3, {{"booster " + std::to_string(booster), 3}}},
        {RewardRef(RewardType::MoneySoft, booster), 1, {{"booster " + std::to_string(booster), 1}}},
        {RewardRef(RewardType::Chest, chest), 2, {{"chest " + std::to_string(chest), 2}}},
        {RewardRef(RewardType::SuperManager, manager), 1, {{"super manager " + std::to_string(manager), 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reward.ToString() + " x" + std::to_string(c.amount));
        m_Log.Clear();
        // The snapshot is taken anew for each case because earlier credits stay in the game. The
        // Boost case leaves 3 more of the same booster that the MoneySoft case then raises by 1,
        // so a single snapshot from the start would be 3 short there.
        auto expected = Holdings();
        for (const auto& [name, gain] : c.credit) {
            // Without this check, operator[] would quietly create a misspelt name with the value
            // 0.
            ASSERT_TRUE(expected.contains(name)) << name;
            expected[name] += gain;
        }
        master->AddReward(c.reward, c.amount, false);
        EXPECT_EQ(Holdings(), expected);
        // The streamed message is evaluated only when the expectation fails, so front() is not
        // called on an empty list.
        EXPECT_TRUE(m_Log.Errors().empty()) << m_Log.Errors().front();
    }
}

// A super booster of a reward is opened at once: one drawn booster more in the stock for
// each, and no unopened super booster left behind.
TEST_F(RewardKindsGameTest, SuperBoostersOfARewardAreOpenedIntoTheStock) {
    ASSERT_TRUE(ReachGame());
    OpenContentGates();
    const int super = Boosters().Big_config()->SuperConfigs().front()->ID();
    // Which booster is drawn is not known beforehand, so the stock is compared as a sum over all
    // descriptions.
    auto boosters = [] {
        long sum = 0;
        for (const auto& booster : Boosters().GetDescriptions()) sum += booster->Count();
        return sum;
    };
    m_Log.Clear();
    auto before = Holdings();
    const long stock = boosters();
    RewardMaster::Instance()->AddReward(RewardRef(RewardType::SuperBoost, super), 2, false);
    EXPECT_EQ(boosters(), stock + 2);
    auto after = Holdings();
    // Only booster counts moved.
    for (auto& [name, value] : before) {
        // rfind with position 0 is a prefix test. "booster 3" is skipped, while "super booster 1"
        // begins differently and is still compared, which proves that no sealed one is left over.
        if (name.rfind("booster ", 0) == 0) continue;
        EXPECT_EQ(after[name], value) << name;
    }
    EXPECT_TRUE(m_Log.Errors().empty()) << m_Log.Errors().front();
}

}  // namespace reward_kinds_game_tests_file
