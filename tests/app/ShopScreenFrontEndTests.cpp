// The shop in a real window (SDL's offscreen driver): opened by a click on the bottom
// panel's SHOP button, a gem pack bought on the store's sheet, a chest bought and opened,
// and the top-up offered when the gems fall short.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>

#include "FrontEndFixture.h"
#include "platform/ui/RectTransform.h"
#include "platform/services/Desktop/SandboxStore.h"
#include "platform/services/Desktop/SandboxStoreSheet.h"
#include "ads/NoAds/NoAdsConfig.h"
#include "ads/NoAds/NoAdsConstants.h"
#include "ads/NoAds/NoAdsDataController.h"
#include "ads/NoAds/NoAdsShopOfferModule.h"
#include "ads/Tickets/AdvertisingTicketController.h"
#include "events/DailyBonus/DailyBonusController.h"
#include "production/Mines/MinesController.h"
#include "progression/Boosters/BoosterController.h"
#include "screens/Shop/ShopCardBoost.h"
#include "screens/Shop/ShopPack.h"
#include "screens/Shop/ShopPackAddedPrice.h"
#include "shop/Offers/PriceGenerator.h"
#include "shop/StorePurchasesController.h"
#include "core/Hollin/Beans.h"
#include "progression/Cards/CardsController.h"
#include "progression/Research/ResearchController.h"
#include "screens/Shop/ShopCardResearch.h"
#include "screens/Ads/TicketInfoWindow.h"
#include "screens/Ads/TicketShopPanel.h"
#include "ui/Rewards/RewardViewItem.h"
#include "screens/DailyBonus/DailyBonusWindow.h"
#include "ui/Hud/SideNotifyManager.h"
#include "ui/Windows/WindowController.h"
#include "screens/Shop/BuyDollarsWindow.h"
#include "screens/Shop/OpenCheastWindow.h"
#include "screens/Shop/ShopWindow.h"
#include "shop/ShopController.h"
#include "world/Currency/HardCurrencyController.h"

namespace shop_screen_front_end_tests_file {

using game_screen_test::FrontEndTest;
using services::SandboxStore;
using Utility::Datas::BigIntegerWrapper;

// Fixture of the shop tests. They act as a player does, finding buttons by name and clicking them,
// and then compare the controllers' counts, the texts and the picture. The sandbox store answers
// purchases; its default answer is static and so shared by the tests in one run.
class ShopScreenFrontEndTest : public FrontEndTest {
protected:
    // Runs even after a fatal assertion, so a test that made the store ask cannot leave that
    // answer to the next one.
    void TearDown() override {
        SandboxStore::SetDefaultAnswer(SandboxStore::Answer::Grant);
        FrontEndTest::TearDown();
    }
    // Finds only objects active in the hierarchy, so a null result also serves as proof that a
    // card or tab is not shown. With several of one name the first found is returned.
    static engine::GameObject* Named(const std::string& name) {
        for (auto* rect : engine::Engine::Get().FindObjectsOfType<ui::RectTransform>())
            if (rect->GetGameObject()->GetName() == name && rect->GetGameObject()->ActiveInHierarchy()) return rect->GetGameObject();
        return nullptr;
    }
    // Cards share child names such as BuyButton, so the direct parent's name is needed to tell
    // them apart. A grandchild is not matched, and the parent's name should itself be unique among
    // what is shown.
    static engine::GameObject* Under(const std::string& parent, const std::string& child) {
        for (auto* rect : engine::Engine::Get().FindObjectsOfType<ui::RectTransform>()) {
            engine::GameObject* go = rect->GetGameObject();
            if (go->GetName() == child && go->GetParent() && go->GetParent()->GetName() == parent && go->ActiveInHierarchy()) return go;
        }
        return nullptr;
    }
    // Takes in inactive windows as well, so a closed shop is found too and callers check
    // ActiveInHierarchy on their own. None or more than one gives null.
    static ShopWindow* Shop() {
        auto windows = engine::Engine::Get().FindObjectsOfType<ShopWindow>(true);
        return windows.size() == 1 ? windows.front() : nullptr;
    }
    // The full digits, not the shortened form some cards show, so comparisons are exact to a
    // single gem.
    static std::string Gems() { return HardCurrencyController::Instance()->CurrencyValue()->ToString(); }
    // Opens the shop with a click on SHOP and glides to the tab of `tabButton`.
    void OpenShopAt(const std::string& tabButton) {
        engine::GameObject* shopButton = Named("shop_button");
        // ASSERT ends only this helper, which is why it returns void; the tests still check for
        // the objects they need after the call.
        ASSERT_NE(shopButton, nullptr);
        Click(shopButton);
        // The tabs can be found only once the shop is active, so it gets its time before the
        // lookup.
        Run(1);
        ASSERT_TRUE(Shop() && Shop()->GetGameObject()->ActiveInHierarchy());
        engine::GameObject* tab = Named(tabButton);
        ASSERT_NE(tab, nullptr);
        Click(tab);
        Run(1);
    }
    // Pixels within `tolerance` of `color` in the box of `half` pixels around the centre of `object`.
    int Pixels(const std::string& shot, const engine::GameObject* object, SDL_Color color, int half, int tolerance = 14) {
        // Takes a fresh shot on each call, so the count shows the screen as it is now; the picture
        // is then read back from the test's data folder.
        Shot(shot, "SHOP_SHOTS");
        SDL_Surface* loaded = IMG_Load((m_DataDir / shot).string().c_str());
        if (!loaded) {
            ADD_FAILURE() << IMG_GetError();
            // A count of -1 fails the callers' greater-than checks as well, so a lost picture
            // cannot pass for an empty one.
            return -1;
        }
        // In RGBA32 the bytes lie in memory as red, green, blue, alpha on every platform, which
        // the p[0] to p[2] reads below depend on whatever format the file was loaded in.
        SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        const SDL_Point at = WindowPoint(object);
        int count = 0;
        const auto* pixels = static_cast<const Uint8*>(picture->pixels);
        // The box is cut to the picture, so an object near an edge reads no memory outside it. The
        // upper bounds are exclusive: a half of 40 looks at 80 by 80, at most 6400 pixels.
        for (int y = std::max(0, at.y - half); y < std::min(picture->h, at.y + half); ++y)
            for (int x = std::max(0, at.x - half); x < std::min(picture->w, at.x + half); ++x) {
                // Rows are stepped by pitch, in bytes, because a surface's row may be longer than
                // its width times four.
                const Uint8* p = pixels + y * picture->pitch + x * 4;
                // Each channel must be nearer than the tolerance, not equal to it: with 14, a red
                // of 92 accepts 79 to 105.
                if (std::abs(p[0] - color.r) < tolerance && std::abs(p[1] - color.g) < tolerance && std::abs(p[2] - color.b) < tolerance) ++count;
            }
        SDL_FreeSurface(picture);
        return count;
    }
};

TEST_F(ShopScreenFrontEndTest, AGemPackBoughtOnTheStoresSheetAddsItsGemsOnce) {
    // Set before the purchase, so that the store puts up its sheet and the test can look at the
    // card while the answer is pending.
    SandboxStore::SetDefaultAnswer(SandboxStore::Answer::Ask);
    ASSERT_TRUE(ReachGame());
    // The balance is noted before the shop is touched, so the test checks the gain and does not
    // depend on how many gems a new game starts with.
    const BigIntegerWrapper start(*HardCurrencyController::Instance()->CurrencyValue());
    OpenShopAt("Tab_Shop_Tab_Dollars");
    engine::GameObject* card = Named("ShopCardHardCur_HardCurrencyPack1");
    ASSERT_NE(card, nullptr);
    // The card's pile of banknotes (their green face) is on the picture, on the shop's page.
    EXPECT_GT(Pixels("shop-dollars.png", Under(card->GetName(), "Icon"), {92, 194, 106, 255}, 40), 150);
    engine::GameObject* buy = Under(card->GetName(), "BuyButton");
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->GetComponentInChildren<ui::Text>()->GetText(), "$4.99");

    Click(buy);
    Run(0.5);
    auto* sheet = engine::Engine::Get().FindObjectOfType<services::SandboxStoreSheet>();
    ASSERT_TRUE(sheet && sheet->IsShown());
    // The card waits for the store: a second purchase cannot start.
    EXPECT_FALSE(buy->GetComponent<ui::Button>()->interactable);
    // Only this click settles the purchase; up to here the store's answer is still open.
    Click(sheet->ConfirmButton()->GetGameObject());
    Run(1);
    EXPECT_EQ(Gems(), (start + 500).ToString());
    // The panel's indicator is compared as well as the controller's balance, so a purchase that is
    // credited but not shown fails.
    EXPECT_EQ(Text(IndicatorType::Hard), (start + 500).ToString());
    EXPECT_TRUE(buy->GetComponent<ui::Button>()->interactable);
    // Time for a second delivery of the same purchase to turn up; the balance must not move again.
    Run(2);
    EXPECT_EQ(Gems(), (start + 500).ToString());
}

TEST_F(ShopScreenFrontEndTest, AChestBoughtForGemsOpensWithItsCardsGivenAndShown) {
    ASSERT_TRUE(ReachGame());
    // More than the chest's price of 400, so the purchase goes through and no top-up comes in
    // between.
    HardCurrencyController::Instance()->AddValue(BigIntegerWrapper(1000));
    const BigIntegerWrapper start(*HardCurrencyController::Instance()->CurrencyValue());
    OpenShopAt("Tab_Shop_Tab_Chests");
    engine::GameObject* card = Named("CheastCard_2");
    ASSERT_NE(card, nullptr);
    // The epic chest's purple body on the picture.
    EXPECT_GT(Pixels("shop-chests.png", Under(card->GetName(), "Chest"), {160, 90, 215, 255}, 60), 150);
    Click(Under(card->GetName(), "BuyButton"));
    // Kept short on purpose: the gems must be gone already while the window is still revealing
    // cards, or the check of LockExit below would come too late.
    Run(0.2);
    EXPECT_EQ(Gems(), (start - 400).ToString());
    auto windows = engine::Engine::Get().FindObjectsOfType<OpenCheastWindow>(true);
    ASSERT_EQ(windows.size(), 1u);
    OpenCheastWindow& open = *windows.front();
    ASSERT_TRUE(open.GetGameObject()->ActiveInHierarchy());
    EXPECT_TRUE(open.LockExit());
    // One result can stand for several copies of a card, so the copies are summed: 16 in all,
    // spread over at least five results.
    int copies = 0;
    for (const auto& result : open.Results()) copies += OpenCheastWindow::Gained(result);
    EXPECT_EQ(copies, 16);
    EXPECT_GE(open.Results().size(), 5u);
    // Long enough for the reveal to finish; from then on the window may be closed and the revealed
    // count equals the results.
    Run(8);
    EXPECT_FALSE(open.LockExit());
    EXPECT_EQ(open.Revealed(), static_cast<int>(open.Results().size()));
    EXPECT_EQ(open.title->GetText(), "Epic chest");
    Shot("chest-open.png", "SHOP_SHOTS");
    // Given before they were shown: the cards window's counts hold them.
    for (const auto& result : open.Results()) EXPECT_GT(result.Desc->Progress() + result.Desc->Level(), 0);
}

TEST_F(ShopScreenFrontEndTest, GemsShortOfAChestOfferThePackThatCoversThem) {
    ASSERT_TRUE(ReachGame());
    HardCurrencyController& hard = *HardCurrencyController::Instance();
    const BigIntegerWrapper start(*hard.CurrencyValue());
    // Spends exactly the whole balance. At zero gems the shortage equals the chest's full price,
    // which is why the window below must say 1000.
    ASSERT_TRUE(hard.TryBuy(start, "Test", "spend all"));
    OpenShopAt("Tab_Shop_Tab_Chests");
    engine::GameObject* card = Named("CheastCard_3");
    ASSERT_NE(card, nullptr);
    Click(Under(card->GetName(), "BuyButton"));
    Run(1);
    auto windows = engine::Engine::Get().FindObjectsOfType<BuyDollarsWindow>(true);
    ASSERT_EQ(windows.size(), 1u);
    BuyDollarsWindow& topUp = *windows.front();
    ASSERT_TRUE(topUp.GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(topUp.not_enough_lbl->GetText(), "1000");
    ASSERT_TRUE(topUp.Offered());
    // The first pack adds 500 gems and would not cover the 1000 missing; the second, with 1100,
    // does.
    EXPECT_EQ(topUp.Offered()->iappType, IAppType::HardCurrencyPack2);
    EXPECT_EQ(topUp.to_buy_lbl->GetText(), "1100");
    EXPECT_EQ(topUp.price_lbl->GetText(), "$9.99");
    Shot("shop-top-up.png", "SHOP_SHOTS");
    // There is no sheet to confirm here, since this test does not switch the store to Ask.
    Click(topUp.m_BuyButton->GetGameObject());
    Run(1);
    // From zero, 1100 is the pack alone. Had the chest been bought along with it, 100 would be
    // left.
    EXPECT_EQ(Gems(), "1100");
    // Nothing was spent on the chest.
    EXPECT_EQ(ShopController::Instance()->TotalCheastsStored(), 0);
}

TEST_F(ShopScreenFrontEndTest, TheDailyBonusSideButtonLeadsThroughTheShopsCardToTheDayCards) {
    ASSERT_TRUE(ReachGame());
    // Locked on one shaft: neither the card nor its tab shows.
    OpenShopAt("Tab_Shop_Tab_Offers");
    EXPECT_EQ(Named("DailyBonusOffer"), nullptr);
    EXPECT_EQ(Named("Tab_Shop_Tab_Daily"), nullptr);
    // The shop is closed so that the side button can be used, and so that the next opening shows
    // the card appearing after the unlock.
    Shop()->Close();
    Run(1);
    // The coins must come first: the loop below ends only when a purchase has brought the mine to
    // two shafts.
    Soft().AddValue(BigIntegerWrapper(100000));
    while (MinesController::Instance()->GetMinesCount() < 2) MinesController::Instance()->ListenSoftBuy();
    // Lets the unlock reach the side buttons before the daily bonus's one is looked up by its
    // type.
    Run(1);
    SpecialEventButton* side = GUIController::Instance()->SpecialNotifys()->GetSpecialEventButton(DailyBonusController::m_NotifyType);
    ASSERT_TRUE(side);
    Click(side->button->GetGameObject());
    Run(1);
    // The side button leads to the shop, not straight to the day cards; that these are still
    // closed is checked further down.
    ASSERT_TRUE(Shop() && Shop()->GetGameObject()->ActiveInHierarchy());
    engine::GameObject* card = Named("DailyBonusOffer");
    ASSERT_NE(card, nullptr);
    ASSERT_NE(Named("Tab_Shop_Tab_Daily"), nullptr);
    // The page stands at the daily bonus's section, whose card is on the picture.
    EXPECT_GT(Pixels("shop-daily.png", Under("DailyBonusOffer", "OpenButton"), {240, 150, 60, 255}, 40, 60), 300);
    // The window can be fetched before it has been opened, so IsOpen is what tells the two states
    // apart.
    auto* days = WindowController::Instance()->GetWindow<DailyBonusWindow>();
    ASSERT_TRUE(days);
    EXPECT_FALSE(days->IsOpen());
    Click(Under("DailyBonusOffer", "OpenButton"));
    Run(1);
    ASSERT_TRUE(days->IsOpen());
    // Read just before the reward is taken. The exact 2500 holds because a new game's mine earns
    // nothing by itself, so no other coins arrive during the six seconds.
    const BigIntegerWrapper before(*Soft().GetCurrencyValue());
    Click(days->m_GetReward->GetGameObject());
    Run(6);
    EXPECT_EQ(BigIntegerWrapper(*Soft().GetCurrencyValue()) - before, BigIntegerWrapper(2500));
    // Taken: the card still opens the day cards, with nothing more to take today.
    EXPECT_FALSE(DailyBonusController::Instance()->NewDay());
    ASSERT_NE(Named("DailyBonusOffer"), nullptr);
    Click(Under("DailyBonusOffer", "OpenButton"));
    Run(1);
    EXPECT_TRUE(days->IsOpen());
    // The window opens a second time on the same day, but its button is dead, so the reward cannot
    // be taken twice.
    EXPECT_FALSE(days->m_GetReward->interactable);
}

TEST_F(ShopScreenFrontEndTest, ATicketPackBoughtInTheTicketsSectionGivesItsTicketsAndGemsOnce) {
    ASSERT_TRUE(ReachGame());
    auto* tickets = Hollin::Beans::Find<AdvertisingTicketController>();
    ASSERT_TRUE(tickets && tickets->IsEnabled());
    // Both counts are noted before the purchase, because the pack pays in two currencies and each
    // gain is checked against its own start.
    const int ticketsBefore = tickets->TicketCount();
    const BigIntegerWrapper gemsBefore(*HardCurrencyController::Instance()->CurrencyValue());
    OpenShopAt("Tab_Shop_Tab_Tickets");
    // The panels are numbered from zero, so this is the second pack.
    engine::GameObject* pack = Named("TicketShopPanel_1");
    ASSERT_NE(pack, nullptr);
    engine::GameObject* buy = Under(pack->GetName(), "BuyButton");
    ASSERT_NE(buy, nullptr);
    // Only some price is asked for here, so the check does not tie the test to an amount.
    EXPECT_FALSE(buy->GetComponentInChildren<ui::Text>()->GetText().empty());
    // The crossed-out count of the second pack.
    ASSERT_NE(Under(pack->GetName(), "OldCount"), nullptr);
    EXPECT_EQ(Under("OldCount", "Text")->GetComponent<ui::Text>()->GetText(), "10");
    // Its strike stays clear of the tickets' picture, and within the card.
    {
        const ui::Rect strike = Under("OldCount", "Strike")->GetComponent<ui::RectTransform>()->GetWorldRect();
        const ui::Rect picture = pack->GetComponent<TicketShopPanel>()->m_OfferRewardView->m_Icon->GetGameObject()->GetComponent<ui::RectTransform>()->GetWorldRect();
        const ui::Rect back = Under(pack->GetName(), "Back")->GetComponent<ui::RectTransform>()->GetWorldRect();
        // Two boxes overlap only if they do so on both axes. The comparisons are strict, so boxes
        // that merely touch, such as 10 to 20 and 20 to 30, count as apart.
        const bool overlaps = strike.xMin() < picture.xMax() && picture.xMin() < strike.xMax() && strike.yMin() < picture.yMax() && picture.yMin() < strike.yMax();
        EXPECT_FALSE(overlaps);
        EXPECT_GE(strike.xMin(), back.xMin());
        EXPECT_LE(strike.xMax(), back.xMax());
        EXPECT_LE(strike.yMax(), back.yMax());
    }
    EXPECT_GT(Pixels("shop-tickets.png", buy, {60, 190, 80, 255}, 30, 60), 200);
    Click(buy);
    Run(1);
    EXPECT_EQ(tickets->TicketCount(), ticketsBefore + 15);
    EXPECT_EQ(Gems(), (gemsBefore + 120).ToString());
    // Gives a repeated delivery time to show; the ticket count must stay where the first one left
    // it.
    Run(2);
    EXPECT_EQ(tickets->TicketCount(), ticketsBefore + 15);

    // The heading's info button explains tickets.
    Click(Named("TicketInfoButton"));
    Run(1);
    auto* info = WindowController::Instance()->GetWindow<TicketInfoWindow>();
    ASSERT_TRUE(info && info->IsOpen());
    Shot("ticket-info.png", "SHOP_SHOTS");
}

TEST_F(ShopScreenFrontEndTest, ResearchPointsAreBoughtForTheIslandsCoinsOrForGemsOnce) {
    ASSERT_TRUE(ReachGame());
    ResearchController& lab = *ResearchController::Instance();
    // Plenty for the purchase below, so the soft button cannot fail for lack of coins.
    Soft().AddValue(BigIntegerWrapper(1000000000));
    // A negative amount counts as no points: -1 becomes 0, and ten points bought then read as 10.
    const int pointsBefore = std::max(lab.AmountIsland(Island::Island1), 0);
    OpenShopAt("Tab_Shop_Tab_Research");
    engine::GameObject* ten = Named("ShopCardResearch_10");
    ASSERT_NE(ten, nullptr);
    auto* card = ten->GetComponent<ShopCardResearch>();
    EXPECT_EQ(card->m_TitleText->GetText(), "10 points");
    // The single point checks the singular, the ten above it the plural.
    EXPECT_EQ(Named("ShopCardResearch_1")->GetComponent<ShopCardResearch>()->m_TitleText->GetText(), "1 point");

    // Short of gems: nothing is bought and the top-up is offered.
    int shortages = 0;
    // The lambda holds the counter by reference. The subscription is declared after the counter
    // and so is destroyed before it.
    auto counted = HardCurrencyController::Instance()->OnShortage.Subscribe([&](const auto&) { ++shortages; });
    // This click has to come before the gems are added below, while the balance is still short of
    // the price.
    Click(Under(ten->GetName(), "HardButton"));
    Run(1);
    EXPECT_EQ(shortages, 1);
    // The same clamp as for pointsBefore, as an island without points may still report a negative
    // amount.
    EXPECT_EQ(std::max(lab.AmountIsland(Island::Island1), 0), pointsBefore);
    auto topUps = engine::Engine::Get().FindObjectsOfType<BuyDollarsWindow>(true);
    ASSERT_EQ(topUps.size(), 1u);
    ASSERT_TRUE(topUps.front()->GetGameObject()->ActiveInHierarchy());
    // The top-up is closed and seen to be gone before the purchases go on, so that the next clicks
    // are made on the shop.
    Click(topUps.front()->m_CloseButton->GetGameObject());
    Run(1);
    ASSERT_FALSE(topUps.front()->GetGameObject()->ActiveInHierarchy());

    HardCurrencyController::Instance()->AddValue(BigIntegerWrapper(1000));
    Run(0.5);
    // Noted before the purchase, because the price rises with the points bought and reading it
    // afterwards would give the next one.
    const BigIntegerWrapper softPrice = card->SoftPriceValue();
    ASSERT_GT(softPrice, BigIntegerWrapper(0));
    // The card shows the shortened form, while the coins spent are checked below against the full
    // value.
    EXPECT_EQ(card->soft_price->GetText(), softPrice.ToShortValue());
    // The blue gem button of the card is on the picture.
    EXPECT_GT(Pixels("shop-research.png", Under(ten->GetName(), "HardButton"), {70, 140, 230, 255}, 30, 60), 200);

    const BigIntegerWrapper softBefore(*Soft().GetCurrencyValue());
    Click(Under(ten->GetName(), "SoftButton"));
    Run(0.5);
    // No clamp is needed any more: after a purchase the amount is a real count.
    EXPECT_EQ(lab.AmountIsland(Island::Island1), pointsBefore + 10);
    // Exact, as the unstaffed mine adds no coins between the two readings.
    EXPECT_EQ(BigIntegerWrapper(*Soft().GetCurrencyValue()), softBefore - softPrice);
    // Ten more points cost more coins now.
    EXPECT_GT(card->SoftPriceValue(), softPrice);

    const BigIntegerWrapper gems(*HardCurrencyController::Instance()->CurrencyValue());
    // Read anew after the purchase for coins, just before the click that pays it.
    const BigIntegerWrapper hardPrice = card->HardPriceValue();
    Click(Under(ten->GetName(), "HardButton"));
    Run(0.5);
    // Ten for coins and ten for gems: 20 in all, so neither button gave its points twice.
    EXPECT_EQ(lab.AmountIsland(Island::Island1), pointsBefore + 20);
    EXPECT_EQ(Gems(), (gems - hardPrice).ToString());
}

TEST_F(ShopScreenFrontEndTest, TheNoAdsCardWaitsForItsSwitchAndTutorialThenSellsTheProductOnce) {
    ASSERT_TRUE(ReachGame());
    // Inactive objects are searched too, since the module has to be found while its card is not
    // shown.
    auto* module = engine::Engine::Get().FindObjectOfType<NoAdsShopOfferModule>(true);
    NoAdsDataController* record = NoAdsDataController::Instance();
    ASSERT_TRUE(module && record);
    // As shipped the offer is switched off in the constants table.
    EXPECT_FALSE(module->CardShown());
    // Switched on, it still waits for its tutorial block (this game has skipped the real one).
    module->Init(record, NoAdsConfig(true, false, 0, false, true), NoAdsConstants());
    module->m_TargetBlock = "BlockNotYetPlayed";
    // The module is told to look again after each change of its block; CardShown is read only
    // after that.
    module->UpdateState();
    EXPECT_FALSE(module->CardShown());
    OpenShopAt("Tab_Shop_Tab_Offers");
    // Looked for in the shop itself as well, so the module's own answer is not the only proof that
    // the card is hidden.
    EXPECT_EQ(Named("ShopPack_NoAds"), nullptr);
    Shop()->Close();
    Run(1);
    // With no block named there is nothing left to wait for, and the same offer must now appear.
    module->m_TargetBlock.clear();
    module->UpdateState();
    ASSERT_TRUE(module->CardShown());

    // Noted before the purchase, for the product brings gems along with the removal of ads.
    const BigIntegerWrapper gems(*HardCurrencyController::Instance()->CurrencyValue());
    OpenShopAt("Tab_Shop_Tab_Offers");
    engine::GameObject* card = Named("ShopPack_NoAds");
    ASSERT_NE(card, nullptr);
    // The card must have its pack and the pack its button before the next line follows both.
    ASSERT_TRUE(card->GetComponent<ShopPack>() && card->GetComponent<ShopPack>()->button);
    engine::GameObject* buy = card->GetComponent<ShopPack>()->button->GetGameObject();
    EXPECT_EQ(buy->GetComponentInChildren<ui::Text>()->GetText(), "$2.99");
    Shot("shop-no-ads.png", "SHOP_SHOTS");
    Click(buy);
    Run(1);
    EXPECT_TRUE(record->WasBought());
    // The record keeps two marks apart; this purchase must set the first and leave the second
    // alone.
    EXPECT_FALSE(record->WasBoughtOld());
    EXPECT_EQ(Gems(), (gems + 650).ToString());
    EXPECT_FALSE(module->CardShown());
    // Three more seconds in which the gems must not be added again and the card must not come
    // back.
    Run(3);
    EXPECT_EQ(Gems(), (gems + 650).ToString());
    EXPECT_EQ(Named("ShopPack_NoAds"), nullptr);
}

// A new game's mine has no manager and earns nothing by itself, so the instant coins (a span
// of that income) would pay nothing: they are not offered for gems. Once every line has its
// manager each card names the coins it pays, and the card bought pays them.
TEST_F(ShopScreenFrontEndTest, InstantCoinsAreOfferedOnlyOnceTheMineEarnsAndPayWhatTheirCardsSay) {
    ASSERT_TRUE(ReachGame());
    BoosterController& boosters = *BoosterController::Instance();
    HardCurrencyController::Instance()->AddValue(BigIntegerWrapper(1000));
    Run(0.5);
    Click(Named("shop_button"));
    Run(1);
    ASSERT_TRUE(Shop() && Shop()->GetGameObject()->ActiveInHierarchy());
    // Collects only the cards on view, because the shop's list may also hold hidden ones. It is a
    // lambda so that the list is read afresh both before and after the mine is staffed.
    const auto instantCards = [&] {
        std::vector<ShopCardBoost*> shown;
        for (const auto& card : Shop()->instant_cards)
            if (card && card->GetGameObject()->ActiveInHierarchy()) shown.push_back(card.Get());
        return shown;
    };
    // With no cards on view the loop does nothing and passes, which is a right outcome here; a
    // card that is on view must promise more than nothing.
    for (ShopCardBoost* card : instantCards()) {
        ASSERT_TRUE(card->Reward);
        EXPECT_NE(card->m_CashText->GetText(), "+ 0") << card->GetGameObject()->GetName() << " sells nothing for " << card->price_text->GetText() << " gems";
    }
    EXPECT_EQ(Named("Tab_Shop_Tab_Instances"), nullptr) << "a tab leads to a section that pays nothing";
    Shop()->Close();
    Run(1);

    ASSERT_NO_FATAL_FAILURE(game_screen_test::StaffCurrentMine());
    // Closes any window still open after the staffing, so that the shop is opened from the bare
    // game screen.
    WindowController::Instance()->CloseAll();
    Run(1);

    OpenShopAt("Tab_Shop_Tab_Instances");
    const std::vector<ShopCardBoost*> cards = instantCards();
    ASSERT_FALSE(cards.empty());
    for (ShopCardBoost* card : cards) {
        // The amount is asked of the controller that also pays it out, so the card's text is held
        // against the real payment and not against a fixed number.
        const BigIntegerWrapper pays = boosters.InstantCashAmount(*card->Reward);
        EXPECT_GT(pays, BigIntegerWrapper(0));
        EXPECT_EQ(card->m_CashText->GetText(), "+ " + pays.ToShortValue());
    }
    ShopCardBoost& card = *cards.front();
    const int id = card.Reward->id;
    // The stock is noted because the purchase does not pay coins at once: it adds one booster, and
    // the coins come when that is activated.
    const int stock = boosters.GetDescription(id)->Count();
    const BigIntegerWrapper gems(*HardCurrencyController::Instance()->CurrencyValue());
    Click(Under(card.GetGameObject()->GetName(), "BuyButton"));
    Run(1);
    // Exactly the price on the card's reward is taken; the cast turns it into the whole number the
    // wrapper is built from.
    EXPECT_EQ(Gems(), (gems - BigIntegerWrapper(static_cast<int>(card.Reward->price))).ToString());
    ASSERT_EQ(boosters.GetDescription(id)->Count(), stock + 1);
    // Worked out again, since the payment follows the mine's income, which may have changed since
    // the cards were read.
    const BigIntegerWrapper pays = boosters.InstantCashAmount(*card.Reward);
    // No Run stands between this reading and the last check. The staffed mine now earns by itself,
    // and any time passed here would mix its income into the sum.
    const BigIntegerWrapper coins(*Soft().GetCurrencyValue());
    ASSERT_TRUE(boosters.ActivateBooster(id));
    EXPECT_EQ(BigIntegerWrapper(*Soft().GetCurrencyValue()), coins + pays);
}

// The super offer's card shows, over its buy button, the price before the discount crossed
// out: made from the store's price, readable on the card and clear of the button and texts.
TEST_F(ShopScreenFrontEndTest, TheSuperOffersCardShowsItsPriceBeforeTheDiscountCrossedOut) {
    ASSERT_TRUE(ReachGame());
    PackData* super = ShopController::Instance()->MutableData().GetPack(ShopPackType::SuperOffer1);
    ASSERT_TRUE(super);
    // The offer is switched on before the shop is opened, so its page is shown with the card. The
    // timer gets seven days, 604800 seconds, far more than the test lasts.
    super->enable = true;
    super->enabled_time = RefTimer(7 * 24 * 3600);
    OpenShopAt("Tab_Shop_Tab_Offers");
    ShopPack* card = nullptr;
    // Found by its type, not by an object's name; only active packs are searched, so a hidden card
    // leaves the pointer null.
    for (auto* pack : engine::Engine::Get().FindObjectsOfType<ShopPack>(false))
        if (pack->type == ShopPackType::SuperOffer1) card = pack;
    ASSERT_TRUE(card) << "the super offer's card is shown";
    auto* added = card->GetGameObject()->GetComponentInChildren<ShopPackAddedPrice>(false);
    ASSERT_TRUE(added);
    auto* store = Hollin::Beans::Find<StorePurchasesController>();
    ASSERT_TRUE(store);
    const std::string price = store->GetPrice(card->iappType);
    ASSERT_FALSE(price.empty());
    // The expected text is made from the store's price by the same generator, so the check holds
    // for whatever price the store gives.
    EXPECT_EQ(added->price->GetText(), PriceGenerator::GenerateIncreasePrice(price, 60));
    EXPECT_EQ(card->price->GetText(), price);
    ASSERT_TRUE(added->m_Strike->ActiveInHierarchy());

    const Picture shot = ShotPicture("shop-super-offer-added-price.png", "SHOP_SHOTS");
    // The drawn letters are measured rather than the text objects, whose boxes can be larger than
    // what is seen.
    const SDL_Rect oldInk = InkBox(*added->price);
    const SDL_Rect priceInk = InkBox(*card->price);
    const SDL_Rect buttonBox = WindowBox(card->button->GetGameObject());
    const SDL_Rect cardBox = WindowBox(card->GetGameObject());
    // An empty box would overlap nothing, so the checks below prove something only if the old
    // price has been drawn.
    EXPECT_GT(oldInk.w, 0);
    EXPECT_FALSE(Overlap(oldInk, buttonBox)) << "above the button, not on it";
    EXPECT_FALSE(Overlap(oldInk, priceInk));
    // The picture's y grows downwards, so this keeps the top of the letters at least six pixels
    // below the card's upper edge.
    EXPECT_GE(oldInk.y, cardBox.y + 6) << "inside the card, clear of its edge";
    EXPECT_GE(oldInk.x, cardBox.x);
    EXPECT_LE(oldInk.x + oldInk.w, cardBox.x + cardBox.w);
    for (auto* text : card->GetGameObject()->GetComponentsInChildren<ui::Text>(false)) {
        // The old price itself and empty texts are left out, and so is the current price, which
        // was compared above.
        if (text == added->price.Get() || text == card->price.Get() || text->GetText().empty()) continue;
        EXPECT_FALSE(Overlap(oldInk, InkBox(*text))) << text->GetText();
    }
    // The stroke runs across the whole price.
    const SDL_Rect strike = WindowBox(added->m_Strike.Get());
    // The stroke may reach past the letters on either side but must not end short of them.
    EXPECT_LE(strike.x, oldInk.x);
    EXPECT_GE(strike.x + strike.w, oldInk.x + oldInk.w);
    // Its letters stand out from the card behind them: the darkest pixels of the text box
    // against the card's face beside it.
    SDL_Color darkest{255, 255, 255, 255};
    // Count is used only to visit the pixels: the lambda keeps the darkest and returns false, as
    // the total is not needed. Starting from white, any darker pixel replaces it.
    shot.Count(oldInk, [&](SDL_Color c) {
        if (Luminance(c) < Luminance(darkest)) darkest = c;
        return false;
    });
    // Taken 12 pixels left of the letters at half their height: for letters at x 300, y 200 and 20
    // high, the point (288, 210). It has to lie on the card's plain face for the contrast to mean
    // anything.
    const SDL_Color face = shot.At(oldInk.x - 12, oldInk.y + oldInk.h / 2);
    EXPECT_GT(Contrast(darkest, face), 3.0);
}

}  // namespace
