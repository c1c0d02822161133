/*
 * Checks how a rewarded request is answered: by the old no-ads product, by a ticket or by a
 * sandbox video. Build wires the data controller, the ticket controller and the router on one
 * object, with a fixed config standing behind them. A request then goes through the router,
 * simulated time runs on, and the tests compare the callback, the tickets left, the show count,
 * the analytics and the save requests. The last test also sends the ownership record through a
 * save and a load.
 */
#include <memory>
#include <optional>
#include <vector>

#include "AdsTestSupport.h"
#include "SaveRoundTrip.h"
#include "ads/NoAds/NoAdsController.h"
#include "ads/NoAds/NoAdsDataController.h"
#include "ads/Tickets/AdvertisingTicketController.h"

namespace ads_tests {

namespace rewarded_routing_tests_file {

using Outcome = services::SandboxAdNetwork::Outcome;

// Holds its config by value and hands out a reference to it, so it has to outlive the router that
// receives its address. The system switch is the one setting that varies.
class FixedNoAdsConfig final : public INoAdsConfigContainer {
public:
    explicit FixedNoAdsConfig(bool systemOn) : m_Config(false, false, 0, false, systemOn) {}
    const NoAdsConfig& GetConfig() override { return m_Config; }

private:
    NoAdsConfig m_Config;
};

class RoutingTest : public AdsTest {
protected:
    void Build(bool systemOn, bool oldProduct, bool newProduct, int tickets) {
        config = std::make_unique<FixedNoAdsConfig>(systemOn);
        auto* object = engine::GameObject::Create("NoAds");
        data = object->AddComponent<NoAdsDataController>();
        data->Load(nullptr);
        data->PreInit();
        if (oldProduct) data->SetWasBoughtOldNoAds();
        if (newProduct) data->SetWasBought();
        // The parameter has the same name as the field and hides it, so the controller is reached
        // through this-> in the rest of the method.
        this->tickets = object->AddComponent<AdvertisingTicketController>();
        auto ticketConfig = std::make_shared<AdvertisingTicketConfig>();
        ticketConfig->m_IsEnabled = true;
        ticketConfig->m_BuyTicketWindowConfig.push_back({0, IAppType::start_pack_ticket, IAppType::small_pack_ticket});
        this->tickets->SetConfig(ticketConfig);
        this->tickets->Init();
        this->tickets->IncreaseTickets(tickets);
        router = object->AddComponent<NoAdsController>();
        // The parts go in before PreInit and Initing, and ownership and tickets are already set by
        // then, so the router starts from the finished state of the case.
        router->SetParts(data, this->tickets, config.get());
        router->PreInit();
        router->Initing();
        forceSaves = 0;
        // Subscribed last, so saves requested during the set-up are not counted.
        m_ForceSave = router->OnForceSave().Subscribe([this] { ++forceSaves; });
    }

    std::unique_ptr<FixedNoAdsConfig> config;
    NoAdsDataController* data = nullptr;
    AdvertisingTicketController* tickets = nullptr;
    NoAdsController* router = nullptr;
    int forceSaves = 0;
    engine::Subscription m_ForceSave;
};

struct RouteCase {
    const char* name;
    bool systemOn;
    bool oldProduct;
    bool newProduct;
    int tickets;
    bool fill;
    Outcome outcome;
    // What the caller hears, and whether it hears it inside the request itself.
    bool rewarded;
    // True for answers that need no video: the product, a ticket, or a refusal because nothing
    // could be loaded.
    bool atOnce;
    int ticketsAfter;
    // Counts requests passed on to the video path, even without a video: "no fill" gives 1 here
    // although nothing is shown. Products and tickets leave it at 0.
    int showCount;
    bool videoShown;
    int viewAds;
};

TEST_F(RoutingTest, EveryRequestIsAnsweredByTheProductATicketOrAVideo) {
    // With the system on, the old product wins and keeps both tickets, while the new product still
    // pays with a ticket (1 to 0). With the system off, neither product nor ticket is used: three
    // tickets stay three and a video plays.
    const RouteCase cases[] = {
        {"old product", true, true, false, 2, true, Outcome::Rewarded, true, true, 2, 0, false, 0},
        {"old product, system off", false, true, false, 2, true, Outcome::Rewarded, true, false, 2, 1, true, 0},
        {"new product and a ticket", true, false, true, 1, true, Outcome::Rewarded, true, true, 0, 0, false, 0},
        {"ticket", true, false, false, 3, true, Outcome::Rewarded, true, true, 2, 0, false, 0},
        {"ticket, system off", false, false, false, 3, true, Outcome::Rewarded, true, false, 3, 1, true, 0},
        {"video watched", true, false, false, 0, true, Outcome::Rewarded, true, false, 0, 1, true, 1},
        {"no fill", true, false, false, 0, false, Outcome::Rewarded, false, true, 0, 1, false, 0},
        {"video failed", true, false, false, 0, true, Outcome::DisplayFailed, false, false, 0, 1, true, 0},
        {"video closed early", true, false, false, 0, true, Outcome::ClosedEarly, false, false, 0, 1, true, 0},
    };
    for (const RouteCase& c : cases) {
        SCOPED_TRACE(c.name);
        analytics.entries.clear();
        Build(c.systemOn, c.oldProduct, c.newProduct, c.tickets);
        if (!c.fill) {
            network->SetFill(false);
            // Turning fill off does not remove an ad that is already loaded, so one show uses it
            // up first. This happens before showsBefore is read, so it does not count as a video
            // of the case.
            AdsController::ShowRewardedVideo(nullptr, "drain");
            Seconds(20);
        }
        network->SetOutcome(c.outcome);
        const std::size_t showsBefore = network->Shows().size();
        int hidden = 0;
        // Counts the false signals, which must match the show count: one for each request that
        // took the video path, none for a product or a ticket.
        engine::Subscription banner = router->IsShowRewarded().Subscribe([&](bool shown) { hidden += shown ? 0 : 1; });
        std::vector<bool> heard;
        bool onShowCalled = false;
        router->ShowRewardedAd([&](bool rewarded) { heard.push_back(rewarded); }, "Barrier", [&] { onShowCalled = true; });
        // Read before time moves, so it tells an answer given inside the call from a later one.
        // The comparison after 20 seconds also proves that the callback ran exactly once.
        EXPECT_EQ(heard.size(), c.atOnce ? 1u : 0u);
        Seconds(20);
        EXPECT_EQ(heard, std::vector<bool>{c.rewarded});
        EXPECT_EQ(tickets->TicketCount(), c.ticketsAfter);
        EXPECT_EQ(data->ShowCount(), c.showCount);
        EXPECT_EQ(hidden, c.showCount);
        EXPECT_EQ(network->Shows().size() - showsBefore, c.videoShown ? 1u : 0u);
        EXPECT_EQ(analytics.Named("View_ads").size(), static_cast<std::size_t>(c.viewAds));
        if (c.viewAds) {
            EXPECT_EQ(analytics.Named("View_ads")[0].parameters["Type"], "Barrier");
        }
        EXPECT_EQ(forceSaves, 1);
        // The callers' own start action is never run.
        EXPECT_FALSE(onShowCalled);
        // The network is shared by the cases, so fill and outcome go back to normal and get some
        // time before the next one.
        network->SetFill(true);
        network->SetOutcome(Outcome::Rewarded);
        Seconds(5);
        engine::GameObject::Destroy(router->GetGameObject());
        // Destroy takes effect with the frame. The old router has to be gone before the next
        // Build, which replaces the config it points to.
        Frames(1);
    }
}

TEST_F(RoutingTest, TheGamesRewardedAdsAreTheRouterAndCountTicketsAsReady) {
    Build(true, false, false, 1);
    network->SetFill(false);
    AdsController::ShowRewardedVideo(nullptr, "drain");
    Seconds(20);
    // Guards the test: with no video ready, a positive answer from the router can come from the
    // ticket alone.
    ASSERT_FALSE(AdsController::IsRewardReady());
    services::IRewardedAds& rewarded = *router;
    EXPECT_TRUE(rewarded.IsRewardedReady("Barrier"));
    // Empty until the callback runs, so a callback that was never called differs from one that
    // reported false. No time passes before the check, so the ticket must answer at once.
    std::optional<bool> heard;
    rewarded.ShowRewarded("Barrier", [&](bool ok) { heard = ok; });
    EXPECT_EQ(heard, true);
    EXPECT_EQ(analytics.Named("ticket_use").size(), 1u);
    EXPECT_FALSE(rewarded.IsRewardedReady("Barrier"));
}

TEST_F(RoutingTest, TheNoAdsFlagIsTheOldProductAndTheRecordSurvivesARestart) {
    Build(true, false, true, 0);
    // NoAdsFlag is static and takes no router, so this one is registered for it to find.
    m_Provided.push_back(Hollin::Beans::Provide<NoAdsController>(router));
    EXPECT_TRUE(router->WasBoughtNoAds());
    EXPECT_FALSE(router->WasBoughtOldNoAds());
    EXPECT_FALSE(NoAdsController::NoAdsFlag());
    // Both callbacks may be null. With the new product but no ticket the request goes to a video,
    // which makes the show count of 1 that the reloaded record must still hold.
    router->ShowRewardedAd(nullptr, "Barrier", nullptr);
    Seconds(20);
    int changes = 0;
    engine::Subscription changed = router->ChangeNoAdsData().Subscribe([&] { ++changes; });
    data->SetWasBoughtOldNoAds();
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(NoAdsController::NoAdsFlag());

    auto stored = testing_support::RoundTrip(m_DataDir, *data->GetSave());
    auto* again = engine::GameObject::Create("Again")->AddComponent<NoAdsDataController>();
    again->Load(std::move(stored));
    EXPECT_TRUE(again->WasBoughtOld());
    EXPECT_TRUE(again->WasBought());
    EXPECT_EQ(again->ShowCount(), 1);
}

}  // namespace
}  // namespace ads_tests
