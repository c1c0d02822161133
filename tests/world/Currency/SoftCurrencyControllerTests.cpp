/*
 * Exercises the soft currency controller, which keeps a separate balance per island. The fixture
 * wires it to a fake locations object that decides the current island, starts a new game, calls
 * Initing and records change, credit and shortage events together with their island. Tests then
 * credit, debit, reset or load wallets and compare balances, events and log lines. Calls without
 * an island act on the current one, and several change events carry the current island's balance
 * even when another wallet changed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldTestSupport.h"
#include "world/Currency/SoftCurrencyController.h"

namespace soft_currency_controller_tests_file {

using Utility::Datas::BigIntegerWrapper;
using world_tests::FakeLocations;

// One recorded event: the amount as text and the island it was raised for. The defaulted
// comparison lets whole event lists be compared, order included.
struct Change {
    std::string amount;
    Island island;
    bool operator==(const Change&) const = default;
};

class SoftCurrencyTest : public testing_support::EngineTest {
protected:
    // Initing follows Wire because it needs the locations object; without one it logs an error.
    // Subscribing last keeps start-up events out of the lists.
    void SetUp() override {
        EngineTest::SetUp();
        locations = world_tests::Make<FakeLocations>("Locations");
        soft = world_tests::Make<SoftCurrencyController>("SoftCurrency");
        m_Context = world_tests::Wire({locations, soft});
        world_tests::StartNewGame(soft);
        soft->Initing();
        m_Subs.push_back(soft->AfterChangeValue.Subscribe([this](auto& amount, Island i) { after.push_back({amount.ToString(), i}); }));
        m_Subs.push_back(soft->OnValueAdded.Subscribe([this](auto& amount, Island i) { added.push_back({amount.ToString(), i}); }));
        m_Subs.push_back(soft->OnShortage.Subscribe([this](Island i) { shortages.push_back(i); }));
    }
    std::string Balance(Island island) const { return soft->GetCurrencyValue(island)->ToString(); }
    // Clears what was recorded but leaves the balances alone. Tests call it after a reset or
    // credit that only prepares the next step, since those raise events too.
    void ClearEvents() {
        after.clear();
        added.clear();
        shortages.clear();
        m_Log.Clear();
    }

    Hollin::ClassTable::Scoped m_Classes{Hollin::Describe<FakeLocations>().MonoController().Implements<ICurrentLocation>()};
    FakeLocations* locations = nullptr;
    SoftCurrencyController* soft = nullptr;
    std::shared_ptr<Hollin::ApplicationContext> m_Context;
    std::vector<Change> after, added;
    std::vector<Island> shortages;
    std::vector<engine::Subscription> m_Subs;
};

// Returns the islands in stored order, so the tests can also check where added wallets are placed.
std::vector<Island> WalletIslands(const SoftCurrencyData& data) {
    std::vector<Island> out;
    for (auto& w : data.softIslands) out.push_back(w.Island);
    return out;
}

TEST_F(SoftCurrencyTest, NewGameHasElevenWalletsOfTenEventIslandLast) {
    EXPECT_EQ(WalletIslands(soft->GetData()),
              (std::vector<Island>{Island::Island1, Island::Island2, Island::Island3, Island::Island4, Island::Island5, Island::Island6,
                                   Island::Continent1, Island::Continent2, Island::Continent3, Island::WeekendIsland,
                                   Island::EventLocation}));
    for (auto& wallet : soft->GetData().softIslands) EXPECT_EQ(wallet.CurrencyValue()->ToString(), "10");
    // No wallet: reads a fresh 0 that is not kept.
    EXPECT_EQ(Balance(Island::Island7), "0");
    EXPECT_TRUE(m_Log.Contains("SoftCurrencyData >> couldn't find currency value by island [Island7]"));
    // Reading the missing Island7 must not have added a wallet to the list.
    EXPECT_EQ(soft->GetData().softIslands.size(), 11u);
}

TEST_F(SoftCurrencyTest, OlderRecordConvertsRealBalancesAndGainsMissingWallets) {
    // Two wallets of the format before big numbers: real balances, no balance objects.
    nlohmann::json fields = {{"soft_currency", 0.0},
                             {"softIslands",
                              {{{"Island", 0}, {"soft_currency", 2500.0}, {"m_CurrencyValue", nullptr}},
                               {{"Island", 6}, {"soft_currency", -3.0}}}}};
    // One wallet has a null balance object and the other has none at all; both must fall back to
    // the old real balance.
    auto record = world_tests::ReadRecord(m_DataDir, "SoftCurrencyData", fields);
    ASSERT_NE(record, nullptr);
    m_Log.Clear();
    soft->Load(std::move(record));

    // The two loaded wallets keep their places, and the nine missing ones are appended in new-game
    // order. That is why EventLocation comes second here but last in a new game.
    EXPECT_EQ(WalletIslands(soft->GetData()),
              (std::vector<Island>{Island::Island1, Island::EventLocation, Island::Island2, Island::Island3, Island::Island4,
                                   Island::Island5, Island::Island6, Island::Continent1, Island::Continent2, Island::Continent3,
                                   Island::WeekendIsland}));
    // Converted wallets keep their own amount, with -3 raised to 0, while an added wallet such as
    // WeekendIsland starts with 10.
    EXPECT_EQ(Balance(Island::Island1), "2500");
    EXPECT_EQ(Balance(Island::EventLocation), "0");
    EXPECT_EQ(Balance(Island::WeekendIsland), "10");
    EXPECT_EQ(m_Log.Count("SoftCurrencyController >> switch to BigIntegerWrapper with value 2500 for island [Island1]"), 1);
    EXPECT_EQ(m_Log.Count("SoftCurrencyController >> switch to BigIntegerWrapper with value 0 for island [EventLocation]"), 1);
}

TEST_F(SoftCurrencyTest, SavedBalancesSurviveTheirFileBeyondSixtyFourBits) {
    BigIntegerWrapper huge = BigIntegerWrapper::Parse("123456789012345678901234567890");
    soft->AddValueAtIsland(huge, Island::Continent3);
    auto back = world_tests::RoundTrip(m_DataDir, *soft->GetSave());
    ASSERT_NE(back, nullptr);
    // Loading into a second controller means the balance can only have come from the file. The
    // wallet held 10 before the credit, so the sum ends in 900 instead of 890.
    auto* other = world_tests::Make<SoftCurrencyController>("Other");
    other->Load(std::move(back));
    EXPECT_EQ(other->GetCurrencyValue(Island::Continent3)->ToString(), "123456789012345678901234567900");
    EXPECT_EQ(other->GetData().softIslands.size(), 11u);
}

TEST_F(SoftCurrencyTest, DamagedBalanceTextMakesTheRecordUnreadable) {
    nlohmann::json fields = {{"softIslands", {{{"Island", 0}, {"soft_currency", 0.0}, {"m_CurrencyValue", "12x"}}}}};
    // One bad balance rejects the whole record instead of dropping that wallet, and the file is
    // kept under a .bad name.
    EXPECT_EQ(world_tests::ReadRecord(m_DataDir, "SoftCurrencyData", fields), nullptr);
    EXPECT_TRUE(std::filesystem::exists(m_DataDir / "SoftCurrencyData.data.bad"));
}

TEST_F(SoftCurrencyTest, CreditOnAnotherIslandReportsTheCurrentIslandsBalance) {
    // Makes the current island differ from the credited one, so the two balances can be told apart
    // in the events.
    locations->island = Island::Island3;
    auto liveContinent = soft->GetCurrencyValue(Island::Continent2);
    soft->AddValueAtIsland(BigIntegerWrapper(100), Island::Continent2);

    EXPECT_EQ(added, (std::vector<Change>{{"100", Island::Continent2}}));
    // The event names Continent2 but carries Island3's 10, not the new 110. A listener that wants
    // the credited wallet's balance has to read it by island.
    EXPECT_EQ(after, (std::vector<Change>{{"10", Island::Continent2}}));
    // The object handed out earlier follows the change.
    EXPECT_EQ(liveContinent->ToString(), "110");
    EXPECT_EQ(Balance(Island::Island3), "10");
}

TEST_F(SoftCurrencyTest, CreditsOfZeroOrLessChangeNothing) {
    // Covers both ways to credit. Unlike the hard wallet, a zero credit raises no events here, and
    // a negative one is ignored without an error.
    for (int amount : {0, -5}) {
        soft->AddValueAtIsland(BigIntegerWrapper(amount), Island::Island1);
        soft->AddValue(BigIntegerWrapper(amount));
    }
    EXPECT_TRUE(after.empty());
    EXPECT_TRUE(added.empty());
    EXPECT_EQ(Balance(Island::Island1), "10");
    EXPECT_TRUE(m_Log.Errors().empty());
}

TEST_F(SoftCurrencyTest, TryBuyByIsland) {
    struct Case {
        int price;
        bool isFree;
        Island island;
        bool result;
        std::string balanceAfter;
        bool changeRaised;
        bool shortage;
        bool error;
    };
    // A price of zero passes only with isFree, and then still raises a change event. Paying
    // exactly the balance of 10 succeeds and leaves 0, while 11 is a shortage, which is reported
    // by event and not as an error.
    const Case cases[] = {
        {0, false, Island::Island1, false, "10", false, false, true},
        {-2, false, Island::Island1, false, "10", false, false, true},
        {0, true, Island::Island1, true, "10", true, false, false},
        {4, false, Island::Island1, true, "6", true, false, false},
        {10, false, Island::Island1, true, "0", true, false, false},
        // The shortage popup is the debited island's, not the current one's.
        {11, false, Island::Island5, false, "10", false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.price) + (c.isFree ? " free" : ""));
        // Puts the wallet back to 10 so the cases don't depend on each other. The reset raises
        // credit and change events itself, hence the clearing before the purchase.
        soft->ResetIslandCurrency(c.island, 10);
        ClearEvents();
        EXPECT_EQ(soft->TryBuyByIsland(BigIntegerWrapper(c.price), c.island, c.isFree), c.result);
        EXPECT_EQ(Balance(c.island), c.balanceAfter);
        EXPECT_EQ(!after.empty(), c.changeRaised);
        EXPECT_EQ(shortages, c.shortage ? std::vector<Island>{c.island} : std::vector<Island>{});
        EXPECT_EQ(!m_Log.Errors().empty(), c.error);
        EXPECT_TRUE(added.empty());
    }
    soft->ResetIslandCurrency(Island::Island1, 10);
    // Without an island the price comes from the current one, here Island1: 10 - 3 = 7.
    EXPECT_TRUE(soft->TryBuy(BigIntegerWrapper(3)));
    EXPECT_EQ(Balance(Island::Island1), "7");
}

TEST_F(SoftCurrencyTest, BuyAcceptsZeroAndOnlyLogsANegativePrice) {
    // Unlike TryBuyByIsland without isFree, Buy takes a price of zero as a purchase and raises a
    // change event with the balance as it was.
    soft->Buy(BigIntegerWrapper(0));
    EXPECT_EQ(Balance(Island::Island1), "10");
    EXPECT_EQ(after, (std::vector<Change>{{"10", Island::Island1}}));
    EXPECT_TRUE(shortages.empty());

    ClearEvents();
    soft->Buy(BigIntegerWrapper(-1));
    EXPECT_TRUE(after.empty());
    EXPECT_EQ(m_Log.Errors(), (std::vector<std::string>{"SoftCurrencyController >> price less zero [-1]"}));

    ClearEvents();
    soft->BuyByIsland(BigIntegerWrapper(11), Island::Island2);
    EXPECT_EQ(shortages, (std::vector<Island>{Island::Island2}));
    EXPECT_TRUE(after.empty());
    EXPECT_EQ(Balance(Island::Island2), "10");

    ClearEvents();
    soft->BuyByIsland(BigIntegerWrapper(7), Island::Island2);
    EXPECT_EQ(Balance(Island::Island2), "3");
    // Island2 now holds 3, but the event carries the 10 of the current Island1.
    EXPECT_EQ(after, (std::vector<Change>{{"10", Island::Island2}}));
}

TEST_F(SoftCurrencyTest, ChangesToAnIslandWithoutAWalletAreRefusedWithoutEvents) {
    m_Log.Clear();
    soft->AddValueAtIsland(BigIntegerWrapper(100), Island::Island7);
    // A missing wallet is not a shortfall: the purchase fails with a log line, and no shortage
    // event is raised that would open the popup.
    EXPECT_FALSE(soft->TryBuyByIsland(BigIntegerWrapper(1), Island::Island7, false));
    soft->BuyByIsland(BigIntegerWrapper(1), Island::Island7);
    soft->ResetIslandCurrency(Island::Island7, 50);
    EXPECT_TRUE(after.empty());
    EXPECT_TRUE(added.empty());
    EXPECT_TRUE(shortages.empty());
    EXPECT_TRUE(m_Log.Contains("SoftCurrencyController >>> no wallet for island [Island7], credit of 100 refused"));
    EXPECT_TRUE(m_Log.Contains("SoftCurrencyController >>> no wallet for island [Island7], debit of 1 refused"));
    EXPECT_TRUE(m_Log.Contains("SoftCurrencyController >>> no wallet for island [Island7], reset of 50 refused"));
    EXPECT_EQ(Balance(Island::Island7), "0");
}

TEST_F(SoftCurrencyTest, OpeningALocationAddsAWalletOnlyOnce) {
    // A new game already has the event island's wallet, so opening it twice must leave the count
    // at 11.
    soft->AddOpenLocation({Island::EventLocation, Location::Location1});
    soft->AddOpenLocation({Island::EventLocation, Location::Location1});
    EXPECT_EQ(soft->GetData().softIslands.size(), 11u);

    // Taken before the list grows, so that a balance object moved or replaced by the growth would
    // be noticed.
    auto liveIsland1 = soft->GetCurrencyValue(Island::Island1);
    soft->AddOpenLocation({Island::Island7, Location::Location1});
    ASSERT_EQ(soft->GetData().softIslands.size(), 12u);
    EXPECT_EQ(Balance(Island::Island7), "10");
    // Growing the list keeps the objects handed out alive and live.
    soft->AddValueAtIsland(BigIntegerWrapper(5), Island::Island1);
    EXPECT_EQ(liveIsland1->ToString(), "15");
}

TEST_F(SoftCurrencyTest, ResetsAndLocationChangesRaiseTheirEvents) {
    locations->island = Island::Island2;
    // This reset raises a credit event with the full new balance of 300, not the difference from
    // 10. The change event again carries the current island's balance, Island2's 10.
    soft->ResetIslandCurrency(Island::Island4, 300);
    EXPECT_EQ(added, (std::vector<Change>{{"300", Island::Island4}}));
    EXPECT_EQ(after, (std::vector<Change>{{"10", Island::Island4}}));

    ClearEvents();
    soft->ResetEventIslandCurrency(BigIntegerWrapper(77));
    soft->ResetEventWeekendIslandCurrency(BigIntegerWrapper(88));
    // The event-island resets pass that island's own new balance and no credit.
    EXPECT_EQ(after, (std::vector<Change>{{"77", Island::EventLocation}, {"88", Island::WeekendIsland}}));
    EXPECT_TRUE(added.empty());

    ClearEvents();
    soft->AddValueAtIsland(BigIntegerWrapper(5), Island::Continent1);
    ClearEvents();
    // Entering a location raises a change event with the entered island's balance, 10 + 5 = 15,
    // although no money moved.
    locations->Enter({Island::Continent1, Location::Location2});
    EXPECT_EQ(after, (std::vector<Change>{{"15", Island::Continent1}}));

    // Initing again does not subscribe twice.
    soft->Initing();
    ClearEvents();
    locations->Enter({Island::Island1, Location::Location1});
    // A second subscription would make this one entry raise two events.
    EXPECT_EQ(after.size(), 1u);
}

TEST_F(SoftCurrencyTest, ReachableAsTheSingleInstanceAndWithoutLocationsOnTheFirstIsland) {
    EXPECT_EQ(SoftCurrencyController::Instance(), soft);
    // Not wired to a context, so it has no locations object. The instance is checked before this
    // second controller exists.
    auto* lone = world_tests::Make<SoftCurrencyController>("Lone");
    // Loading null gives the starting wallets, which is where the 10 in the later 15 comes from.
    lone->Load(nullptr);
    m_Log.Clear();
    lone->Initing();
    EXPECT_EQ(m_Log.Errors(), (std::vector<std::string>{"SoftCurrencyController >>> m_LocationsController is null"}));
    // Despite the error from Initing the controller stays usable, with Island1 as its current
    // island.
    lone->AddValue(BigIntegerWrapper(5));
    EXPECT_EQ(lone->GetCurrencyValue(Island::Island1)->ToString(), "15");
    EXPECT_EQ(lone->GetCurrencyValue()->ToString(), "15");
}

TEST_F(SoftCurrencyTest, TheLinesPayThroughTheContainer) {
    // Works through the interface taken from the container and checks that it is the same object
    // as the fixture's controller, so both views share one balance.
    auto* wallet = m_Context->GetBean<ISoftCurrencyController>();
    ASSERT_EQ(wallet, soft);
    // CurrentValue is stored by value here, in contrast to GetCurrencyValue, whose object follows
    // later changes.
    BigIntegerWrapper copy = wallet->CurrentValue();
    copy += 5;  // a copy: the balance itself does not move
    EXPECT_EQ(Balance(Island::Island1), "10");
    EXPECT_TRUE(wallet->CanBuy(BigIntegerWrapper(10)));
    EXPECT_FALSE(wallet->CanBuy(BigIntegerWrapper(11)));
    // One more than the balance raises a shortage and takes nothing, so the next purchase still
    // starts from 10 and leaves 10 - 4 = 6.
    wallet->Buy(BigIntegerWrapper(11));
    EXPECT_EQ(shortages, (std::vector<Island>{Island::Island1}));
    EXPECT_EQ(Balance(Island::Island1), "10");
    wallet->Buy(BigIntegerWrapper(4));
    EXPECT_EQ(wallet->CurrentValue(), BigIntegerWrapper(6));
    // Exactly the balance is enough and leaves nothing.
    wallet->Buy(BigIntegerWrapper(6));
    EXPECT_EQ(wallet->CurrentValue(), BigIntegerWrapper(0));
    // Still the one shortage from the price of 11; spending the wallet down to zero adds none.
    EXPECT_EQ(shortages.size(), 1u);
}

}  // namespace
