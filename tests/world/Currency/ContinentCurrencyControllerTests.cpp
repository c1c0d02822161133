/*
 * Checks the gem wallets: credits, saved records, the price of a gem in hard currency, and the
 * purchase of missing gems. The fixture wires the real gem and hard-currency controllers to a fake
 * source of mine rewards, starts a new game and then records the events raised. A purchase that
 * falls short returns false and publishes popup settings, whose ActionBuy a test calls as the
 * player's confirmation. That call charges the hard wallet and credits the gems, or reports a hard
 * shortage. Save requests arrive with a delay, so tests run frames before counting them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "WorldTestSupport.h"
#include "core/TextLocalizer.h"
#include "world/Currency/ContinentCurrencyController.h"
#include "world/Currency/HardCurrencyController.h"

namespace continent_currency_controller_tests_file {

using Utility::Datas::BigIntegerWrapper;

class FakeRewards final : public engine::Component, public IContinentRewardsSource {
public:
    std::optional<std::vector<std::optional<BigIntegerWrapper>>> GetAllRewardsLastActiveLocation() override { return sums; }
    // An empty outer optional means no sums at all, while an empty entry means no sum for that
    // type; entries are indexed by the gem type's number.
    std::optional<std::vector<std::optional<BigIntegerWrapper>>> sums;
};

struct Change {
    std::string amount;
    ContinentCurrencyType type;
    // Lets the tests compare whole lists of changes, and so their order and number too.
    bool operator==(const Change&) const = default;
};

class GemsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        rewards = world_tests::Make<FakeRewards>("ContinentTasks");
        hard = world_tests::Make<HardCurrencyController>("HardCurrency");
        gems = world_tests::Make<ContinentCurrencyController>("Gems");
        m_Context = world_tests::Wire({rewards, hard, gems});
        // The new game starts before the subscriptions below, so events raised by start-up are not
        // recorded.
        world_tests::StartNewGame(hard, gems);
        m_Subs.push_back(gems->AfterChangeValue.Subscribe([this](auto& v, ContinentCurrencyType t) { after.push_back({v.ToString(), t}); }));
        m_Subs.push_back(gems->OnValueAdded.Subscribe([this](auto& v, ContinentCurrencyType t) { added.push_back({v.ToString(), t}); }));
        m_Subs.push_back(gems->OnShortage.Subscribe([this](const GemsShortagePopupSettings& s) { popups.push_back(s); }));
        m_Subs.push_back(gems->OnForceSave().Subscribe([this] { ++forceSaves; }));
        m_Subs.push_back(hard->OnShortage.Subscribe([this](auto& v) { hardShortages.push_back(v.ToString()); }));
    }
    std::string Balance(ContinentCurrencyType type) const { return gems->GetCurrencyValue(type)->ToString(); }
    void SetSum(ContinentCurrencyType type, int value) {
        // Replaces the list with three empty entries, so a sum set earlier for another type is
        // lost.
        rewards->sums.emplace(3);
        (*rewards->sums)[static_cast<std::size_t>(type)] = BigIntegerWrapper(value);
    }

    // Describes the fake to the container as a rewards source; as a member initializer it is in
    // place before SetUp wires the context.
    Hollin::ClassTable::Scoped m_Classes{Hollin::Describe<FakeRewards>().MonoController().Implements<IContinentRewardsSource>()};
    FakeRewards* rewards = nullptr;
    HardCurrencyController* hard = nullptr;
    std::shared_ptr<Hollin::ApplicationContext> m_Context;
    ContinentCurrencyController* gems = nullptr;
    std::vector<Change> after, added;
    std::vector<GemsShortagePopupSettings> popups;
    std::vector<std::string> hardShortages;
    int forceSaves = 0;
    std::vector<engine::Subscription> m_Subs;
};

TEST_F(GemsTest, NewGameHasAnEmptyWalletOfEachType) {
    ASSERT_EQ(gems->GetSave()->RecordTypeName(), std::string("ContinentCurrencyData"));
    for (auto type : kAllContinentCurrencyTypes) EXPECT_EQ(Balance(type), "0");
}

TEST_F(GemsTest, CreditReportsBlueBalanceWithTheTypeAndAsksForASave) {
    gems->AddValue(BigIntegerWrapper(4), ContinentCurrencyType::BlueGems);
    after.clear();
    added.clear();
    gems->AddValue(BigIntegerWrapper(5), ContinentCurrencyType::PurpleGems);
    EXPECT_EQ(added, (std::vector<Change>{{"5", ContinentCurrencyType::PurpleGems}}));
    // The event carries the blue balance, 4, beside the credited type, so a listener must not read
    // the amount as the purple balance.
    EXPECT_EQ(after, (std::vector<Change>{{"4", ContinentCurrencyType::PurpleGems}}));
    Frames(5, 0.016);
    // Five frames make 0.08 seconds, too early for a save request; eight make 0.128, by which time
    // both credits have asked, one request each.
    EXPECT_EQ(forceSaves, 0);
    Frames(3, 0.016);
    EXPECT_EQ(forceSaves, 2);

    gems->RestGems(ContinentCurrencyType::PurpleGems);
    EXPECT_EQ(Balance(ContinentCurrencyType::PurpleGems), "0");
    // A reset is also reported as an added value, with an amount of 0.
    EXPECT_EQ(added.back(), (Change{"0", ContinentCurrencyType::PurpleGems}));

    m_Log.Clear();
    after.clear();
    // A negative credit is refused with a logged error and raises no change event.
    gems->AddValue(BigIntegerWrapper(-1), ContinentCurrencyType::BlueGems);
    EXPECT_TRUE(after.empty());
    EXPECT_FALSE(m_Log.Errors().empty());
}

TEST_F(GemsTest, RewardIdIsTheGemTypeAndAnUnknownTypeIsRefused) {
    gems->AddReward(RewardRef(RewardType::ContinentCurrency, 1), 25, false);
    EXPECT_EQ(Balance(ContinentCurrencyType::PurpleGems), "25");

    after.clear();
    added.clear();
    m_Log.Clear();
    gems->AddReward(RewardRef(RewardType::ContinentCurrency, 7), 25, false);
    EXPECT_TRUE(after.empty());
    EXPECT_TRUE(added.empty());
    EXPECT_TRUE(m_Log.Contains("no wallet for [7], credit of 25 refused"));
    Seconds(0.2);
    // The wait is long enough for the delayed requests, and the single one belongs to the accepted
    // reward; the refused one asks for no save.
    EXPECT_EQ(forceSaves, 1);
}

TEST_F(GemsTest, RecordMissingATypeKeepsItMissing) {
    // The record holds one wallet, type 2, which is yellow. Loading it does not fill in the other
    // types.
    auto record = world_tests::ReadRecord(m_DataDir, "ContinentCurrencyData",
                                          {{"m_SoftType", {{{"SuperManagerSoft", 2}, {"m_CurrencyValue", "9"}}}}});
    ASSERT_NE(record, nullptr);
    gems->Load(std::move(record));
    EXPECT_EQ(Balance(ContinentCurrencyType::YellowGems), "9");
    after.clear();
    // With no blue wallet in the record, the credit is dropped without a change event, and the
    // balance still reads 0 instead of failing.
    gems->AddValue(BigIntegerWrapper(3), ContinentCurrencyType::BlueGems);
    EXPECT_TRUE(after.empty());
    EXPECT_EQ(Balance(ContinentCurrencyType::BlueGems), "0");
}

TEST_F(GemsTest, UnitPriceIsTheCeilingOf1500OverTheLastMinesReward) {
    struct Case {
        std::optional<int> sum;  // none: no sums at all
        std::string unit;
    };
    // The division rounds up: 1500 / 7 is 214.3 and gives 215, 1500 / 1000 gives 2, and a huge sum
    // still costs 1. A missing, zero or negative sum counts as 1, which gives 1500 and avoids a
    // division by zero.
    const Case cases[] = {{300, "5"}, {1000, "2"}, {7, "215"}, {1500, "1"}, {1000000000, "1"}, {std::nullopt, "1500"},
                          {0, "1500"}, {-4, "1500"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sum ? std::to_string(*c.sum) : "none");
        // Clears the previous case's sum, so that the case without one really has none.
        rewards->sums.reset();
        if (c.sum) SetSum(ContinentCurrencyType::BlueGems, *c.sum);
        EXPECT_EQ(gems->GetGemUnitPrice(ContinentCurrencyType::BlueGems).ToString(), c.unit);
    }
    // A list without an entry for the type prices it by one gem.
    rewards->sums = std::vector<std::optional<BigIntegerWrapper>>{BigIntegerWrapper(300)};
    EXPECT_EQ(gems->GetGemUnitPrice(ContinentCurrencyType::YellowGems).ToString(), "1500");
}

TEST_F(GemsTest, ShortageOffersTheMissingGemsAndConfirmingBuysThem) {
    SetSum(ContinentCurrencyType::BlueGems, 300);
    gems->AddValue(BigIntegerWrapper(3), ContinentCurrencyType::BlueGems);
    hard->AddValue(BigIntegerWrapper(50));
    int callbacks = 0, popupActions = 0;

    EXPECT_FALSE(gems->TryBuy(BigIntegerWrapper(10), ContinentCurrencyType::BlueGems, [&] { ++callbacks; }));
    ASSERT_EQ(popups.size(), 1u);
    // Ten wanted less three held leaves 7 missing, and at 1500 / 300 = 5 hard each they cost 35.
    EXPECT_EQ(popups[0].GemsShortageCount.ToString(), "7");
    EXPECT_EQ(popups[0].Price.ToString(), "35");
    EXPECT_EQ(popups[0].GemsIcon, "Icons/Currency/Continent/BlueGems");
    // No localizer is set in this test, so the name comes back as its key between hash marks.
    EXPECT_EQ(popups[0].GemsName, "#mainland/gems_1#");
    EXPECT_EQ(Balance(ContinentCurrencyType::BlueGems), "3");

    popups[0].ActionBuy([&] { ++popupActions; });
    // The missing gems arrive; the purchase that needed them is the caller's to repeat.
    EXPECT_EQ(Balance(ContinentCurrencyType::BlueGems), "10");
    // The hard wallet pays 50 - 35 = 15, and then both the popup's own action and the callback
    // given to TryBuy run once.
    EXPECT_EQ(hard->CurrencyValue()->ToString(), "15");
    EXPECT_EQ(popupActions, 1);
    EXPECT_EQ(callbacks, 1);

    // Too little hard currency: the hard-currency shop opens with the hard shortfall.
    EXPECT_FALSE(gems->TryBuy(BigIntegerWrapper(20), ContinentCurrencyType::BlueGems, [&] { ++callbacks; }));
    ASSERT_EQ(popups.size(), 2u);
    // Ten more gems at 5 cost 50 while 15 is left. The offer is made all the same, because the
    // hard balance is checked at confirmation.
    EXPECT_EQ(popups[1].Price.ToString(), "50");
    popups[1].ActionBuy([&] { ++popupActions; });
    // The shortfall is 50 - 15 = 35; no gems arrive and neither callback runs.
    EXPECT_EQ(hardShortages, (std::vector<std::string>{"35"}));
    EXPECT_EQ(Balance(ContinentCurrencyType::BlueGems), "10");
    EXPECT_EQ(popupActions, 1);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(GemsTest, EnoughGemsAreSpentWithoutTheCallback) {
    gems->AddValue(BigIntegerWrapper(12), ContinentCurrencyType::YellowGems);
    int callbacks = 0;
    // An exact balance is enough. Success is told by the return value alone, as the callback
    // belongs to the popup path.
    EXPECT_TRUE(gems->TryBuy(BigIntegerWrapper(12), ContinentCurrencyType::YellowGems, [&] { ++callbacks; }));
    EXPECT_TRUE(gems->TryBuy(BigIntegerWrapper(0), ContinentCurrencyType::YellowGems, nullptr));
    // A negative price is refused outright: it credits nothing and opens no popup, unlike a real
    // shortage.
    EXPECT_FALSE(gems->TryBuy(BigIntegerWrapper(-1), ContinentCurrencyType::YellowGems, nullptr));
    EXPECT_EQ(Balance(ContinentCurrencyType::YellowGems), "0");
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(popups.empty());
    EXPECT_TRUE(gems->CanBuy(BigIntegerWrapper(0), ContinentCurrencyType::YellowGems));
    EXPECT_FALSE(gems->CanBuy(BigIntegerWrapper(1), ContinentCurrencyType::YellowGems));
}

TEST_F(GemsTest, ConfirmingAfterTheControllerIsGoneDoesNothing) {
    hard->AddValue(BigIntegerWrapper(5000));
    gems->TryBuy(BigIntegerWrapper(1), ContinentCurrencyType::BlueGems, nullptr);
    ASSERT_EQ(popups.size(), 1u);
    engine::Object::Destroy(gems->GetGameObject());
    // Destroy takes effect with the frame, so one must run before the controller is gone. The
    // popup settings outlive it, and their action must then charge nothing.
    Frames(1);
    popups[0].ActionBuy(nullptr);
    EXPECT_EQ(hard->CurrencyValue()->ToString(), "5000");
}

TEST_F(GemsTest, NamesAreLocalizedOnceAndIconsLoadedOnFirstUse) {
    TextLocalizer::Set([](const std::string& key) { return key == "mainland/gems_2" ? std::string("Purple gems") : "#" + key + "#"; });
    EXPECT_EQ(gems->GetName(ContinentCurrencyType::PurpleGems), "Purple gems");
    TextLocalizer::Set([](const std::string&) { return std::string("other language"); });
    EXPECT_EQ(gems->GetName(ContinentCurrencyType::PurpleGems), "Purple gems");
    // Yellow is first asked for after the localizer changed, yet it shows the first one's answer:
    // the first GetName call fetched the names of the other types too.
    EXPECT_EQ(gems->GetName(ContinentCurrencyType::YellowGems), "#mainland/gems_3#");
    // The fixture does not reset the global localizer, so the test does it here.
    TextLocalizer::Set(nullptr);
    EXPECT_EQ(gems->GetIcon(ContinentCurrencyType::YellowGems), "Icons/Currency/Continent/YellowGems");
}

TEST_F(GemsTest, WithoutTheHardCurrencyNoGemsAreBought) {
    gems->TryBuy(BigIntegerWrapper(2), ContinentCurrencyType::BlueGems, nullptr);
    ASSERT_EQ(popups.size(), 1u);
    // Removes the wallet at once, with no frame needed, while the popup from the earlier shortage
    // is still open.
    engine::Object::DestroyImmediate(hard->GetGameObject());
    m_Log.Clear();
    popups[0].ActionBuy(nullptr);
    // Without a wallet to charge, the gems must not be handed out for free; the one logged error
    // is the only outcome.
    EXPECT_EQ(Balance(ContinentCurrencyType::BlueGems), "0");
    EXPECT_EQ(m_Log.Errors(), (std::vector<std::string>{"ContinentCurrencyController >>> HardCurrencyController is missing, gems not bought"}));
}

}  // namespace
