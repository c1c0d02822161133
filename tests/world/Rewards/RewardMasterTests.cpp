/*
 * Wires a RewardMaster to recording fakes and real currency controllers, grants rewards through it
 * and checks who received them. The fixture creates the components and starts the two wallets as a
 * new game; each fixture test then chooses what goes into the container and calls Initing on the
 * master, since the handlers it knows come from that wiring. The tests without a fixture pin the
 * equality, hash and JSON form of RewardRef, the type and id pair by which a grant is addressed.
 */
#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

#include "WorldTestSupport.h"
#include "world/Currency/ContinentCurrencyController.h"
#include "world/Currency/HardCurrencyController.h"
#include "world/Rewards/IExtendedRewardController.h"
#include "world/Rewards/RewardMaster.h"
#include "world/Rewards/RewardNode.h"

namespace reward_master_tests_file {

using Utility::Datas::BigIntegerWrapper;

// Writes down each grant as text instead of carrying it out, so one vector comparison covers kind,
// id, amount, refresh flag and order of arrival. Each fake handler is its own subclass because the
// master's error messages name handlers by class.
class FakeRewardController : public engine::Component, public IRewardController {
public:
    explicit FakeRewardController(RewardType type) : m_Type(type) {}
    RewardType GetRewardType() const override { return m_Type; }
    void AddReward(const RewardRef& reward, int amount, bool needRefrash) override {
        // Chest with id 2 and amount 3 becomes "Chest:2 x3"; a set flag adds " refresh" at the
        // end.
        granted.push_back(reward.ToString() + " x" + std::to_string(amount) + (needRefrash ? " refresh" : ""));
    }
    std::vector<std::string> granted;

private:
    RewardType m_Type;
};

class FakeChests final : public FakeRewardController {
public:
    FakeChests() : FakeRewardController(RewardType::Chest) {}
};
// A second chest handler: a wiring fault.
class FakeChestsAgain final : public FakeRewardController {
public:
    FakeChestsAgain() : FakeRewardController(RewardType::Chest) {}
};
class FakeBoosters final : public FakeRewardController, public IExtendedRewardController {
public:
    FakeBoosters() : FakeRewardController(RewardType::Boost) {}
    // These kinds come on top of Boost, which GetRewardType reports, so this one handler answers
    // for three kinds.
    std::vector<RewardType> BonusTypes() const override { return {RewardType::SuperBoost, RewardType::MoneySoft}; }
};

class RewardMasterTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        chests = world_tests::Make<FakeChests>("Chests");
        boosters = world_tests::Make<FakeBoosters>("Boosters");
        hard = world_tests::Make<HardCurrencyController>("HardCurrency");
        gems = world_tests::Make<ContinentCurrencyController>("Gems");
        master = world_tests::Make<RewardMaster>("RewardMaster");
        // Both wallets go through PreInit and an empty load, so the totals read later are exactly
        // what a test granted.
        world_tests::StartNewGame(hard, gems);
        master->PreInit();
    }
    // A member is built before SetUp runs, so the fakes are already described when SetUp creates
    // them.
    Hollin::ClassTable::Scoped m_Classes{Hollin::Describe<FakeChests>().MonoController().Implements<IRewardController>(),
                                         Hollin::Describe<FakeChestsAgain>().MonoController().Implements<IRewardController>(),
                                         Hollin::Describe<FakeBoosters>().MonoController().Implements<IRewardController, IExtendedRewardController>()};
    FakeChests* chests = nullptr;
    FakeBoosters* boosters = nullptr;
    HardCurrencyController* hard = nullptr;
    ContinentCurrencyController* gems = nullptr;
    RewardMaster* master = nullptr;
    // Declared after m_Classes and therefore destroyed before it: the context goes while the class
    // descriptions still stand.
    std::shared_ptr<Hollin::ApplicationContext> m_Context;
};

TEST_F(RewardMasterTest, EachKindGoesToItsHandler) {
    m_Context = world_tests::Wire({chests, hard, boosters, gems, master});
    master->Initing();

    RewardNode node{RewardType::Chest, 2, 3};
    master->AddReward(node.Reward(), node.Count(), false);
    master->AddReward(RewardRef(RewardType::MoneySoft, 4), 1, true);
    master->AddReward(RewardRef(RewardType::SuperBoost, 9), 1, false);
    // For this kind the id selects the gem colour: id 1 lands in the PurpleGems balance checked
    // below, and the amount is added there.
    master->AddReward(RewardRef(RewardType::ContinentCurrency, 1), 25, false);
    master->AddReward(RewardRef(RewardType::MoneyHard, 0), 40, false);

    EXPECT_EQ(chests->granted, (std::vector<std::string>{"Chest:2 x3"}));
    // Neither entry is of the Boost kind, so both arrived through BonusTypes, in the order they
    // were granted.
    EXPECT_EQ(boosters->granted, (std::vector<std::string>{"MoneySoft:4 x1 refresh", "SuperBoost:9 x1"}));
    EXPECT_EQ(gems->GetCurrencyValue(ContinentCurrencyType::PurpleGems)->ToString(), "25");
    EXPECT_EQ(hard->CurrencyValue()->ToString(), "40");
    EXPECT_EQ(master->GetHandler(RewardType::Boost), boosters);
}

TEST_F(RewardMasterTest, KindsWithoutAHandlerAreRefusedWithAnError) {
    m_Context = world_tests::Wire({chests, master});
    master->Initing();
    for (auto type : {RewardType::None, RewardType::PointSeason, RewardType::Research}) {
        // Cleared on each round, so the comparison below proves one error per refused reward and
        // nothing else.
        m_Log.Clear();
        master->AddReward(RewardRef(type, 1), 5, false);
        EXPECT_EQ(m_Log.Errors(), (std::vector<std::string>{"RewardMaster >>> no handler for reward " + ToString(type) + ":1, amount 5 not granted"}));
    }
    // A refused reward must not fall through to some other handler that happens to be wired.
    EXPECT_TRUE(chests->granted.empty());
}

TEST_F(RewardMasterTest, WiringFaultsAreLogged) {
    // Runs before Wire on purpose: the master's list of controllers has not been filled yet, which
    // has to be logged and survived.
    master->Initing();
    EXPECT_TRUE(m_Log.Contains("RewardMaster >>> m_RewardControllers == null"));

    auto* secondChests = world_tests::Make<FakeChestsAgain>("MoreChests");
    // The order of this list decides the outcome: chests stands before secondChests, so it keeps
    // the Chest kind and the later one is reported.
    m_Context = world_tests::Wire({chests, secondChests, master});
    m_Log.Clear();
    // The same master is initialised a second time, now with its fields filled, and has to build
    // its handlers from the new wiring.
    master->Initing();
    EXPECT_EQ(m_Log.Errors(), (std::vector<std::string>{"RewardMaster >>> second handler FakeChestsAgain for Chest, FakeChests keeps it"}));
    master->AddReward(RewardRef(RewardType::Chest, 1), 1, false);
    EXPECT_EQ(chests->granted.size(), 1u);
    EXPECT_TRUE(secondChests->granted.empty());
    EXPECT_EQ(RewardMaster::Instance(), master);
}

TEST(RewardRefTest, EqualityAndHashOfTypeAndId) {
    EXPECT_EQ(RewardRef(RewardType::Boost, 3), RewardRef(RewardType::Boost, 3));
    EXPECT_FALSE(RewardRef(RewardType::Boost, 3) == RewardRef(RewardType::MoneySoft, 3));
    EXPECT_FALSE(RewardRef(RewardType::Boost, 3).Equals(RewardRef(RewardType::Boost, 4)));

    // id + type * -1521134295 + 1387169189, wrapping in 32 bits.
    struct Case {
        RewardType type;
        std::int32_t id;
        std::int32_t hash;
    };
    // Chest is 5, so the last row is 2147483647 + 5 * -1521134295 + 1387169189 = -4071018639, and
    // adding 2^32 gives 223948657.
    const Case cases[] = {{RewardType::Boost, 3, -939271870},
                          {RewardType::MoneySoft, 3, 1297689953},
                          {RewardType::None, 0, 1387169189},
                          {RewardType::SuperManager, -7, -491879941},
                          {RewardType::Chest, 2147483647, 223948657}};
    for (const auto& c : cases) EXPECT_EQ(RewardRef(c.type, c.id).GetHashCode(), c.hash) << ToString(c.type) << " " << c.id;

    std::unordered_set<RewardRef> set{RewardRef(RewardType::Boost, 3), RewardRef(RewardType::Boost, 3), RewardRef(RewardType::MoneySoft, 3)};
    // The repeated Boost reference collapses into one element, while MoneySoft with the same id
    // stays separate.
    EXPECT_EQ(set.size(), 2u);
}

TEST(RewardRefTest, StoredReferencesAndNodesReadBack) {
    nlohmann::json j = RewardRef(RewardType::ContinentCurrency, 2);
    EXPECT_EQ(j, nlohmann::json({{"type", 20}, {"id", 2}}));
    EXPECT_EQ(j.get<RewardRef>(), RewardRef(RewardType::ContinentCurrency, 2));
    auto node = nlohmann::json({{"type", 5}, {"id", 2}, {"count", 3}}).get<RewardNode>();
    EXPECT_EQ(node.Reward(), RewardRef(RewardType::Chest, 2));
    EXPECT_EQ(node.Count(), 3);
    // An array has no "type" or "id" to read, and that must throw instead of yielding a default
    // reference.
    EXPECT_THROW(nlohmann::json::array().get<RewardRef>(), nlohmann::json::exception);
}

}  // namespace
