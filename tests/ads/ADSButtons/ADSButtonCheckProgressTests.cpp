/*
 * Checks an ad button against a simulated ad network: which part it shows, whether it can be
 * clicked, and when it spins or hides. The fixture builds the no-ads data, the tickets and the
 * router first, then a button object whose parts are wired by hand while it is inactive. Each test
 * activates the button itself and reads the result from the widget's objects, mostly through Shown
 * and Clickable.
 */
#include <memory>

#include "AdsTestSupport.h"
#include "ads/ADSButtons/ADSButtonCheckProgress.h"
#include "ads/NoAds/NoAdsController.h"
#include "ads/NoAds/NoAdsDataController.h"
#include "ads/Tickets/AdvertisingTicketController.h"
#include "platform/ui/RectTransform.h"

namespace ads_tests {

namespace a_d_s_button_check_progress_tests_file {

using ADSButtons::ADSButtonCheckProgress;

class FixedConfig final : public INoAdsConfigContainer {
public:
    const NoAdsConfig& GetConfig() override { return m_Config; }

private:
    NoAdsConfig m_Config{false, false, 0, false, true};
};

class AdButtonTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        auto* object = engine::GameObject::Create("NoAds");
        data = object->AddComponent<NoAdsDataController>();
        data->Load(nullptr);
        data->PreInit();
        tickets = object->AddComponent<AdvertisingTicketController>();
        auto ticketConfig = std::make_shared<AdvertisingTicketConfig>();
        ticketConfig->m_IsEnabled = true;
        tickets->SetConfig(ticketConfig);
        tickets->Init();
        // The handle in m_Provided keeps the tickets available as a bean until the base TearDown
        // clears the list.
        m_Provided.push_back(Hollin::Beans::Provide<AdvertisingTicketController>(tickets));
        router = object->AddComponent<NoAdsController>();
        router->SetParts(data, tickets, &config);
        router->PreInit();
        router->Initing();

        auto* root = engine::GameObject::Create("Button");
        root->AddComponent<ui::RectTransform>();
        background = root->AddComponent<ui::Image>();
        auto* uiButton = root->AddComponent<ui::Button>();
        progress = engine::GameObject::Create("Progress", root)->AddComponent<ui::Image>();
        progress->SetFillAmount(0.3f);
        // Switched off before the widget is added, so that activation comes only after the fields
        // below are filled.
        root->SetActive(false);
        button = root->AddComponent<ADSButtonCheckProgress>();
        button->m_AdsButton = uiButton;
        button->m_RealProgress = progress;
        button->m_LockPart = engine::GameObject::Create("Lock", root);
        button->m_OpenPart = engine::GameObject::Create("Open", root);
        button->m_TicketPart = engine::GameObject::Create("Ticket", root);
        button->m_Loading = engine::GameObject::Create("Loading", button->m_LockPart.Get());
        button->m_LockedSprite = "locked";
        button->m_OpenSprite = "open";
    }
    enum class Look { Locked, Open, Ticket };
    // The ticket part wins over the open one when both are active; Locked means that neither is,
    // and the lock part itself is not looked at.
    Look Shown() const {
        if (button->m_TicketPart->ActiveSelf()) return Look::Ticket;
        if (button->m_OpenPart->ActiveSelf()) return Look::Open;
        return Look::Locked;
    }
    bool Clickable() const { return button->ButtonObj()->interactable; }

    FixedConfig config;
    NoAdsDataController* data = nullptr;
    AdvertisingTicketController* tickets = nullptr;
    NoAdsController* router = nullptr;
    ADSButtonCheckProgress* button = nullptr;
    ui::Image* background = nullptr;
    ui::Image* progress = nullptr;
};

TEST_F(AdButtonTest, ALockedButtonSpinsAndOpensWithinASecondOfAVideoLoading) {
    // The loaded video goes; the next one takes three seconds to load.
    network->SetLoadSeconds(3);
    AdsController::ShowRewardedVideo([](bool) {});
    // Sixteen seconds outlast the 15-second show but not the 3-second load after it, so no video
    // is ready at the check.
    Seconds(16);
    ASSERT_FALSE(AdsController::IsRewardReady());
    button->GetGameObject()->SetActive(true);
    EXPECT_EQ(Shown(), Look::Locked);
    EXPECT_FALSE(Clickable());
    EXPECT_EQ(background->sprite, "locked");
    EXPECT_TRUE(button->IsSpinning());
    Seconds(0.5);
    EXPECT_LT(button->m_Loading->localRotation, 0);
    // With the half second above this makes 20 seconds since the show began; the video is due at
    // about 18, which leaves the widget its second to notice.
    Seconds(3.5);
    ASSERT_TRUE(AdsController::IsRewardReady());
    EXPECT_EQ(Shown(), Look::Open);
    EXPECT_TRUE(Clickable());
    EXPECT_EQ(background->sprite, "open");
    EXPECT_FALSE(button->IsSpinning());
}

TEST_F(AdButtonTest, LooksFollowTheVideoTheOldProductAndTheTickets) {
    struct Case {
        const char* name;
        bool videoLoaded;
        bool oldProduct;
        int tickets;
        float progress;
        Look look;
        bool clickable;
    };
    // A ticket turns the open look into Ticket when a video is loaded, but alone it leaves the
    // button Locked. The old product opens the button without a video. Progress of 0.99 keeps the
    // open look and only blocks the click.
    const Case cases[] = {
        {"video", true, false, 0, 0.2f, Look::Open, true},
        {"video and a ticket", true, false, 1, 0.2f, Look::Ticket, true},
        {"no video, old product", false, true, 0, 0.2f, Look::Open, true},
        {"no video, a ticket only", false, false, 1, 0.2f, Look::Locked, false},
        {"video, progress full", true, false, 0, 0.99f, Look::Open, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        network->SetFill(c.videoLoaded);
        // Turning the fill off does not take away a video already loaded, so that one is used up
        // by a full show.
        if (!c.videoLoaded && AdsController::IsRewardReady()) {
            AdsController::ShowRewardedVideo([](bool) {});
            Seconds(16);
        }
        if (c.videoLoaded) {
            ads->LoadRewardedAd();
            Seconds(1.5);
        }
        // Loaded anew from null because the third row marks the old product as bought and the
        // fourth expects it not to be.
        data->Load(nullptr);
        if (c.oldProduct) data->SetWasBoughtOldNoAds();
        tickets->ResetTicket();
        tickets->IncreaseTickets(c.tickets);
        progress->SetFillAmount(c.progress);
        button->GetGameObject()->SetActive(true);
        // Asked for directly, so a row does not have to wait for the widget's own check.
        button->ValidateAds();
        EXPECT_EQ(Shown(), c.look);
        EXPECT_EQ(Clickable(), c.clickable);
        button->GetGameObject()->SetActive(false);
    }
}

TEST_F(AdButtonTest, TheBarrierVariantHidesOnceItsFreeVideosAreWatched) {
    int watched = 0;
    // The count is captured by reference, so changing watched is enough. Against the limit of 2, a
    // count of 0 leaves the button open and a count of 2 makes it switch off its own object.
    button->m_BarrierAdsWatched = [&] { return watched; };
    button->GetGameObject()->SetActive(true);
    button->ValidateAdsBlockController(2);
    EXPECT_TRUE(button->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Shown(), Look::Open);
    watched = 2;
    button->ValidateAdsBlockController(2);
    EXPECT_FALSE(button->GetGameObject()->ActiveSelf());
}

TEST_F(AdButtonTest, AClickRaisesTheWidgetsEvent) {
    button->GetGameObject()->SetActive(true);
    Frames();
    ADSButtonCheckProgress* clicked = nullptr;
    auto sub = button->OnClick.Subscribe([&](ADSButtonCheckProgress* widget) { clicked = widget; });
    button->ButtonObj()->onClick.Invoke();
    EXPECT_EQ(clicked, button);
}

}  // namespace
}  // namespace ads_tests
