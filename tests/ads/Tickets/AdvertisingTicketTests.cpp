/*
 * Checks the advertising tickets: spending them, counting paid videos towards a pop-up, keeping
 * both numbers through a save, and reading the config from JSON. Make builds a controller with a
 * given stock and collects the pop-up texts it asks for. The videos are started through
 * AdsController, and the ticket controller hears of them without a call from the test. The parser
 * tests stand apart and need no fixture.
 */
#include <memory>
#include <string>
#include <vector>

#include "AdsTestSupport.h"
#include "SaveRoundTrip.h"
#include "ads/Tickets/AdvertisingTicketConfigParser.h"
#include "ads/Tickets/AdvertisingTicketController.h"

namespace ads_tests {

namespace advertising_ticket_tests_file {

class TicketTest : public AdsTest {
protected:
    AdvertisingTicketController* Make(int tickets, bool enabled = true) {
        auto* controller = engine::GameObject::Create("Tickets")->AddComponent<AdvertisingTicketController>();
        controller->Load(nullptr);
        auto config = std::make_shared<AdvertisingTicketConfig>();
        config->m_IsEnabled = enabled;
        config->m_BuyTicketWindowConfig.push_back({0, IAppType::start_pack_ticket, IAppType::small_pack_ticket});
        controller->SetConfig(config);
        // The config goes in before Init, and the stock is added afterwards on top of an empty
        // record, so the count equals the argument.
        controller->Init();
        controller->IncreaseTickets(tickets);
        // Subscribed after the stock is filled, so popUps holds nothing from the set-up. The list
        // itself is not cleared here; a test that builds several controllers does that.
        m_PopUp = controller->OnShowTicketPopUp().Subscribe([this](const std::string& text) { popUps.push_back(text); });
        return controller;
    }
    std::vector<std::string> popUps;
    engine::Subscription m_PopUp;
};

struct SpendCase {
    int held;
    bool spent;
    std::vector<int> reported;  // "amount" of each "ticket_use"
    std::vector<std::string> popUps;
};

TEST_F(TicketTest, SpendingATicketReportsWhatIsLeftAndWarnsAtTheLastOne) {
    // The reported amount is what remains, not what was spent. Going from 2 to 1 reports 1 and
    // warns; going from 1 to 0 reports 0 without a warning; with 0 held the call fails and reports
    // nothing.
    const SpendCase cases[] = {
        {2, true, {1}, {"tickets_oneleft"}},
        {1, true, {0}, {}},
        {0, false, {}, {}},
    };
    for (const SpendCase& c : cases) {
        SCOPED_TRACE(c.held);
        analytics.entries.clear();
        popUps.clear();
        AdvertisingTicketController* tickets = Make(c.held);
        EXPECT_EQ(tickets->IsTicketAvailable(), c.held > 0);
        EXPECT_EQ(tickets->TryDecreaseTickets(1, "fortune_wheel"), c.spent);
        std::vector<int> reported;
        for (const auto& entry : analytics.Named("ticket_use")) {
            reported.push_back(entry.parameters["amount"].get<int>());
            EXPECT_EQ(entry.parameters["Type"], "fortune_wheel");
        }
        EXPECT_EQ(reported, c.reported);
        EXPECT_EQ(popUps, c.popUps);
        EXPECT_EQ(tickets->TicketCount(), c.spent ? c.held - 1 : c.held);
        engine::GameObject::Destroy(tickets->GetGameObject());
        // Destroy takes effect with the frame, so the old controller is gone before the next case
        // builds its own.
        Frames(1);
    }
}

TEST_F(TicketTest, EveryThirdPaidVideoAsksForThePopUpAndTheCountSurvivesARestart) {
    AdvertisingTicketController* tickets = Make(0);
    // Two paid videos stop one short of the pop-up.
    for (int video = 0; video < 2; ++video) {
        AdsController::ShowRewardedVideo(nullptr, "Barrier");
        Seconds(20);
    }
    EXPECT_TRUE(popUps.empty());
    // A video closed early pays nothing and is not counted.
    network->SetOutcome(services::SandboxAdNetwork::Outcome::ClosedEarly);
    AdsController::ShowRewardedVideo(nullptr, "Barrier");
    Seconds(20);
    EXPECT_TRUE(popUps.empty());
    // The early close neither adds to the count nor resets it, so one more paid video is still
    // needed.
    EXPECT_EQ(tickets->Data().RewardShowCount(), 2);

    tickets->IncreaseTickets(7);
    auto stored = testing_support::RoundTrip(m_DataDir, *tickets->GetSave());
    engine::GameObject::Destroy(tickets->GetGameObject());
    // The first controller has to be gone before the next video, or two controllers would be there
    // to count it and ask for the pop-up.
    Frames(1);
    AdvertisingTicketController* again = Make(0);
    // Make has already loaded an empty record, so this second Load must replace the stock and the
    // count on a controller that is already initialised.
    again->Load(std::move(stored));
    EXPECT_EQ(again->TicketCount(), 7);
    EXPECT_EQ(again->Data().RewardShowCount(), 2);

    network->SetOutcome(services::SandboxAdNetwork::Outcome::Rewarded);
    AdsController::ShowRewardedVideo(nullptr, "Barrier");
    Seconds(20);
    // The list was never cleared, so equality also proves that this is the single pop-up of the
    // whole test. It takes two videos from before the restart and one after it, and then the count
    // starts again at 0.
    EXPECT_EQ(popUps, std::vector<std::string>{"tickets_info_2"});
    EXPECT_EQ(again->Data().RewardShowCount(), 0);
}

TEST_F(TicketTest, SwitchedOffTicketsNeitherCountVideosNorAskForThePopUp) {
    AdvertisingTicketController* tickets = Make(2, false);
    // Three paid videos would be enough for the pop-up if tickets were switched on.
    for (int video = 0; video < 3; ++video) {
        AdsController::ShowRewardedVideo(nullptr, "Barrier");
        Seconds(20);
    }
    // Spending still works while tickets are switched off. Going from 2 to 1 would normally bring
    // the last-ticket warning, but here the list must stay empty.
    EXPECT_TRUE(tickets->TryDecreaseTickets(1, "Barrier"));
    EXPECT_TRUE(popUps.empty());
    EXPECT_EQ(tickets->Data().RewardShowCount(), 0);
}

struct ParseCase {
    const char* name;
    const char* json;
    bool parses;
};

TEST(AdvertisingTicketConfigParserTest, ReadsTheConfigAndRefusesABrokenOne) {
    // A product can be given by name or by number: 39 must come out as small_pack_ticket. The
    // reward amount is a string in the JSON and stays one, while oldCount is read as a number.
    const ParseCase cases[] = {
        {"whole", R"({"isEnabled": true, "buyTicketWindow": [{"cohortIndex": 0, "first": "start_pack_ticket", "second": 39}],
                    "rewardsInfo": [{"InApp": "small_pack_ticket", "oldCount": 10,
                                     "reward": {"reward_type": "AdvertisingTicket", "reward_amount": "15"}}]})",
         true},
        {"unknown product", R"({"isEnabled": true, "buyTicketWindow": [{"first": "no_such_pack", "second": 39}]})", false},
        {"not json", "{isEnabled", false},
        {"empty", "", false},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        AdvertisingTicketConfigParser parser;
        auto result = parser.TryParse(c.json);
        EXPECT_EQ(result.Success, c.parses);
        // A refused config has no contents to compare.
        if (!c.parses) continue;
        // The parser returns a more general pointer, so the concrete type is checked first. The
        // ASSERTs here and on the sizes end the test before a null pointer or an empty list is
        // used.
        auto config = std::dynamic_pointer_cast<AdvertisingTicketConfig>(result.Value);
        ASSERT_TRUE(config);
        EXPECT_TRUE(config->m_IsEnabled);
        ASSERT_EQ(config->m_BuyTicketWindowConfig.size(), 1u);
        EXPECT_EQ(config->m_BuyTicketWindowConfig[0].m_FirstInApp, IAppType::start_pack_ticket);
        EXPECT_EQ(config->m_BuyTicketWindowConfig[0].m_SecondInApp, IAppType::small_pack_ticket);
        ASSERT_EQ(config->m_AdvertisingRewardInfo.size(), 1u);
        EXPECT_EQ(config->m_AdvertisingRewardInfo[0].m_InApp, IAppType::small_pack_ticket);
        EXPECT_EQ(config->m_AdvertisingRewardInfo[0].m_RewardConfig.RewardAmount(), "15");
        EXPECT_EQ(config->m_AdvertisingRewardInfo[0].m_OldCount, 10);
    }
}

}  // namespace
}  // namespace ads_tests
