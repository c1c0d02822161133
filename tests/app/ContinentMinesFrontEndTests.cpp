// The continent from the world map in the whole game, in a real window (SDL's offscreen
// driver): the continent button unlocks the continent for coins, opens the mines window with
// its road, gem counters and progress slider, and the tabs reach the super-manager screens.
#include <gtest/gtest.h>

#include "FrontEndFixture.h"
#include "continents/ContinentController.h"
#include "screens/Continents/ContinentButtonManager.h"
#include "screens/Continents/ContinentMinesWindow.h"
#include "screens/Continents/ContinentTasksViewController.h"
#include "screens/Continents/SuperManagerShopWindow.h"
#include "screens/BattlePass/RewardWindow.h"
#include "continents/SuperManagerShopController.h"
#include "screens/Map/MapWindow.h"
#include "ui/Hud/GUIController.h"
#include "ui/Hud/BottonPanelModul.h"
#include "world/Currency/ContinentCurrencyController.h"
#include "world/Currency/HardCurrencyController.h"
#include "continents/ContinentCurrencyOfferController.h"
#include "continents/ContinentTasksController.h"
#include "continents/ContinentTasksDataController.h"
#include "core/TextLocalizer.h"
#include "screens/Offers/OverviewInappWindow.h"
#include "supermanagers/SuperManagersController.h"
#include "platform/ui/ScrollRect.h"
#include "world/Locations/LocationsController.h"

namespace continent_mines_front_end_tests_file {


using game_screen_test::FrontEndTest;
using Utility::Datas::BigIntegerWrapper;

// The namespaces further down bring in this same class with using declarations instead of deriving
// their own. GoogleTest wants all tests of one suite to share one fixture class, so a second class
// of this name in another namespace would make its tests fail at run time.
class ContinentMinesFrontEndTest : public FrontEndTest {
protected:
    // Hides the base method of the same name, so the tests pass just a file name and the pictures
    // share one key. ShotPicture has no such wrapper and is given the key by its caller.
    void Shot(const char* name) { FrontEndTest::Shot(name, "CONTINENT_SHOTS"); }
};

// The same map button does two jobs: while the continent is locked a click tries to buy it, and
// once it is open a click leads to the mines window. The test therefore clicks it three times:
// with too few coins, with enough, and then to go in.
TEST_F(ContinentMinesFrontEndTest, FromTheMapTheContinentIsUnlockedAndItsMinesWindowShowsTheRoadAndTheSlider) {
    ASSERT_TRUE(ReachGame());
    auto* map = ContinentController::Instance();
    auto* view = ContinentTasksViewController::Instance();
    ASSERT_TRUE(map && view);
    BottonPanelModul* panel = GUIController::Instance()->GetGameUI()->BottomPanelModule();
    Click(panel->mapButton->GetGameObject());
    Run(1);
    auto buttons = engine::Engine::Get().FindObjectsOfType<ContinentButtonManager>(true);
    ASSERT_EQ(buttons.size(), 1u);
    ContinentButtonManager& button = *buttons[0];
    ASSERT_TRUE(button.GetGameObject()->ActiveInHierarchy());
    EXPECT_TRUE(button.m_LockedPart->ActiveInHierarchy());
    EXPECT_EQ(button.m_PriceText->GetText(), BigIntegerWrapper(map->PriceToOpen()).ToShortValue());
    Shot("continent-map-button-locked.png");

    // Too few coins: the continent stays locked.
    Soft().ResetIslandCurrency(map->PriceOpenType(), 10);
    Click(button.GetGameObject());
    Run(0.5);
    EXPECT_FALSE(map->IsOpen());
    // Twice the price is added on top of what is left, so the purchase is covered whatever the
    // small balance was.
    Soft().AddValueAtIsland(BigIntegerWrapper(map->PriceToOpen() * 2), map->PriceOpenType());
    // The refused click may have raised a window over the map, and the next click is a real one on
    // the same button, so everything but the map is closed first. The list is gathered before the
    // first Close, which is why each window's state is looked at again when its turn comes.
    for (auto* window : engine::Engine::Get().FindObjectsOfType<Window>(false))
        if (window->GetGameObject()->ActiveInHierarchy() && !dynamic_cast<MapWindow*>(window)) window->Close();
    Run(0.5);
    Click(button.GetGameObject());
    Run(0.5);
    ASSERT_TRUE(map->IsOpen());
    EXPECT_TRUE(button.m_OpenPart->ActiveInHierarchy());
    EXPECT_FALSE(button.m_LockedPart->ActiveInHierarchy());

    // Some blue gems, so the slider shows progress.
    ContinentCurrencyController::Instance()->AddValue(BigIntegerWrapper(60), ContinentCurrencyType::BlueGems);
    Click(button.GetGameObject());
    Run(1);
    ContinentMinesWindow& mines = *view->m_MinesWindow.Get();
    ASSERT_TRUE(mines.GetGameObject()->ActiveInHierarchy());
    ASSERT_FALSE(mines.Panels().empty());
    MinePanel* first = mines.GetElementPool(0);
    ASSERT_NE(first, nullptr);
    // Mines are bought in order: the first panel offers its buy button, while the second keeps its
    // own hidden until the mine before it is finished.
    EXPECT_TRUE(first->m_BuyButton->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(first->m_LevelText->GetText(), "Mine 1");
    ASSERT_GT(mines.Panels().size(), 1u);
    EXPECT_FALSE(mines.GetElementPool(1)->m_BuyButton->GetGameObject()->ActiveInHierarchy());
    ASSERT_TRUE(mines.m_Slider->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(mines.m_Slider->m_ValueText->GetText(), "60/100");
    // The 60 gems added above against the 100 the row asks for give 60 / 100 = 0.6. The fill is a
    // float, hence the tolerance.
    EXPECT_NEAR(mines.m_Slider->m_SliderProgress->GetFillAmount(), 0.6f, 1e-4f);
    Shot("continent-mines-window.png");

    // A mine that can't be bought yet says why.
    {
        // This click reports whether it landed, so a covered or misplaced button stops the test
        // here and not at the tape's checks.
        ASSERT_TRUE(testing_support::UiDriver::Click(mines.GetElementPool(1)->m_BackButton.Get()));
        // The wait is kept short because the tape goes away by itself: it has to be seen and
        // photographed while it is up, and the three seconds further down are long enough for it
        // to be gone.
        Run(0.2);
        EXPECT_TRUE(mines.m_AlertTape->GetGameObject()->ActiveInHierarchy());
        EXPECT_EQ(mines.m_AlertTape->LastText(), "Finish the previous mine first");
        Shot("continent-mines-alert.png");
        Run(3);
        EXPECT_FALSE(mines.m_AlertTape->GetGameObject()->ActiveInHierarchy());
    }
}

}  // namespace

namespace continent_mines_enter_front_end_tests {

using continent_mines_front_end_tests_file::ContinentMinesFrontEndTest;
using Utility::Datas::BigIntegerWrapper;

// From the world map: the continent is unlocked, its first mine bought and entered, and the
// game then plays on the continent island.
TEST_F(ContinentMinesFrontEndTest, AContinentMineIsBoughtFromTheMapAndEnteredAndItsIslandIsPlayed) {
    ASSERT_TRUE(ReachGame());
    auto* map = ContinentController::Instance();
    auto* view = ContinentTasksViewController::Instance();
    auto* locations = LocationsController::Instance();
    ASSERT_TRUE(map && view && locations);
    const LocationKey first{Island::Continent1, Location::Location1};
    // The mine has to start out closed, or the check after the purchase would prove nothing.
    ASSERT_FALSE(locations->IsLocationOpen(first));
    Soft().AddValueAtIsland(BigIntegerWrapper(map->PriceToOpen()), map->PriceOpenType());
    BottonPanelModul* panel = GUIController::Instance()->GetGameUI()->BottomPanelModule();
    Click(panel->mapButton->GetGameObject());
    Run(1);
    // at(0) throws when no button is found, so the test fails there instead of reading past the
    // end of an empty list. The vector is a temporary, but the reference is to the component
    // itself and outlives it.
    ContinentButtonManager& button = *engine::Engine::Get().FindObjectsOfType<ContinentButtonManager>(true).at(0);
    // With the price already paid in, this first click unlocks the continent and the one after it
    // opens the mines window. The time run between them lets the unlocking take effect before the
    // button is used again.
    Click(button.GetGameObject());
    Run(0.5);
    ASSERT_TRUE(map->IsOpen());
    Click(button.GetGameObject());
    Run(1);
    ContinentMinesWindow& mines = *view->m_MinesWindow.Get();
    ASSERT_TRUE(mines.GetGameObject()->ActiveInHierarchy());

    // The rules.
    Click(mines.m_Info->GetGameObject());
    Run(0.6);
    ASSERT_TRUE(mines.m_InfoWindow->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(mines.m_InfoWindow->m_DescriptionsTop->GetText(), "Buy a continent mine with the coins of the island it names.");
    Shot("continent-rules.png");
    Click(mines.m_InfoWindow->m_CloseButton->GetGameObject());
    Run(0.6);
    EXPECT_FALSE(mines.m_InfoWindow->GetGameObject()->ActiveInHierarchy());

    // Buying the first mine pays its price in the coins of the island it names, starts it and
    // takes the player there.
    MinePanel* panel0 = mines.GetElementPool(0);
    ASSERT_NE(panel0, nullptr);
    EXPECT_EQ(panel0->m_PriceText->GetText(), "2k");
    // The panel's 2k is 2000 written short. Adding that much covers the price whatever the island
    // already held, and the balance is noted after the gift and before the click, so the
    // difference is the purchase alone.
    Soft().AddValueAtIsland(BigIntegerWrapper(2000), Island::Island1);
    const BigIntegerWrapper coins(*Soft().GetCurrencyValue(Island::Island1));
    Click(panel0->m_BuyButton->GetGameObject());
    Run(3);
    ASSERT_TRUE(locations->IsLocationOpen(first));
    // The match is exact, so it also says that nothing else was paid into or taken from this
    // island's coins during the three seconds after the click.
    EXPECT_EQ(Soft().GetCurrencyValue(Island::Island1)->ToString(), (coins - BigIntegerWrapper(2000)).ToString());
    ASSERT_EQ(map->GetCurrentTasksLocation(), first);
    // Buying opens the mine, starts it and moves the player there, and all of that counts as a
    // single start. The number is checked again at the end, after the mine is entered a second
    // time.
    EXPECT_EQ(map->GetCountStartLocation(first), 1);
    EXPECT_EQ(locations->CurrentKey(), first);
    EXPECT_FALSE(mines.GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(map->GetResourcesIcon(), "icon_ore_continent_1");
    Run(2);
    Shot("continent-island.png");

    // Back home, the map leads to the mine again: its panel now offers to enter it.
    locations->SetLocation({Island::Island1, Location::Location1});
    Run(2);
    Click(panel->mapButton->GetGameObject());
    Run(1);
    // The map's button is looked up afresh, while panel and mines are still the ones taken before
    // the trip. The test thus counts on the bottom panel and the mines window outliving a change
    // of island.
    Click(engine::Engine::Get().FindObjectsOfType<ContinentButtonManager>(true).at(0)->GetGameObject());
    Run(1);
    ASSERT_TRUE(mines.GetGameObject()->ActiveInHierarchy());
    // The panel is asked for again because the window has been reopened since, so the checks below
    // don't depend on its handing out the same panel as before.
    panel0 = mines.GetElementPool(0);
    ASSERT_TRUE(panel0->m_EnterButton->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(panel0->m_BuyButton->GetGameObject()->ActiveInHierarchy());
    Shot("continent-mine-bought.png");
    Click(panel0->m_EnterButton->GetGameObject());
    Run(3);
    EXPECT_EQ(locations->CurrentKey(), first);
    // Entering the mine being worked in is no new start.
    EXPECT_EQ(map->GetCountStartLocation(first), 1);
}

}  // namespace continent_mines_enter_front_end_tests

namespace continent_shop_front_end_tests {

using continent_mines_front_end_tests_file::ContinentMinesFrontEndTest;
using Utility::Datas::BigIntegerWrapper;

// The mines window's managers tab opens the super-manager shop: the cards split into owned
// and not owned, and the buy card draws a manager for blue gems.
TEST_F(ContinentMinesFrontEndTest, TheShopTabDrawsASuperManagerForGemsAndItsCardMovesToTheOwnedOnes) {
    ASSERT_TRUE(ReachGame());
    auto* map = ContinentController::Instance();
    auto* view = ContinentTasksViewController::Instance();
    auto* shopView = SuperManagerShopViewController::Instance();
    auto* shop = SuperManagerShopController::Instance();
    ASSERT_TRUE(map && view && shopView && shop && shop->IsReady());
    Soft().AddValueAtIsland(BigIntegerWrapper(map->PriceToOpen()), map->PriceOpenType());
    // The continent is unlocked and its window opened through the controller, without the map in
    // between. The coins come first because the unlocking is a purchase.
    map->ClickMapContinentOpen();
    ASSERT_TRUE(map->IsOpen());
    map->OpenContinentWindow();
    Run(1);
    ContinentMinesWindow& mines = *view->m_MinesWindow.Get();
    ASSERT_TRUE(mines.GetGameObject()->ActiveInHierarchy());
    Click(mines.m_ManagerTab->GetGameObject());
    Run(1);
    SuperManagerShopWindow& window = *shopView->ShopWindow();
    ASSERT_TRUE(window.GetGameObject()->ActiveInHierarchy());
    const std::size_t total = shop->Settings().SuperManagerCardSettings.size();
    ASSERT_GT(total, 0u);
    // The count owned at the start is measured, not assumed, and the later checks are relative to
    // it. A manager is in one of the two lists, so their sizes add up to the total before and
    // after a draw.
    const std::size_t owned0 = window.PurchasedCards().size();
    EXPECT_EQ(window.HiredCards().size() + owned0, total);
    EXPECT_EQ(window.m_CountManager->GetText(), "Steps reached: " + std::to_string(owned0) + "/" + std::to_string(total));
    // The price is copied by value because the settings change with the draw: this copy is what
    // the gems are topped up by, and later the old price that the new one must exceed.
    const BigIntegerWrapper price = shop->Settings().Price;
    ASSERT_GT(price, 0);
    EXPECT_EQ(window.ButtonBuySuperManager()->m_PriceText->GetText(), price.ToShortValue());
    ASSERT_TRUE(window.m_ButtonPanel->ActiveInHierarchy());

    // Too few gems: the shortage popup, and nothing is drawn.
    auto& gems = *ContinentCurrencyController::Instance();
    Click(window.ButtonBuySuperManager()->m_Button->GetGameObject());
    Run(1);
    EXPECT_EQ(window.PurchasedCards().size(), owned0);
    for (auto* popup : engine::Engine::Get().FindObjectsOfType<GemsShortagePopup>(true)) {
        EXPECT_TRUE(popup->GetGameObject()->ActiveInHierarchy());
        popup->Close();
    }
    Run(1);
    Shot("continent-shop.png");

    gems.AddValue(price, ContinentCurrencyType::BlueGems);
    Click(window.ButtonBuySuperManager()->m_Button->GetGameObject());
    Run(1);
    // Exactly one price was added and exactly one was spent, so an empty purse shows that there
    // were no gems at the start and that the refused click before took none.
    EXPECT_EQ(gems.GetCurrencyValue(ContinentCurrencyType::BlueGems)->ToString(), "0");
    ASSERT_NE(shop->GetRandomElement(), nullptr);
    GetSuperManagerWindow& got = *shopView->m_GetSuperManagerWindow.Get();
    ASSERT_TRUE(got.GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(got.m_NameText->GetText().empty());
    Shot("continent-shop-drawn.png");
    // The drawn manager has to be taken with this button before the lists are compared, since the
    // window showing it stands over the shop.
    Click(got.m_TakeButton->GetGameObject());
    Run(2);
    // Whatever reveal follows is put away; the shop shows the newcomer among the owned.
    for (auto* w : engine::Engine::Get().FindObjectsOfType<Window>(false))
        if (w != &window && w->GetGameObject()->ActiveInHierarchy() && w != view->m_MinesWindow.Get()) w->Close();
    Run(1);
    // One card changes sides and the total stays: with 12 managers and 2 owned, for instance, 10 +
    // 2 would become 9 + 3.
    EXPECT_EQ(window.PurchasedCards().size(), owned0 + 1);
    EXPECT_EQ(window.HiredCards().size(), total - owned0 - 1);
    EXPECT_EQ(window.m_CountManager->GetText(), "Steps reached: " + std::to_string(owned0 + 1) + "/" + std::to_string(total));
    // A draw makes the next one dearer, and the button has to show the new price without the shop
    // being reopened.
    EXPECT_GT(shop->Settings().Price, price);
    EXPECT_EQ(window.ButtonBuySuperManager()->m_PriceText->GetText(), shop->Settings().Price.ToShortValue());
    Shot("continent-shop-owned.png");

    // The mines tab leads back to the road.
    Click(window.m_SelectWindowButtonPanel->m_MineButton->GetGameObject());
    Run(1);
    EXPECT_TRUE(mines.GetGameObject()->ActiveInHierarchy());
}

}  // namespace continent_shop_front_end_tests

namespace continent_slider_front_end_tests {


using continent_mines_front_end_tests_file::ContinentMinesFrontEndTest;
using Utility::Datas::BigIntegerWrapper;

// The progress slider's button pays its row with gems and the reward window shows what it gave.
TEST_F(ContinentMinesFrontEndTest, TheSliderPaysItsRowAndTheRewardWindowShowsIt) {
    ASSERT_TRUE(ReachGame());
    auto* map = ContinentController::Instance();
    auto* view = ContinentTasksViewController::Instance();
    ASSERT_TRUE(map && view);
    Soft().AddValueAtIsland(BigIntegerWrapper(map->PriceToOpen()), map->PriceOpenType());
    map->ClickMapContinentOpen();
    // The gems are in place before the window opens, so the slider is full the first time it is
    // read: 100 of the 100 its first row costs.
    ContinentCurrencyController::Instance()->AddValue(BigIntegerWrapper(100), ContinentCurrencyType::BlueGems);
    map->OpenContinentWindow();
    Run(1);
    ContinentMinesWindow& mines = *view->m_MinesWindow.Get();
    ASSERT_EQ(mines.m_Slider->m_ValueText->GetText(), "100/100");
    Click(mines.m_Slider->m_GetRewardButton->GetGameObject());
    Run(1);
    // The game's one general reward window.
    auto windows = engine::Engine::Get().FindObjectsOfType<RewardWindow>(true);
    ASSERT_EQ(windows.size(), 1u);
    RewardWindow* shown = windows[0];
    RewardWindow& reward = *shown;
    ASSERT_TRUE(reward.GetGameObject()->ActiveInHierarchy());
    // The window has two icons for different layouts, and this reward must light up the one and
    // leave the other dark.
    EXPECT_TRUE(reward.m_RewardIcon->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(reward.m_RewardIconOne->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(reward.m_RewardIcon->sprite.empty());
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the text begins with x, whatever amount follows.
    EXPECT_EQ(reward.m_DescriptionText->GetText().rfind("x", 0), 0u) << reward.m_DescriptionText->GetText();
    EXPECT_EQ(ContinentCurrencyController::Instance()->GetCurrencyValue(ContinentCurrencyType::BlueGems)->ToString(), "0");
    Shot("continent-slider-reward.png");
    Click(reward.m_CloseButton->GetGameObject());
    Run(1);
    EXPECT_FALSE(reward.GetGameObject()->ActiveInHierarchy());
    // The ladder moved on to its next row.
    EXPECT_NE(mines.m_Slider->m_ValueText->GetText(), "100/100");
}

}  // namespace continent_slider_front_end_tests

namespace continent_gem_offers_front_end_tests {

using continent_mines_front_end_tests_file::ContinentMinesFrontEndTest;
using Utility::Datas::BigIntegerWrapper;

// Goes through the text of the balance to get a separate value, one that stays as it was while the
// balance moves on. That lets the tests below subtract a figure taken before a purchase from one
// taken after it.
BigIntegerWrapper Hard() { return BigIntegerWrapper::Parse(HardCurrencyController::Instance()->CurrencyValue()->ToString()); }

// The shop's gem offers in the whole game: the first mine pays blue gems only, so the blue card
// sells them for hard currency and the other two say why they can't; the daily delivery is
// bought in the sandbox store, adds super manager 12, shows what it gave and pays a day's cash.
TEST_F(ContinentMinesFrontEndTest, TheShopsGemCardSellsTheMinesGemsAndTheDeliveryIsBoughtAndCollected) {
    ASSERT_TRUE(ReachGame());
    auto* map = ContinentController::Instance();
    auto* shopView = SuperManagerShopViewController::Instance();
    ASSERT_TRUE(map && shopView && ContinentCurrencyOfferController::Instance());
    Soft().AddValueAtIsland(BigIntegerWrapper(map->PriceToOpen()), map->PriceOpenType());
    map->ClickMapContinentOpen();
    shopView->OpenWindow();
    Run(1);
    SuperManagerShopWindow& window = *shopView->ShopWindow();
    ASSERT_TRUE(window.GetGameObject()->ActiveInHierarchy());
    ContinentCurrencyOfferViewManager& offers = *window.m_GemOffers.Get();
    // Picks the scroll area by its content object, as other windows may have scroll areas too, and
    // moves the shop's to position 0. The offer cards have to be in view before they can be
    // clicked with the mouse.
    for (auto* scroll : engine::Engine::Get().FindObjectsOfType<ui::ScrollRect>(false))
        if (scroll->content && scroll->content->GetGameObject() == window.m_ScrollContent.Get()) scroll->SetVerticalNormalizedPosition(0);
    Run(0.5);
    ShopCardGems& blue = *offers.m_Gems->m_ShopCardGems[0].Get();
    ShopCardGems& yellow = *offers.m_Gems->m_ShopCardGems[2].Get();
    ASSERT_TRUE(blue.IsEnabled());
    EXPECT_FALSE(yellow.IsEnabled());
    EXPECT_TRUE(yellow.m_Cause->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(blue.m_Price->GetText(), "1500");
    DeliveryCard& delivery = *offers.m_EveryDayDelivery.Get();
    ASSERT_TRUE(delivery.m_BuyButton->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(delivery.m_PriceText->GetText().empty()) << "the store's price";
    Shot("continent-gem-offers.png");

    auto& hard = *HardCurrencyController::Instance();
    auto& gems = *ContinentCurrencyController::Instance();
    hard.AddValue(BigIntegerWrapper(1500));
    // The balance is noted after the 1500 is added, so the difference below is just what the card
    // took.
    const BigIntegerWrapper hardBefore = Hard();
    const std::string blueBefore = gems.GetCurrencyValue(ContinentCurrencyType::BlueGems)->ToString();
    Click(blue.m_BuyButton->GetGameObject());
    Run(1);
    // The card's yield isn't a set number here, so a changed balance is enough; the price, in
    // contrast, is checked to the unit.
    EXPECT_NE(gems.GetCurrencyValue(ContinentCurrencyType::BlueGems)->ToString(), blueBefore);
    EXPECT_EQ((hardBefore - Hard()).ToString(), "1500");

    auto* managers = SuperManagersController::Instance();
    ASSERT_TRUE(managers);
    auto twelve = managers->GetSuperManager(12);
    ASSERT_TRUE(twelve);
    // Has to be read before the purchase, which makes the manager owned in any case. The check on
    // the granted list depends on it: a manager new to the player is recorded there and the list
    // isn't empty, while one owned already leaves it empty.
    const bool ownedBefore = twelve->IsBuy();
    Click(delivery.m_BuyButton->GetGameObject());
    Run(2);
    EXPECT_TRUE(managers->GetSuperManager(12)->IsBuy());
    EXPECT_EQ(ContinentCurrencyOfferController::Instance()->Record().m_ContinentOfferData[3].BuyCount(), 1);
    EXPECT_EQ(ContinentCurrencyOfferController::Instance()->Record().m_ContinentOfferData[3].m_GrantedManagers.empty(), ownedBefore);
    auto rewards = engine::Engine::Get().FindObjectsOfType<RewardWindow>(true);
    ASSERT_EQ(rewards.size(), 1u);
    RewardWindow* reward = rewards[0];
    // The new manager's reveal comes first; the reward window follows it.
    for (auto* w : engine::Engine::Get().FindObjectsOfType<Window>(false))
        if (w != &window && w != reward && w->GetGameObject()->ActiveInHierarchy()) w->Close();
    Run(1);
    EXPECT_TRUE(reward->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(reward->m_DescriptionText->GetText().empty());
    Shot("continent-delivery-reward.png");
    Click(reward->m_CloseButton->GetGameObject());
    Run(1);
    // Everything except the shop is closed, since the collect button is clicked with the mouse and
    // any window left standing could be over it.
    for (auto* w : engine::Engine::Get().FindObjectsOfType<Window>(false))
        if (w != &window && w->GetGameObject()->ActiveInHierarchy()) w->Close();
    for (auto* scroll : engine::Engine::Get().FindObjectsOfType<ui::ScrollRect>(false))
        if (scroll->content && scroll->content->GetGameObject() == window.m_ScrollContent.Get()) scroll->SetVerticalNormalizedPosition(0);
    Run(1);
    ASSERT_TRUE(delivery.m_CollectButton->GetGameObject()->ActiveInHierarchy());
    // Noted after the purchase, so whatever the delivery gave at once stays out of the sum and the
    // difference is one day's payment.
    const BigIntegerWrapper beforeCollect = Hard();
    Click(delivery.m_CollectButton->GetGameObject());
    Run(1);
    EXPECT_EQ((Hard() - beforeCollect).ToString(), std::to_string(delivery.m_RewardAmount));
    // After a payment the card goes over to waiting, so the same day can't be collected twice in a
    // row.
    EXPECT_TRUE(delivery.m_WaitBlock->ActiveInHierarchy());
    Shot("continent-delivery-collected.png");
}

// Past the fifth continent mine the first gem pack is on sale in the super-manager shop: its
// info button opens the pack's overview window over the shop, with the pack's title, texts and
// price; the delivery's info button opens the delivery's, with the super manager it adds.
TEST_F(ContinentMinesFrontEndTest, TheGemPackAndTheDeliveryInfoButtonsOpenTheirOverviewOverTheShop) {
    ASSERT_TRUE(ReachGame());
    auto* map = ContinentController::Instance();
    auto* shopView = SuperManagerShopViewController::Instance();
    auto* tasks = ContinentTasksController::Instance();
    auto* taskData = ContinentTasksDataController::Instance();
    ASSERT_TRUE(map && shopView && tasks && taskData && tasks->Config());
    Soft().AddValueAtIsland(BigIntegerWrapper(map->PriceToOpen()), map->PriceOpenType());
    map->ClickMapContinentOpen();
    // The first five mines' chains are done: the player is at mine 6.
    const auto& mines = tasks->Config()->MineTasksConfigs();
    // Five mines are finished below and the sixth must exist for the player to be at it.
    ASSERT_GE(mines.size(), 6u);
    // The number of tasks is set for a mine first, then progress is added once per task, so a
    // chain of three tasks takes three steps to finish. This happens before the shop opens, so the
    // shop finds the player already at the sixth mine.
    for (std::size_t m = 0; m < 5; ++m) {
        const LocationKey key = mines[m].GetLocationKey();
        taskData->UpdateTasksCount(key, static_cast<int>(mines[m].Tasks().size()));
        for (std::size_t t = 0; t < mines[m].Tasks().size(); ++t) taskData->AddProgressLastTask(key);
    }
    // Mine ids count from 1 and the list from 0: finishing entries 0 to 4 completes mines 1 to 5
    // and leaves id 6 as the next.
    ASSERT_EQ(tasks->GetMineIdByLocationKey(*tasks->GetLastNotCompletedLocation()), 6);
    shopView->OpenWindow();
    Run(1);
    SuperManagerShopWindow& window = *shopView->ShopWindow();
    ContinentCurrencyOfferViewManager& offers = *window.m_GemOffers.Get();
    for (auto* scroll : engine::Engine::Get().FindObjectsOfType<ui::ScrollRect>(false))
        if (scroll->content && scroll->content->GetGameObject() == window.m_ScrollContent.Get()) scroll->SetVerticalNormalizedPosition(0);
    Run(0.5);
    ShopPackContinent& pack = *offers.m_ShopPacks[0].Get();
    ASSERT_TRUE(pack.GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(offers.m_ShopPacks[1]->GetGameObject()->ActiveInHierarchy());
    ASSERT_TRUE(pack.m_InfoButton->GetGameObject()->ActiveInHierarchy());
    Shot("continent-gem-pack-card.png");

    // The argument true includes objects that aren't active, which is how the window is found
    // while still closed. There is a single one, used for both the pack and the delivery.
    auto overviews = engine::Engine::Get().FindObjectsOfType<OverviewInappWindow>(true);
    ASSERT_EQ(overviews.size(), 1u);
    OverviewInappWindow& overview = *overviews[0];
    EXPECT_FALSE(overview.GetGameObject()->ActiveInHierarchy());
    Click(pack.m_InfoButton->GetGameObject());
    Run(1);
    ASSERT_TRUE(overview.GetGameObject()->ActiveInHierarchy());
    // Titles are compared through their localization keys, so a reworded text doesn't break the
    // test.
    EXPECT_EQ(overview.m_BackWindow.m_TitleText->GetText(), TextLocalizer::Localize("mainland/shop/offer_pack/title_1"));
    EXPECT_NE(overview.m_MainDescription->m_DescriptionText->GetText().find("5X"), std::string::npos);
    EXPECT_EQ(overview.m_PriceText->GetText(), pack.m_PriceText->GetText());
    const Picture packShot = ShotPicture("continent-gem-pack-overview.png", "CONTINENT_SHOTS");
    // The window is drawn over the shop: its title ribbon's purple is where the ribbon is.
    const SDL_Rect ribbon = WindowBox(overview.m_BackWindow.m_Ribbon->GetGameObject());
    // Counts the pixels whose red, green and blue lie in the purple range and asks for more than a
    // third of the ribbon's box, since the lettering is drawn in it too. A box of 300 by 60 has
    // 18000 pixels, so over 6000 would have to match.
    EXPECT_GT(packShot.Count(ribbon, [](SDL_Color c) { return c.r > 90 && c.r < 160 && c.g < 80 && c.b > 150; }), ribbon.w * ribbon.h / 3);
    for (const auto& sub : overview.m_SubMainDescription) {
        ASSERT_TRUE(sub->GetGameObject()->ActiveInHierarchy());
        const SDL_Rect ink = InkBox(*sub->m_DescriptionText);
        // The ink must have a width first, because a text that drew nothing would pass the edge
        // check below. That one compares right edges: ink from 100 with width 180 ends at 280 and
        // fits a block from 90 with width 200, which ends at 290.
        EXPECT_GT(ink.w, 0);
        EXPECT_LE(ink.x + ink.w, WindowBox(sub->GetGameObject()).x + WindowBox(sub->GetGameObject()).w) << "a pack's line fits its block";
    }
    // The window is closed and seen to be closed before the delivery's button is tried, so that
    // its next appearance can only come from that second click.
    Click(overview.m_CloseButton->GetGameObject());
    Run(1);
    EXPECT_FALSE(overview.GetGameObject()->ActiveInHierarchy());

    DeliveryCard& delivery = *offers.m_EveryDayDelivery.Get();
    ASSERT_TRUE(delivery.m_InfoButton->GetGameObject()->ActiveInHierarchy());
    Click(delivery.m_InfoButton->GetGameObject());
    Run(1);
    ASSERT_TRUE(overview.GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(overview.m_BackWindow.m_TitleText->GetText(), TextLocalizer::Localize("mainland/shop/delivery/title"));
    EXPECT_EQ(overview.m_MainDescription->m_DescriptionText->GetText(), delivery.m_Description->GetText());
    EXPECT_TRUE(overview.m_MainManagerMainDescription->GetGameObject()->ActiveInHierarchy()) << "the super manager it adds";
    // The name is that of super manager 12, the same one that buying the delivery hands over in
    // the test above.
    EXPECT_EQ(overview.m_MainManagerMainDescription->m_NameManager->GetText(), TextLocalizer::Localize("supermanager_name_12"));
    Shot("continent-delivery-overview.png");
}

}  // namespace continent_gem_offers_front_end_tests
