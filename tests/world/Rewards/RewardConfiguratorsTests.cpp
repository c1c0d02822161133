/*
 * Follows rewards from a four-field text row to a changed balance. The configurators turn a
 * RewardConfig into a typed reward or refuse it with a logged reason, and the collectors pass a
 * reward to whatever handles its class or refuse it in turn. Tests compare the reward through
 * Summary, the balances through Wallets and the reason through the fixture's log, so a refusal has
 * to be visible in the log and leave the wallets alone. Some tests build a second container with
 * classes of their own to reach wiring that the shared fixture does not have.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "InstanceLookup.h"
#include "RewardsTestSupport.h"
#include "world/Rewards/AdvertisingTicket.h"
#include "world/Rewards/BattlePassPoint.h"
#include "world/Rewards/BattlePassReward.h"
#include "world/Rewards/BoosterReward.h"
#include "world/Rewards/ChestReward.h"
#include "world/Rewards/ContinentTaskBoosterReward.h"
#include "world/Rewards/EquipmentReward.h"
#include "world/Rewards/FragmentsBriefcaseReward.h"
#include "world/Rewards/ManagerReward.h"
#include "world/Rewards/ReagentsReward.h"
#include "world/Rewards/ShopOfferReward.h"
#include "world/Rewards/SuperManagerFragmentReward.h"

namespace reward_configurators_tests_file {

using namespace rewards_test;

// What a reward holds, as one line.
std::string Summary(const IReward& reward) {
    // The class name comes from the object's dynamic type, while the casts below only choose which
    // fields to print. A reward class with no branch here ends in a question mark, so its case
    // fails until a branch is added.
    std::string cls = engine::ShortTypeNameOf(reward) + " ";
    // Currency prints its amount twice, as the parsed number and as the quoted source text. For
    // the text 1.5e3 that gives 1500 and then "1.5e3", which shows that parsing leaves the
    // original string as it was.
    if (auto* r = dynamic_cast<const CurrencyReward*>(&reward))
        return cls + r->RewardValue().ToString() + " " + r->Location().ToString() + " " + r->CurrencyKey() + " \"" + r->Amount() + "\"";
    if (auto* r = dynamic_cast<const ChestReward*>(&reward)) return cls + std::to_string(r->ID()) + " x" + std::to_string(r->Amount());
    if (auto* r = dynamic_cast<const BoosterReward*>(&reward)) return cls + std::to_string(r->ID()) + " x" + std::to_string(r->Amount());
    if (auto* r = dynamic_cast<const ShopOfferReward*>(&reward)) return cls + ToString(r->ShopPackType());
    if (auto* r = dynamic_cast<const GemsReward*>(&reward)) return cls + std::to_string(r->Type()) + " x" + std::to_string(r->Value());
    if (auto* r = dynamic_cast<const ManagerReward*>(&reward)) return cls + std::to_string(r->ID());
    if (auto* r = dynamic_cast<const BattlePassPoint*>(&reward)) return cls + r->IndexBattlePass() + " x" + std::to_string(r->Point());
    if (auto* r = dynamic_cast<const BattlePassReward*>(&reward)) return cls + r->IndexBattlePass() + " " + ToString(r->InAppType());
    if (auto* r = dynamic_cast<const EquipmentReward*>(&reward)) return cls + r->Name() + " " + r->Rarity();
    if (auto* r = dynamic_cast<const ReagentsReward*>(&reward)) return cls + r->Name() + " " + r->Type() + " x" + std::to_string(r->Count());
    if (auto* r = dynamic_cast<const ContinentTaskBoosterReward*>(&reward))
        return cls + r->Location().ToString() + " x" + std::to_string(r->BoostMultiplier()) + " for " + std::to_string(r->Amount());
    if (auto* r = dynamic_cast<const AdvertisingTicket*>(&reward)) return cls + "x" + std::to_string(r->Count());
    if (auto* r = dynamic_cast<const SuperManagerFragmentReward*>(&reward))
        return cls + std::to_string(r->Id()) + " x" + std::to_string(r->Count()) + " from " + r->Source();
    if (auto* r = dynamic_cast<const FragmentsBriefcaseReward*>(&reward)) return cls + r->Id() + " x" + std::to_string(r->Count()) + " from " + r->Source();
    return cls + "?";
}

// Adds a snapshot of the balances to the shared reward fixture, so a test can show where a payout
// went and also that it went nowhere else.
class RewardModelTest : public RewardsTest {
protected:
    // Every balance a reward can reach.
    std::map<std::string, std::string> Wallets() const {
        // Keys carry a prefix, soft or gems, and cases name balances by these exact strings, for
        // example "soft Island3" or "gems YellowGems". Island7 is not listed because it has no
        // soft wallet, which a later test depends on.
        std::map<std::string, std::string> out;
        for (Island island : {Island::Island1, Island::Island2, Island::Island3, Island::Island4, Island::Island5, Island::Island6,
                              Island::EventLocation, Island::WeekendIsland, Island::Continent1, Island::Continent2, Island::Continent3})
            out["soft " + ToString(island)] = Soft(island);
        out["hard"] = Hard();
        for (auto type : kAllContinentCurrencyTypes) out["gems " + ToString(type)] = Gems(type);
        return out;
    }
};

// One row of the table test: what goes in, what must be built and what must be paid.
struct Case {
    // Filled in the order type, island, subtype, amount, the same order in which Describe prints
    // them.
    RewardConfig config;
    std::string reward;  // the summary of the reward built
    // The one balance that grows, by how much; none: no collector in this game yet.
    std::optional<std::pair<std::string, int>> credit;
};

TEST_F(RewardModelTest, EveryTypeStringBuildsItsRewardAndTheCollectedOnesChangeOneBalanceOnce) {
    // The map's current place fills gaps in currency rows. Island None becomes Island3, the island
    // set here, while an empty island becomes Island1. The location stays Location2 in both cases,
    // and also when the row names its island.
    map->key = LocationKey(Island::Island3, Location::Location2);
    // Some rows show rules that are easy to miss. Gems with amount 1 are a share, not a count, and
    // with no payout known the share becomes 150. The event key pays the EventLocation wallet
    // whatever island the reward names. A shop pack can be given by number or by name, and a mine
    // cell without a location takes Location1.
    const std::vector<Case> cases = {
        {{"currency", "None", "soft", "250000"}, "CurrencyReward 250000 Island3 - Location2 soft \"250000\"", {{"soft Island3", 250000}}},
        {{"currency", "", "soft", "40"}, "CurrencyReward 40 Island1 - Location2 soft \"40\"", {{"soft Island1", 40}}},
        {{"currency", "Island4", "soft", "1.5e3"}, "CurrencyReward 1500 Island4 - Location2 soft \"1.5e3\"", {{"soft Island4", 1500}}},
        {{"currency", "None", "hard", "45"}, "CurrencyReward 45 Island3 - Location2 hard \"45\"", {{"hard", 45}}},
        {{"currency", "None", "event", "700"}, "CurrencyReward 700 Island3 - Location2 event \"700\"", {{"soft EventLocation", 700}}},
        {{"currency", "Continent3", "continentCurrency", "12"}, "CurrencyReward 12 Continent3 - Location2 continentCurrency \"12\"",
         {{"gems YellowGems", 12}}},
        {{"gems", "", "1", "12"}, "GemsReward 1 x12", {{"gems PurpleGems", 12}}},
        {{"gems", "", "0", "1"}, "GemsReward 0 x150", {{"gems BlueGems", 150}}},
        {{"chest", "", "3", "2"}, "ChestReward 3 x2", std::nullopt},
        {{"booster", "", "4", "1"}, "BoosterReward 4 x1", std::nullopt},
        {{"shop", "", "10", ""}, "ShopOfferReward NoAds", std::nullopt},
        {{"shop", "", "NoAdsOld", ""}, "ShopOfferReward NoAdsOld", std::nullopt},
        {{"superManager", "", "7", ""}, "ManagerReward 7", std::nullopt},
        {{"battle_pass_point", "", "weekend_pass", "30"}, "BattlePassPoint weekend_pass x30", std::nullopt},
        {{"battle_pass", "", "weekend_pass", "WeekendPass"}, "BattlePassReward weekend_pass WeekendPass", std::nullopt},
        {{"battle_pass", "", "booster_pass", ""}, "BattlePassReward booster_pass None", std::nullopt},
        {{"equipment", "Rare", "Helmet", ""}, "EquipmentReward Helmet Rare", std::nullopt},
        {{"reagent", "shop", "Ore", "5"}, "ReagentsReward Ore shop x5", std::nullopt},
        {{"continentTasksBooster", "Continent2", "2", "3"}, "ContinentTaskBoosterReward Continent2 - Location1 x2 for 3", std::nullopt},
        {{"continentTasksBooster", "{Island:Continent2|Location:Location4}", "5", "1"}, "ContinentTaskBoosterReward Continent2 - Location4 x5 for 1",
         std::nullopt},
        {{"continentTasksBooster", "{Island:Continent3}", "2", "1"}, "ContinentTaskBoosterReward Continent3 - Location1 x2 for 1", std::nullopt},
        {{"continentTasksBooster", "", "3", "2"}, "ContinentTaskBoosterReward Continent1 - Location1 x3 for 2", std::nullopt},
        {{"AdvertisingTicket", "", "", "3"}, "AdvertisingTicket x3", std::nullopt},
        {{"SuperManagerFragment", "Briefcase", "5", "10"}, "SuperManagerFragmentReward 5 x10 from Briefcase", std::nullopt},
        {{"FragmentsBriefcase", "Shop", "Zedo", "20"}, "FragmentsBriefcaseReward Zedo x20 from Shop", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.config.Describe());
        // The log is emptied for each row, so the error lists compared below belong to this row
        // alone.
        m_Log.Clear();
        auto reward = configurators->ConfigureReward(c.config);
        ASSERT_NE(reward, nullptr);
        EXPECT_EQ(Summary(*reward), c.reward);

        // Taken anew for each row because credits add up over the loop: by the second gems row,
        // PurpleGems already holds its 12.
        auto before = Wallets();
        bool granted = collectors->CollectReward(reward.get());
        auto expected = before;
        if (c.credit) {
            EXPECT_TRUE(granted);
            // Looking up with at makes a misspelt key throw. The index operator would quietly add
            // a new entry.
            auto& balance = expected.at(c.credit->first);
            // Balances are kept as text, so the sum goes through BigIntegerWrapper and back to
            // text for the comparison.
            balance = (BigIntegerWrapper::Parse(balance) + BigIntegerWrapper(c.credit->second)).ToString();
            EXPECT_TRUE(m_Log.Errors().empty()) << m_Log.Errors().front();
        } else {
            // Granted by a feature that is not in the game yet: refused, naming the class.
            EXPECT_FALSE(granted);
            EXPECT_EQ(m_Log.Errors(), (std::vector<std::string>{"Map<Type, IRewardCollector> does not contain IRewardCollector with collecting type " +
                                                                engine::ShortTypeNameOf(*reward) + " (" + c.config.Describe() + "), nothing is granted"}));
        }
        // Comparing whole maps catches a credit to the wrong wallet as well as a missing or
        // doubled one.
        EXPECT_EQ(Wallets(), expected);
    }
}

TEST_F(RewardModelTest, GemSharesComeFromWhatTheLastContinentMinePays) {
    // Stands in for the continent tasks. The list is indexed by gem type, so 333 belongs to type
    // 1, while types 0 and 2 have no sum.
    struct Source final : engine::Component, IContinentRewardsSource {
        std::optional<std::vector<std::optional<BigIntegerWrapper>>> GetAllRewardsLastActiveLocation() override {
            return std::vector<std::optional<BigIntegerWrapper>>{std::nullopt, BigIntegerWrapper(333), std::nullopt};
        }
    };
    // A class local to a test is not in the shared registration, so it is described here, before
    // the component is made and wired. The entry lasts as long as this object, which therefore has
    // to stay in scope to the end of the test.
    Hollin::ClassTable::Scoped classes{Hollin::Describe<Source>().MonoController().Implements<IContinentRewardsSource>()};
    auto* source = world_tests::Make<Source>("ContinentTasks");
    auto context = world_tests::Wire({source, map, gems});
    // Looked up after Wire, when the source is already part of a container.
    auto* configurators2 = RewardConfiguratorsController::Instance();
    // A refused config gives null, which is turned into "none" so that a failure prints text and
    // does not dereference a null pointer.
    auto summary = [&](std::string type, std::string amount) {
        auto reward = configurators2->ConfigureReward(RewardConfig("gems", "", type, amount));
        return reward ? Summary(*reward) : std::string("none");
    };
    EXPECT_EQ(summary("1", "0.5"), "GemsReward 1 x167");  // half of 333, rounded up
    EXPECT_EQ(summary("0", "1"), "GemsReward 0 x150");    // no sum for blue gems
    EXPECT_EQ(summary("1", "12"), "GemsReward 1 x12");    // a count, whatever the sums
    // Zero is a valid amount: the reward is built with 0 gems, neither refused nor replaced by the
    // 150 used when a sum is missing.
    EXPECT_EQ(summary("2", "0"), "GemsReward 2 x0");
}

TEST_F(RewardModelTest, UnknownTypeStringsAreRefusedAndListsKeepTheOthers) {
    // Type strings are case-sensitive: currency works in the other tests, Currency does not.
    EXPECT_EQ(configurators->ConfigureReward(RewardConfig("Currency", "None", "soft", "5")), nullptr);
    EXPECT_EQ(m_Log.Errors(), (std::vector<std::string>{"Rewards >>> couldn't find reward configurator for type Currency: [Currency, None, soft, 5], "
                                                        "nothing is granted"}));
    m_Log.Clear();
    std::vector<RewardConfig> list{{"currency", "None", "hard", "5"}, {"wheel", "", "", "1"}, {"chest", "", "1", "1"}};
    // The unknown wheel row is dropped without leaving a null in its place, so the chest moves
    // from position 2 to position 1.
    auto rewards = configurators->ConfigureRewards(&list);
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(Summary(*rewards[1]), "ChestReward 1 x1");
    EXPECT_EQ(m_Log.Errors().size(), 1u);
    EXPECT_TRUE(configurators->ConfigureRewards(nullptr).empty());
    // The cast gives the null a type, so the call goes to the form that takes a pointer. A null
    // config yields null, just as a null list yields an empty one.
    EXPECT_EQ(configurators->ConfigureReward(static_cast<const RewardConfig*>(nullptr)), nullptr);
}

// Each row here has one fault, and the test wants one log line that gives the reason and the row
// it came from, so a mistake in a table can be traced to its place.
TEST_F(RewardModelTest, BadRowsAreRefusedNamingTheirRowAndCreditNothing) {
    struct Bad {
        RewardConfig config;
        // A part of the expected message, not the whole of it, since the row's origin and text are
        // checked separately.
        std::string why;
    };
    // Islands must be named, so "3" is refused although shop packs do accept numbers. A mine cell
    // without an island falls back to Island1, which is why {Location:Location3} is refused as no
    // continent. The two amounts that are too large, 3e9 and 99999999999, both exceed 2147483647,
    // the largest 32-bit int.
    const std::vector<Bad> cases = {
        {{"coins", "None", "soft", "5"}, "couldn't find reward configurator for type coins"},
        {{"currency", "None", "soft", "-5"}, "amount \"-5\" is negative"},
        {{"currency", "None", "hard", "lots"}, "amount \"lots\" is not a number"},
        {{"currency", "None", "soft", ""}, "amount \"\" is not a number"},
        {{"currency", "Island12", "soft", "5"}, "island \"Island12\" is not an island"},
        {{"currency", "3", "soft", "5"}, "island \"3\" is not an island"},
        {{"currency", "Island2", "gold", "5"}, "currency key \"gold\" is unknown"},
        {{"currency", "Island2", "continentCurrency", "5"}, "gems need a continent island, not Island2"},
        {{"gems", "", "3", "5"}, "gem type 3 does not exist"},
        {{"gems", "", "1", "-0.5"}, "amount \"-0.5\" is negative"},
        {{"gems", "", "blue", "5"}, "gem type \"blue\" is not a whole number"},
        {{"gems", "", "1", "3e9"}, "amount is too large"},
        {{"chest", "", "1", "-2"}, "amount \"-2\" is negative"},
        {{"chest", "", "1", "2.5"}, "amount \"2.5\" is not a whole number"},
        {{"booster", "", "x", "1"}, "booster id \"x\" is not a whole number"},
        {{"shop", "", "99", ""}, "shop pack \"99\" is unknown"},
        {{"shop", "", "x3Active", ""}, "shop pack \"x3Active\" is unknown"},
        {{"battle_pass", "", "weekend_pass", "GoldPass"}, "store product \"GoldPass\" is unknown"},
        {{"battle_pass_point", "", "", "5"}, "battle pass is empty"},
        {{"AdvertisingTicket", "", "", "99999999999"}, "amount \"99999999999\" is too large"},
        {{"continentTasksBooster", "Island1", "2", "1"}, "Island1 is not a continent"},
        {{"continentTasksBooster", "{Location:Location3}", "2", "1"}, "Island1 is not a continent"},
        {{"continentTasksBooster", "{Island:Continent1|Location:Location99}", "2", "1"}, "\"Location99\" names no location"},
        {{"continentTasksBooster", "{Island:Continent1|Location}", "2", "1"}, "the mine cell is malformed"},
    };
    auto before = std::make_pair(Soft(Island::Island1), Hard());
    int row = 0;
    for (const Bad& c : cases) {
        // Copied because the table is const and SetOrigin changes the config. The increment comes
        // first, so rows are numbered from 1.
        RewardConfig config = c.config;
        config.SetOrigin("TestRewards", ++row);
        SCOPED_TRACE(config.Describe());
        m_Log.Clear();
        auto reward = configurators->ConfigureReward(config);
        EXPECT_EQ(reward, nullptr);
        // A fatal assertion, because the lines after it read the first error and there has to be
        // one. It also rules out a second message for the same fault.
        ASSERT_EQ(m_Log.Errors().size(), 1u);
        EXPECT_NE(m_Log.Errors()[0].find(c.why), std::string::npos) << m_Log.Errors()[0];
        EXPECT_NE(m_Log.Errors()[0].find("TestRewards row " + std::to_string(row) + " ["), std::string::npos) << m_Log.Errors()[0];
        // The refused reward is null here, and collecting null reports false. Whatever that logs
        // is cleared when the next row begins.
        EXPECT_FALSE(collectors->CollectReward(reward.get()));
    }
    // Compared once after the loop, which is enough: a credit made by any row would still be in
    // the balance.
    EXPECT_EQ(std::make_pair(Soft(Island::Island1), Hard()), before);
    for (auto type : kAllContinentCurrencyTypes) EXPECT_EQ(Gems(type), "0");
}

TEST_F(RewardModelTest, ACurrencyRewardForAnIslandWithoutAWalletIsRefusedAtCollection) {
    // Island7 is a valid island name, so building the reward succeeds. The lack of a wallet shows
    // only when the reward is collected, and the origin set here must still be known by then for
    // the message.
    auto reward = configurators->ConfigureReward(RewardConfig("currency", "Island7", "soft", "500").SetOrigin("Mail", 2));
    ASSERT_NE(reward, nullptr);
    m_Log.Clear();
    EXPECT_FALSE(collectors->CollectReward(*reward));
    EXPECT_EQ(m_Log.Errors(), (std::vector<std::string>{"Rewards >> SoftCurrencyReceiver: no soft wallet for island Island7 (Mail row 2 "
                                                        "[currency, Island7, soft, 500]), nothing is granted"}));
    // A refused payout must not create the wallet it failed to find.
    EXPECT_FALSE(soft->HasWallet(Island::Island7));

    // A receiver nobody registered: research points come with the research lab.
    auto research = configurators->ConfigureReward(RewardConfig("currency", "Island1", "research", "5"));
    m_Log.Clear();
    EXPECT_FALSE(collectors->CollectReward(*research));
    EXPECT_EQ(m_Log.Errors().size(), 1u);
    EXPECT_TRUE(m_Log.Contains("does not contain receiver with key research"));
    EXPECT_FALSE(collectors->CollectReward(nullptr));
    EXPECT_TRUE(m_Log.Contains("RewardCollectorsContainer >>> reward is null"));
}

// Production's timed payouts reach the wallet of the location's island through the same
// collectors as every other reward, and are refused the same way.
TEST_F(RewardModelTest, SoftCurrencyGrantedForALocationGoesToItsIslandsWallet) {
    // Used through the interface, since that is the view of the collectors under test here.
    ISoftCurrencyRewards& grants = *collectors;
    const std::string otherIsland = Soft(Island::Island2);
    const BigIntegerWrapper before(*soft->GetCurrencyValue(Island::Island1));
    // The location's island picks the wallet, and its Location2 part plays no role in that choice.
    // The last argument is the amount as text.
    grants.GrantSoftCurrency(BigIntegerWrapper(1250), LocationKey(Island::Island1, Location::Location2), "1.25K");
    EXPECT_EQ(Soft(Island::Island1), (before + BigIntegerWrapper(1250)).ToString());
    EXPECT_EQ(Soft(Island::Island2), otherIsland);
    EXPECT_TRUE(m_Log.Errors().empty());
    // This call's result is not looked at, so the unchanged balance and the log line are the proof
    // of refusal. The expected balance still includes the 1250 from the first grant.
    grants.GrantSoftCurrency(BigIntegerWrapper(-5), LocationKey(Island::Island1, Location::Location1), "-5");
    EXPECT_EQ(Soft(Island::Island1), (before + BigIntegerWrapper(1250)).ToString());
    EXPECT_TRUE(m_Log.Contains("negative amount -5"));
}

TEST_F(RewardModelTest, AContainerAskedBeforeItsStageBuildsItsMapAndKeepsTheFirstOfTwoCollectors) {
    // A second collector of gems: a wiring fault.
    struct MoreGems final : engine::Component, RewardCollector<GemsReward> {
        // The comma expression counts the call and then reports success. If this collector were
        // chosen by mistake, CollectReward would still return true, so the counter is what gives
        // it away.
        bool Collect(const GemsReward&) override { return ++calls, true; }
        int calls = 0;
    };
    Hollin::ClassTable::Scoped classes{Hollin::Describe<MoreGems>().MonoController().Implements<IRewardCollector>()};
    auto* early = engine::GameObject::Create("EarlyRewards")->AddComponent<RewardCollectorsContainer>();
    auto* first = engine::GameObject::Create("Gems")->AddComponent<GemsRewardCollector>();
    auto* second = engine::GameObject::Create("MoreGems")->AddComponent<MoreGems>();
    // The order of the list matters: the regular gems collector stands before MoreGems, and the
    // test expects the earlier one to be kept.
    auto context = world_tests::Wire({map, soft, hard, gems, early, first, second});
    m_Log.Clear();
    // This first request makes the container build its map of collectors, which is when the
    // duplicate is noticed and logged. Gem type 2 with count 9 goes to the yellow gems, so that
    // balance reads 9 and not 18.
    EXPECT_TRUE(early->CollectReward(GemsReward(2, 9)));
    EXPECT_EQ(Gems(ContinentCurrencyType::YellowGems), "9");
    EXPECT_EQ(second->calls, 0);
    EXPECT_EQ(m_Log.Errors(), (std::vector<std::string>{"Map<Type, IRewardCollector> already contain type GemsReward, duplicate MoreGems ignored"}));
}

TEST(RewardConfigTest, ReadsItsJsonKeys) {
    // The fields are strings in JSON, the amount included. A missing key reads as an empty string,
    // while a bare number such as 5 is an error and is not converted.
    auto config = nlohmann::json::parse(R"({"reward_type":"currency","reward_island":"None","reward_subType":"hard","reward_amount":"5"})")
                      .get<RewardConfig>();
    EXPECT_EQ(config.Describe(), "[currency, None, hard, 5]");
    EXPECT_EQ(nlohmann::json(config)["reward_subType"], "hard");
    EXPECT_EQ(nlohmann::json::object().get<RewardConfig>().Describe(), "[, , , ]");
    EXPECT_THROW(nlohmann::json::parse(R"({"reward_amount":5})").get<RewardConfig>(), nlohmann::json::exception);
}

TEST_F(RewardModelTest, InstanceAnswersTheFakeGivenToTheContainer) {
    // The lambda captures this local by reference and returns its address, so the fake has to
    // outlive the check below.
    RewardConfiguratorsController fake;
    testing_support::ExpectInstanceAnswersWhatTheContainerOffers<RewardConfiguratorsController>(&RewardConfiguratorsController::Instance,
                                                                                                [&] { return &fake; });
}

}  // namespace
