// The offer screens: the overview window's blocks and slots, the smart offer pop-up's buy and
// offline states, the reward window, the offer banner, the HUD carousel and the timed offer card.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FakeBeans.h"
#include "WindowTestScene.h"
#include "core/Hollin/ApplicationContext.h"
#include "core/TextLocalizer.h"
#include "platform/ui/RectTransform.h"
#include "screens/Continents/ContinentCurrencyOfferViews.h"
#include "screens/Offers/ButtonSlider.h"
#include "screens/Offers/ManagerMainDescriptionSettingsGenerator.h"
#include "screens/Offers/OfferBannerExtension.h"
#include "screens/Offers/OfferShopPack.h"
#include "screens/Offers/OffersScreensPrefab.h"
#include "screens/Offers/OverviewInappWindow.h"
#include "screens/Offers/RewardOfferWindow.h"
#include "screens/Offers/SmartOfferWindow.h"
#include "shop/Offers/DeliveryLogoProcessor.h"
#include "shop/Offers/IOfferWindows.h"
#include "shop/Offers/OfferInfoWindowConfig.h"
#include "world/Locations/IInternetChecker.h"

namespace offer_screens_tests_file {

using namespace windows_test;

// Stands in for the connection check. Tests flip the flag while a window is open, which works
// because the window asks again and does not keep its first answer.
class FakeInternet final : public IInternetChecker {
public:
    bool IsInternetReachable() const override { return online; }
    bool online = true;
};

std::vector<MainDescriptionSettings> Blocks(int count) {
    std::vector<MainDescriptionSettings> blocks;
    // The running number in the text tells the blocks apart, so a test can see which block landed
    // in which place.
    for (int i = 0; i < count; ++i)
        blocks.emplace_back("hard_currency", engine::Color{0, 0, 0, 0.4f}, engine::Color{1, 1, 0, 1}, "sub " + std::to_string(i), std::nullopt, std::nullopt,
                            nullptr);
    return blocks;
}

// Builds complete overview settings with the given number of sub-blocks. The current price is
// $3.99 and the old one $9.99. The optional parts passed as nullopt stay off the window, which the
// tests check, and a call without a buy action leaves it empty.
std::shared_ptr<OverviewWindowSettings> Settings(int subs, std::function<void()> buy = {}) {
    // The logo processor carries the count that the delivery logo has to show, "300".
    MainDescriptionSettings main("DeliveryLogo", {0, 0, 0, 0.4f}, {0.2f, 0.9f, 0.3f, 1}, "main text", std::string("x1"), std::string("FOREVER"),
                                 std::make_shared<DeliveryLogoProcessor>("300"));
    return std::make_shared<OverviewWindowSettings>(std::nullopt, "Title", "shop_pack_delivery", engine::Color{1, 1, 1, 1}, engine::Color{1, 0.5f, 0, 1},
                                                    engine::Color{0, 0, 0, 1}, main, Blocks(subs), std::nullopt, std::nullopt, std::string("$9.99"),
                                                    std::nullopt, engine::Color{0.3f, 0.1f, 0, 1}, ColorRange{}, "offer_pattern", ColorRange{}, std::move(buy),
                                                    "$3.99", std::string("SmartOfferContent"), std::string("main {0}"), std::string("sub"));
}

class OfferScreensTest : public WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        // Texts come out as their keys, so tests can compare with keys and need no translations.
        // Tests that need real templates set their own localizer over this one.
        TextLocalizer::Set([](const std::string& key) { return key; });
        // The window code gets the test's own object, so a change to internet.online is seen at
        // the next check. The returned handle is kept with the fixture's other subscriptions.
        m_Subscriptions.push_back(Hollin::Beans::Provide<IInternetChecker>(&internet));
        overview = OffersScreensPrefab::BuildOverviewWindow(Root())->GetComponent<OverviewInappWindow>();
        smart = OffersScreensPrefab::BuildSmartOfferWindow(Root())->GetComponent<SmartOfferWindow>();
        reward = OffersScreensPrefab::BuildRewardOfferWindow(Root())->GetComponent<RewardOfferWindow>();
        mine = OffersScreensPrefab::BuildRewardMineWindow(Root())->GetComponent<RewardMineWindow>();
        StartUp();
    }
    void TearDown() override {
        // Clears whichever localizer the test set last, because it is shared and would otherwise
        // reach the next test.
        TextLocalizer::Set({});
        WindowsTest::TearDown();
    }
    // A missing text reads as an empty string, so a wrong reference fails a comparison and does
    // not crash the run.
    static std::string TextOf(const engine::Ref<ui::Text>& text) { return text ? text->GetText() : std::string(); }
    // Missing objects count as off. The test looks at the object's own flag, so it also works for
    // parts of a window that has not been shown yet.
    static bool On(const engine::GameObject* go) { return go && go->ActiveSelf(); }

    FakeInternet internet;
    OverviewInappWindow* overview = nullptr;
    SmartOfferWindow* smart = nullptr;
    RewardOfferWindow* reward = nullptr;
    RewardMineWindow* mine = nullptr;
};

TEST_F(OfferScreensTest, TheOverviewShowsAsManySubBlocksAsItHasPlacesAndRefusesNoSettings) {
    struct Case {
        int subs;
        std::vector<bool> shown;
    };
    // The counts fall from 3 to 0 on the same window, so blocks left over from an earlier call
    // must be switched off again.
    const Case cases[] = {{3, {true, true}}, {1, {true, false}}, {0, {false, false}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subs);
        overview->SetSettings(Settings(c.subs));
        // The loop below indexes two places, so a wrong number has to end the test here.
        ASSERT_EQ(overview->m_SubMainDescription.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(On(overview->m_SubMainDescription[i]->GetGameObject()), c.shown[i]);
            // Only shown blocks are compared; a hidden one may still hold the text of an earlier
            // case.
            if (c.shown[i]) {
                EXPECT_EQ(TextOf(overview->m_SubMainDescription[i]->m_DescriptionText), "sub " + std::to_string(i));
            }
        }
    }
    // Surplus blocks are dropped and reported, not squeezed in: the first two of the three were
    // shown above.
    EXPECT_TRUE(m_Log.Contains("3 sub-descriptions for 2 places"));
    // Null settings are reported in the log and the call returns normally.
    overview->SetSettings(nullptr);
    EXPECT_TRUE(m_Log.Contains("OverviewInappWindow >> settings is null"));
}

TEST_F(OfferScreensTest, TheOverviewFillsItsBlocksAndKeepsTheSameLogo) {
    int bought = 0;
    overview->SetSettings(Settings(1, [&] { ++bought; }));
    MainDescription& main = *overview->m_MainDescription;
    EXPECT_EQ(TextOf(main.m_DescriptionText), "main text");
    EXPECT_EQ(TextOf(main.m_AmountText), "x1");
    EXPECT_TRUE(On(main.m_Shield.Get()));
    EXPECT_EQ(TextOf(overview->m_PriceText), "$3.99");
    EXPECT_TRUE(On(overview->m_OldPriceText->GetGameObject()));
    EXPECT_FALSE(On(overview->m_BuyBottomShield.Get()));
    // The settings hold neither a reward line nor a manager, so both parts have to be switched
    // off.
    EXPECT_FALSE(On(overview->m_RewardDescription->GetGameObject()));
    EXPECT_FALSE(On(overview->m_MainManagerMainDescription->GetGameObject()));
    // The delivery logo shows its count.
    engine::GameObject* logo = main.LogoInstance();
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->GetComponentInChildren<DeliveryIcon>(true)->m_Count->GetText(), "300");
    // These are new settings with a new logo processor but the same logo name. Comparing addresses
    // shows that the instance was kept and not rebuilt.
    overview->SetSettings(Settings(1));
    EXPECT_EQ(main.LogoInstance(), logo) << "the same template keeps its instance";
    // The buy button runs the settings' action and leaves the window open.
    overview->SetSettings(Settings(1, [&] { ++bought; }));
    overview->Show();
    Settle();
    overview->m_BuyButton->onClick.Invoke();
    EXPECT_EQ(bought, 1);
    EXPECT_TRUE(Visible(overview));
}

TEST_F(OfferScreensTest, ATimerCountsDownInTheHeadAndStopsAtZero) {
    auto settings = Settings(0);
    settings->SetTimer(3600.f);
    overview->SetSettings(settings);
    overview->Show();
    EXPECT_TRUE(On(overview->m_BackWindow.m_TimerRoot.Get()));
    // The text is only compared with itself later, so the test does not depend on how the time is
    // written.
    const std::string start = overview->m_BackWindow.m_TimerText->GetText();
    Seconds(1800);
    EXPECT_NE(overview->m_BackWindow.m_TimerText->GetText(), start);
    // Makes 3800 s in all, past the 3600 s on the timer.
    Seconds(2000);
    EXPECT_FALSE(overview->m_BackWindow.TimerRunning());
    EXPECT_TRUE(Visible(overview)) << "the end of the countdown does not close it";
}

TEST_F(OfferScreensTest, TheSmartOfferBuysClosesItselfAndWaitsOffline) {
    int bought = 0;
    smart->SetSettings(Settings(0, [&] { ++bought; }));
    auto* content = smart->ContentInstance();
    ASSERT_NE(content, nullptr);
    // The line is searched for and not compared whole, because the content merges the main and sub
    // texts into one description.
    EXPECT_NE(content->GetComponentInChildren<SmartOfferContent>(true)->m_Description->GetText().find("sub"), std::string::npos);
    // Set before Show, so the window opens in its offline state: the buy button gives way to the
    // one with the turning icon.
    internet.online = false;
    smart->Show();
    Settle();
    EXPECT_FALSE(On(smart->m_BuyButton->GetGameObject()));
    EXPECT_TRUE(On(smart->m_BuyNoInternetButton->GetGameObject()));
    const float turn = smart->m_LoadIcon->GetGameObject()->localRotation;
    Seconds(0.5);
    EXPECT_NE(smart->m_LoadIcon->GetGameObject()->localRotation, turn) << "the load icon turns";
    internet.online = true;
    // A little over a second is enough for the open window to notice the change without being
    // shown again.
    Seconds(1.1);
    EXPECT_TRUE(On(smart->m_BuyButton->GetGameObject())) << "the connection came back while it was open";
    EXPECT_FALSE(On(smart->m_BuyNoInternetButton->GetGameObject()));
    // Unlike the overview, which stays open after a purchase, this window runs the action and then
    // closes.
    smart->m_BuyButton->onClick.Invoke();
    Settle();
    EXPECT_EQ(bought, 1);
    EXPECT_FALSE(Visible(smart));
}

TEST_F(OfferScreensTest, TheRewardWindowShowsTheCraftsmanLineOrTheTitle) {
    auto settings = Settings(0);
    reward->SetSettings(settings);
    EXPECT_EQ(TextOf(reward->m_Description), "Title");
    EXPECT_EQ(reward->m_Art->sprite, "shop_pack_delivery");
    // The craftsman line takes precedence over the title once it is set. Changing the shared
    // settings is followed by another SetSettings, which fills in the text.
    settings->SetCraftsmanBuy(std::string("Made for you"));
    reward->SetSettings(settings);
    EXPECT_EQ(TextOf(reward->m_Description), "Made for you");
    // Only this key has a template here; the window has to put the number of mines in place of
    // {0}.
    TextLocalizer::Set([](const std::string& key) { return key == "mainland/open_mines" ? std::string("{0} mines opened!") : key; });
    mine->SetSettings("shop_pack_location", 3);
    EXPECT_EQ(TextOf(mine->m_Title), "3 mines opened!");
}

TEST_F(OfferScreensTest, TheBannerLocalizesItsOwnSubKeyButNotAGivenText) {
    // The name given here becomes part of the keys: Offer_Banner_CollectMoneyWindow for the main
    // text, and the same with _Sub for the second line.
    OfferBannerExtension* banner = OffersScreensPrefab::BuildBanner(Root(), "CollectMoneyWindow", {0, 0});
    // Wrapping unknown keys in L(...) makes a localized text look different from one passed
    // through as it is.
    TextLocalizer::Set([](const std::string& key) { return key == "Offer_Banner_CollectMoneyWindow" ? std::string("Get {0}!") : "L(" + key + ")"; });
    int clicks = 0;
    banner->SetSettings(Settings(0), [&] { ++clicks; });
    EXPECT_NE(banner->m_Description->GetText().find("L(Offer_Banner_CollectMoneyWindow_Sub)"), std::string::npos);
    banner->SetSmartOfferSubKey("as is");
    // The neighbouring brackets belong to the markup around the text. Had the text been localized,
    // it would read ">L(as is)<" and this search would fail.
    EXPECT_NE(banner->m_Description->GetText().find(">as is<"), std::string::npos);
    banner->SetCoinCount("1.2k", "coin");
    EXPECT_TRUE(On(banner->m_CoinObject.Get()));
    EXPECT_EQ(banner->m_CountCoin->GetText(), "1.2k");
    banner->SetCoinActive(false);
    EXPECT_FALSE(On(banner->m_CoinObject.Get()));
    // The info button runs the action passed next to the settings, not the purchase inside them.
    banner->m_InfoButton->onClick.Invoke();
    EXPECT_EQ(clicks, 1);
}

TEST_F(OfferScreensTest, TheCarouselSlidesRemovesAndLetsABannerRunOut) {
    ButtonSlider* slider = OffersScreensPrefab::BuildHudSlider(Root());
    // The carousel settles its visibility during a frame, so one has to pass before the check.
    Frames(1);
    EXPECT_FALSE(slider->GetGameObject()->ActiveSelf()) << "hidden while empty";
    int tapped = 0;
    slider->Add(BilletInfo("A", "shop_x2_all", [&] { ++tapped; }, std::nullopt));
    Frames(1);
    EXPECT_TRUE(slider->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(slider->m_LeftButton->GetGameObject()->ActiveSelf()) << "one banner: no arrows";
    EXPECT_FALSE(slider->AutoScrolling());
    slider->Add(BilletInfo("B", "shop_delivery", {}, RefTimer(90)));
    // The second B has no time limit. It is ignored entirely: the count stays at three and the
    // timer panel below still appears for B.
    slider->Add(BilletInfo("B", "shop_delivery", {}, std::nullopt));
    slider->Add(BilletInfo("C", "shop_super_offer", {}, std::nullopt));
    EXPECT_EQ(slider->Count(), 3u) << "a key is added once";
    EXPECT_TRUE(slider->m_RightButton->GetGameObject()->ActiveSelf());
    // A swipe too short does nothing; a long one to the left slides to the next banner.
    ui::PointerEventData drag;
    drag.pressPosition = {100, 100};
    // Six units to the left are too few, while the eight of the next attempt are enough, so the
    // threshold lies between the two.
    drag.position = {94, 100};
    slider->OnBeginDrag(drag);
    EXPECT_FALSE(slider->IsSliding());
    drag.position = {92, 101};
    slider->OnBeginDrag(drag);
    EXPECT_TRUE(slider->IsSliding());
    // Current already names the incoming banner when the slide starts, not when it ends.
    EXPECT_EQ(slider->Current()->Key, "B");
    // If this click counted, the carousel would go on to C, and the check after the slide would no
    // longer find B.
    slider->OnClickRightButton();  // ignored while it slides
    Seconds(1.1);
    EXPECT_EQ(slider->Current()->Key, "B");
    EXPECT_TRUE(slider->m_TimerPanel->ActiveSelf()) << "the banner with a time shows it";
    // B's time runs out while it is shown: it leaves and C slides in.
    Seconds(91);
    EXPECT_EQ(slider->Count(), 2u);
    // Lets a slide that is still running come to its end before the banner is read.
    Seconds(1.1);
    ASSERT_NE(slider->Current(), nullptr);
    EXPECT_NE(slider->Current()->Key, "B");
    // Five seconds of rest move on by themselves.
    const std::string before = slider->Current()->Key;
    Seconds(5.2);
    Seconds(1.1);
    EXPECT_NE(slider->Current()->Key, before);
    // Removing the shown banner slides to the next; the last one hides the carousel.
    slider->Remove("C");
    slider->Remove("A");
    EXPECT_FALSE(slider->GetGameObject()->ActiveSelf());
    // Swiping, sliding and removing banners must not count as taps on A.
    EXPECT_EQ(tapped, 0);
}

// Both banners leave while the carousel slides from one to the other: the next banner added
// is the one seen in the centre, and the one a tap opens.
TEST_F(OfferScreensTest, ACarouselEmptiedMidSlideShowsTheNextBannerItGets) {
    ButtonSlider* slider = OffersScreensPrefab::BuildHudSlider(Root());
    Frames(1);
    std::vector<std::string> tapped;
    slider->Add(BilletInfo("A", "shop_x2_all", [&] { tapped.push_back("A"); }, std::nullopt));
    slider->Add(BilletInfo("B", "shop_delivery", [&] { tapped.push_back("B"); }, std::nullopt));
    slider->OnClickRightButton();
    // A slide takes about a second, so this stops in the middle of it; the assertion below makes
    // sure of that before the banners are removed.
    Seconds(0.5);
    ASSERT_TRUE(slider->IsSliding());
    slider->Remove("A");
    slider->Remove("B");
    // Gives the interrupted slide time to finish with no banners left, so any picture it leaves
    // out of place would show up in the checks below.
    Seconds(1.1);

    slider->Add(BilletInfo("C", "shop_super_offer", [&] { tapped.push_back("C"); }, std::nullopt));
    Frames(1);
    // The two views take turns as the visible one, so both are looked up only now, after the
    // slide, and through the slider's own fields.
    auto* current = slider->m_CurrentView->GetGameObject()->GetComponent<ui::RectTransform>();
    auto* additional = slider->m_AdditionalView->GetGameObject()->GetComponent<ui::RectTransform>();
    EXPECT_EQ(slider->m_CurrentView->sprite, "shop_super_offer");
    EXPECT_EQ(current->GetAnchoredPosition(), slider->m_Center);
    EXPECT_NE(additional->GetAnchoredPosition(), slider->m_Center) << "no old picture over the new one";
    // The event is left at its defaults, with no distance between press and release, so it counts
    // as a tap. The carousel has to run C's action and not one kept from A or B.
    ui::PointerEventData tap;
    slider->OnPointerClick(tap);
    EXPECT_EQ(tapped, std::vector<std::string>{"C"});
}

TEST_F(OfferScreensTest, TheTimedOfferCardChecksItsCellsAndHidesWhenItsTimeIsUp) {
    engine::GameObject* root = engine::GameObject::Create("Card", Root());
    root->AddComponent<ui::RectTransform>();
    auto* card = root->AddComponent<OfferShopPack>();
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* cell = engine::GameObject::Create("Cell", root);
        cell->AddComponent<ui::RectTransform>();
        auto* view = cell->AddComponent<OfferRewardView>();
        view->m_Image = cell->AddComponent<ui::Image>();
        engine::GameObject* label = engine::GameObject::Create("Text", cell);
        label->AddComponent<ui::RectTransform>();
        view->m_Text = label->AddComponent<ui::Text>();
        // The card fills its cells in this order: the first reward goes to the first view.
        card->m_RewardViews.emplace_back(view);
    }
    const RewardView ticket("ticket", 2, "", "AdvertisingTicket", "");
    // The optional last value is a ready-made label. It replaces the amount, so this cell reads
    // "2h", while the ticket without one reads "+2".
    const RewardView booster("boost", 1, "", "booster", "", std::string("2h"));
    // Three rewards for two cells are refused as a whole: the mismatch is logged and the first
    // cell stays blank, although there was a reward for it.
    card->SetRewardsInfo({ticket, booster, booster});
    EXPECT_TRUE(m_Log.Contains("count views and infos !="));
    EXPECT_EQ(card->m_RewardViews[0]->m_Text->GetText(), "");
    card->SetRewardsInfo({ticket, booster});
    EXPECT_EQ(card->m_RewardViews[0]->m_Text->GetText(), "+2");
    EXPECT_EQ(card->m_RewardViews[1]->m_Text->GetText(), "2h");
    // A missing timer is reported and answered with null, so a caller has to check the result
    // before using it.
    EXPECT_EQ(card->SetTimer(nullptr), nullptr);
    EXPECT_TRUE(m_Log.Contains("dataTimer is null"));
    // The card is handed the address of this timer, which lives until the end of the test and so
    // outlasts the countdown.
    const RefTimer timer(60);
    card->Show().SetTimer(&timer);
    Seconds(30);
    EXPECT_TRUE(root->ActiveSelf());
    // 61 s in all, one more than the timer holds, so the card has switched itself off.
    Seconds(31);
    EXPECT_FALSE(root->ActiveSelf());
}

TEST_F(OfferScreensTest, TheSuperManagerBlockIsFilledEvenWhenIncompleteAndANegativeIndexHasNone) {
    // An index below zero gives an empty result and a log entry, not an exception.
    EXPECT_FALSE(ManagerMainDescriptionSettingsGenerator().GetSettings(-1));
    EXPECT_TRUE(m_Log.Contains("ManagerMainDescriptionSettingsGenerator.GetSettings >>> managerIndex < 0"));
    auto settings = Settings(0);
    // This block lacks its portrait background. The window logs that and still fills in the level,
    // zone and heading, so incomplete data does not hide the offer.
    settings->SetManagerMainDescription(ManagerMainDescriptionSettings("sm_back", "", "sm_type", {1, 0, 0, 1}, "7", "Rosa", "Mine", "Faster lifts"));
    TextLocalizer::Set([](const std::string& key) { return key == "zone_1" ? std::string("Zone: {0}") : key; });
    overview->SetSettings(settings);
    ManagerMainDescription& block = *overview->m_MainManagerMainDescription;
    EXPECT_TRUE(On(block.GetGameObject()));
    EXPECT_TRUE(m_Log.Contains("ManagerMainDescription >>> settings.PortraitBack == null"));
    EXPECT_EQ(block.m_LevelText->GetText(), "7");
    // The zone's name goes into the {0} of the zone_1 template. The heading below has no template
    // here and so shows its key.
    EXPECT_EQ(block.m_ZoneManager->GetText(), "Zone: Mine");
    EXPECT_EQ(block.m_LableDescription->GetText(), "OFFER_COMBO");
    EXPECT_TRUE(On(overview->m_MainDescription->GetGameObject())) << "both blocks show when both are set";
}

// What a card's info button asks of the offer windows.
class RecordingOfferWindows final : public IOfferWindows {
public:
    // Keeps the settings alive after the click, so a test can read the texts and run the purchase
    // as the real window would. The other calls do nothing or find nothing.
    void ShowOverview(OverviewSettingsPtr settings) override { shown.push_back(std::move(settings)); }
    void ShowSmartOffer(OverviewSettingsPtr) override {}
    void ShowReward(OverviewSettingsPtr, std::function<void()>) override {}
    void RemoveSmartOfferFromStack() override {}
    IShopPackCard* FindPackCard(ShopPackType) override { return nullptr; }
    std::vector<IOfferBanner*> FindBanners(const std::string&) override { return {}; }
    std::vector<OverviewSettingsPtr> shown;
};

class GemOfferInfoTest : public OfferScreensTest {
protected:
    void SetUp() override {
        OfferScreensTest::SetUp();
        TextLocalizer::Set([](const std::string& key) {
            // In this template {0} takes the booster's strength and {1} the mine, which gives "a
            // 5X booster past mine 5" for the first pack.
            if (key == "mainland/shop/offer_pack/description") return std::string("a {0} booster past mine {1}");
            if (key == "mainland/shop/delivery/description") return std::string("{0} cash a day");
            return key;
        });
        offers = ContinentCurrencyOfferViewManager::Build(Root());
        // Uses the configs built into the program, so the test also covers their texts and
        // amounts. It is a plain field, which another test replaces with an empty set.
        offers->m_Configs = OfferInfoWindowConfigs::BuiltIn();
        Hollin::Register<ContinentCurrencyOfferViewManager>();
        // The recording windows are added before the context is set up, so the manager receives
        // them and its info buttons report to this test.
        m_Fakes.Add<IOfferWindows>(windows);
        m_Context = Hollin::ApplicationContext::Create(std::nullopt, std::nullopt, true);
        m_Context->InitContext({offers});
    }
    ContinentCurrencyOfferSettings Pack(int tier) {
        // The tier serves as the last available index, as the pack's own index and as the place in
        // the table of target mines, so it has to be valid in that table. The tests use 0 to 2.
        ContinentCurrencyOfferSettings settings;
        settings.m_LastAvailableIndex = tier;
        settings.m_IappIndex = tier;
        settings.m_TargetMine = ContinentOffersConstants::m_LevelsSettings[tier];
        settings.m_PriceText = "$4.99";
        // Only counts the request. The completion callback it receives is ignored, so nothing that
        // would follow a finished purchase runs here.
        settings.m_Buy = [this](std::function<void()>) { ++bought; };
        return settings;
    }
    RecordingOfferWindows windows;
    testing_support::FakeBeans m_Fakes;
    std::shared_ptr<Hollin::ApplicationContext> m_Context;
    ContinentCurrencyOfferViewManager* offers = nullptr;
    int bought = 0;
};

// Each tier's card opens the overview of its own pack (the shipped window configs), whose buy
// asks the store for that pack; the delivery card opens the delivery's.
TEST_F(GemOfferInfoTest, TheInfoButtonOfEachGemPackAndOfTheDeliveryOpensItsOwnOverview) {
    struct Case {
        int tier;
        const char* title;
        const char* main;
        const char* firstLine;
    };
    const Case cases[] = {{0, "mainland/shop/offer_pack/title_1", "a 5X booster past mine 5", "50000 mainland/shop/offer_pack/gems_1"},
                          {1, "mainland/shop/offer_pack/title_2", "a 5X booster past mine 11", "105000 mainland/shop/offer_pack/gems_2"},
                          {2, "mainland/shop/offer_pack/title_3", "a 5X booster past mine 15", "240000 mainland/shop/offer_pack/gems_3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tier);
        offers->SetOfferSettings(Pack(c.tier), false);
        ShopPackContinent& card = *offers->m_ShopPacks[c.tier];
        ASSERT_TRUE(card.GetGameObject()->ActiveSelf());
        ASSERT_TRUE(card.m_InfoButton->GetGameObject()->ActiveSelf());
        // Emptied before each click, so a size of one means that this click opened exactly one
        // overview.
        windows.shown.clear();
        card.m_InfoButton->onClick.Invoke();
        ASSERT_EQ(windows.shown.size(), 1u);
        const OverviewWindowSettings& shown = *windows.shown[0];
        EXPECT_EQ(shown.TitleText(), c.title);
        ASSERT_TRUE(shown.MainDescription());
        EXPECT_EQ(shown.MainDescription()->m_DescriptionText, c.main);
        EXPECT_EQ(shown.PriceText(), "$4.99");
        // Checks that the list exists before asking for its size, and stops the test before the
        // two indexed reads below.
        ASSERT_TRUE(shown.SubMainDescriptions() && shown.SubMainDescriptions()->size() == 2u);
        EXPECT_EQ((*shown.SubMainDescriptions())[0].m_DescriptionText, c.firstLine);
        EXPECT_EQ((*shown.SubMainDescriptions())[1].m_AmountText, std::optional<std::string>("x1"));
        // The counter runs on through all the cases, so the purchase is measured as a difference
        // of one.
        const int before = bought;
        // The first pair of brackets fetches the stored action and the second runs it.
        shown.BuyCallback()();
        EXPECT_EQ(bought, before + 1);
    }

    ContinentCurrencyOfferSettings delivery;
    delivery.m_LastAvailableIndex = 0;
    // The delivery has an index of its own beside the three packs.
    delivery.m_IappIndex = ContinentOffersConstants::m_IndexDeliveryOffer;
    delivery.m_PriceText = "$9.99";
    delivery.m_Buy = [this](std::function<void()>) { ++bought; };
    offers->SetDeliverySettings(delivery, DeliveryState{}, ContinentOffersConstants::m_CountDays);
    DeliveryCard& card = *offers->m_EveryDayDelivery;
    ASSERT_TRUE(card.m_InfoButton->GetGameObject()->ActiveSelf());
    windows.shown.clear();
    card.m_InfoButton->onClick.Invoke();
    ASSERT_EQ(windows.shown.size(), 1u);
    const OverviewWindowSettings& shown = *windows.shown[0];
    EXPECT_EQ(shown.TitleText(), "mainland/shop/delivery/title");
    ASSERT_TRUE(shown.MainDescription());
    EXPECT_EQ(shown.MainDescription()->m_DescriptionText, "200 cash a day");
    EXPECT_EQ(card.m_Description->GetText(), "200 cash a day") << "the card says what its window says";
    // The settings hold the processor through a base pointer. The cast yields null for any other
    // kind, which the next line turns into a failure.
    auto* logo = dynamic_cast<DeliveryLogoProcessor*>(shown.MainDescription()->m_LogoProcessor.get());
    ASSERT_TRUE(logo);
    // The logo shows the sum of the whole delivery: 6000 is thirty times the 200 cash a day in the
    // text.
    EXPECT_EQ(logo->Count(), "6000");
    EXPECT_EQ(shown.PriceText(), "$9.99");
}

TEST_F(GemOfferInfoTest, APackWithoutItsWindowConfigStillSellsButHasNoInfoButton) {
    // An empty set of configs put in after the set-up still takes effect, because the manager
    // looks a config up when the offer's settings arrive.
    offers->m_Configs = std::make_shared<OfferInfoWindowConfigs>();
    offers->SetOfferSettings(Pack(1), false);
    ShopPackContinent& card = *offers->m_ShopPacks[1];
    EXPECT_TRUE(card.GetGameObject()->ActiveSelf());
    EXPECT_FALSE(card.m_InfoButton->GetGameObject()->ActiveSelf());
    // Config names count from one: index 1 looks for OfferGems2.
    EXPECT_TRUE(m_Log.Contains("no OfferInfoWindowConfig \"OfferGems2\""));
    card.m_BuyButton->onClick.Invoke();
    EXPECT_EQ(bought, 1);
    // Calling the info action directly, without the hidden button, must also end quietly and open
    // nothing.
    offers->ShowInfoOffer(1);
    EXPECT_TRUE(windows.shown.empty());
}

}  // namespace
