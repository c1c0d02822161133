// The shop's boosters and chest details in the whole game, through taps: a sealed booster
// opens into one booster shown in the pop-up, "Use" goes on to its activation, the odds
// window lists the groups; the chest info window sells and opens its chest; the boosters
// window and the activation pop-up carry the x2 offer's banner while it is on sale.
#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"
#include "Scenes.h"
#include "UiDriver.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "progression/Boosters/BoosterController.h"
#include "screens/Boosters/ActiveBoostPopup.h"
#include "screens/Boosters/BoostersWindow.h"
#include "screens/Offers/OfferBannerExtension.h"
#include "screens/Shop/BuyDollarsWindow.h"
#include "screens/Shop/CheastInfoWindow.h"
#include "screens/Shop/GetShopBoostPopap.h"
#include "screens/Shop/OpenCheastWindow.h"
#include "screens/Shop/ShopWindow.h"
#include "screens/Shop/SuperBoosterCard.h"
#include "screens/Shop/SuperBoosterInfoWindow.h"
#include "shop/ShopController.h"
#include "tutorial/Tutorial/HardTutorialController.h"
#include "ui/Hud/HudWindows.h"
#include "ui/Windows/WindowController.h"
#include "world/Currency/HardCurrencyController.h"

namespace shop_booster_screen_tests_file {

using testing_support::UiDriver;
using Utility::Datas::BigIntegerWrapper;

// Each test begins with StartTheGame. The helpers then find cards by object name and windows by
// type, and read balances straight from the controllers, so that what a tap shows can be checked
// against what it changed.
class ShopBoosterScreenTest : public testing_support::EngineTest {
protected:
    void StartTheGame() {
        // The scenes are registered first because the start scene is loaded by name. The wait
        // gives it time to move on to the game scene, which the assertion confirms.
        game::RegisterScenes();
        engine::SceneManager::LoadScene(game::kStartScene);
        Seconds(20);
        ASSERT_EQ(engine::SceneManager::GetActiveScene().GetName(), game::kGameScene);
        // The chests go on sale once their lesson is over: the shop is tested in a game
        // whose tutorial is behind it.
        Hollin::Beans::Find<Core::Tutorial::HardTutorialController>()->SkipTutorial();
        Seconds(1);
    }
    // Climbs from the object through its parents. An object counts as inside itself, and a null
    // object is inside nothing.
    static bool Inside(const engine::GameObject* go, const engine::GameObject* root) {
        for (; go; go = go->GetParent())
            if (go == root) return true;
        return false;
    }
    // Returns the first object of that name that is active in the hierarchy and carries a
    // RectTransform, or null. Names such as "BuyButton" are used by several cards, so a root
    // narrows the search to one of them.
    static engine::GameObject* Named(const std::string& name, const engine::GameObject* root = nullptr) {
        for (auto* rect : engine::Engine::Get().FindObjectsOfType<ui::RectTransform>()) {
            engine::GameObject* go = rect->GetGameObject();
            if (go->GetName() == name && go->ActiveInHierarchy() && (!root || Inside(go, root))) return go;
        }
        return nullptr;
    }
    template <typename T>
    static T* Window() {
        return WindowController::Instance()->GetWindow<T>();
    }
    static long long Gems() { return std::stoll(HardCurrencyController::Instance()->CurrencyValue()->ToString()); }
    // An id without a description gives -1, which keeps it apart from a known booster with an
    // empty stock.
    static int Stock(int id) {
        auto description = BoosterController::Instance()->GetDescription(id);
        return description ? description->Count() : -1;
    }
    // The page glides the card into view.
    void ShowCard(ShopTab tab, const std::string& card) {
        ASSERT_TRUE(HudWindows::ShopAt(tab));
        Seconds(1);
        engine::GameObject* found = Named(card);
        ASSERT_NE(found, nullptr) << card;
        auto* shop = Window<ShopWindow>();
        auto* content = shop->scroll_module->Content();
        // Scroll the content so the card's top sits near the viewport's top.
        float y = 0;
        // Anchored positions are relative to the parent, so those from the card up to the content
        // are added, leaving out the content's own. For a card at -200 in a group at -900, y is
        // -1100 and the content is moved to 800, which is 300 short of the full offset.
        for (const engine::GameObject* go = found; go && go != content->GetGameObject(); go = go->GetParent())
            if (auto* rect = go->GetComponent<ui::RectTransform>()) y += rect->GetAnchoredPosition().y;
        content->SetAnchoredPosition({content->GetAnchoredPosition().x, -y - 300});
        Seconds(0.2);
    }
};

TEST_F(ShopBoosterScreenTest, ASealedBoosterOpensIntoOneBoosterThatThePopUpOffersToUse) {
    StartTheGame();
    HardCurrencyController::Instance()->AddValue(BigIntegerWrapper(5000));
    ShowCard(ShopTab::Boosts, "SuperBoosterCard_1");
    auto* card = Named("SuperBoosterCard_1")->GetComponent<SuperBoosterCard>();
    ASSERT_TRUE(card->Reward());
    EXPECT_EQ(card->value_text->GetText(), "A booster from InstantCash to x50");
    EXPECT_EQ(card->price_text->GetText(), "150");

    // The odds first.
    ASSERT_TRUE(UiDriver::Click(card->info_button.Get()));
    Seconds(1);
    auto* odds = Window<SuperBoosterInfoWindow>();
    ASSERT_TRUE(odds->GetGameObject()->ActiveInHierarchy());
    // Only the active groups are counted, since the window may hold more of them than this box
    // uses. Four lines in a group need three separators between them.
    int shown = 0;
    for (const auto& group : odds->groups)
        if (group->GetGameObject()->ActiveSelf()) {
            ++shown;
            EXPECT_EQ(group->Lines().size(), 4u);
            EXPECT_EQ(group->Separators(), 3);
        }
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(odds->groups[0]->header->GetText(), "Common boosters: 65%");
    ASSERT_TRUE(UiDriver::Click(odds->m_CloseButton.Get()));
    Seconds(1);

    // The balance is read right before the purchase, so the difference afterwards is the price
    // alone.
    const long long gems = Gems();
    // The drawn booster is unknown until the pop-up names it, so the stock of every id from 0 to
    // 19 is noted first. The array is indexed by id, and the drawn id has to lie in that range.
    int before[20];
    for (int id = 0; id < 20; ++id) before[id] = Stock(id);
    ASSERT_TRUE(UiDriver::Click(card->button.Get()));
    Seconds(1);
    EXPECT_EQ(Gems(), gems - 150);
    auto* popap = Window<GetShopBoostPopap>();
    ASSERT_TRUE(popap->GetGameObject()->ActiveInHierarchy());
    ASSERT_TRUE(popap->Booster());
    const int drawn = popap->Booster()->ID();
    // One booster of the box's groups went into the stock, unused.
    EXPECT_EQ(Stock(drawn), before[drawn] + 1);
    EXPECT_EQ(popap->m_IconBooster->sprite, popap->Booster()->config->icon);
    EXPECT_EQ(popap->m_Description->GetText(), GetShopBoostPopap::DescriptionOf(*popap->Booster()->config));
    // The sealed booster must be used up by the opening and not stay in the stock beside the
    // booster drawn from it.
    EXPECT_EQ(BoosterController::Instance()->GetSuperBoosterCount(1), 0);

    // "Use": the activation pop-up takes over and its button starts the booster.
    ASSERT_TRUE(UiDriver::Click(popap->m_UseButton.Get()));
    Seconds(1);
    EXPECT_FALSE(popap->GetGameObject()->ActiveInHierarchy());
    auto* activation = Window<Core::Booster::ActiveBoostPopup>();
    ASSERT_TRUE(activation->GetGameObject()->ActiveInHierarchy());
    // The pop-up has to hand over the very booster that was drawn, not just any one in the stock.
    EXPECT_EQ(activation->Booster()->ID(), drawn);
    ASSERT_TRUE(UiDriver::Click(activation->m_ContinueButton.Get()));
    Seconds(2);
    // The purchase added one and the activation spent it, so the stock is back at its value from
    // before the tap.
    EXPECT_EQ(Stock(drawn), before[drawn]);
}

TEST_F(ShopBoosterScreenTest, ABoosterOfTheDayShowsThePopUpAndLaterKeepsItInTheStock) {
    StartTheGame();
    HardCurrencyController::Instance()->AddValue(BigIntegerWrapper(5000));
    ShowCard(ShopTab::Boosts, "ShopCardBoost_0");
    auto* card = Named("ShopCardBoost_0")->GetComponent<ShopCardBoost>();
    ASSERT_TRUE(card->Reward);
    // Each booster of the day says what it multiplies by, not only for how long.
    for (const char* name : {"ShopCardBoost_0", "ShopCardBoost_1", "ShopCardBoost_2"}) {
        auto* shown = Named(name)->GetComponent<ShopCardBoost>();
        ASSERT_TRUE(shown->Reward && shown->m_ValueText) << name;
        EXPECT_TRUE(shown->m_ValueText->GetGameObject()->ActiveInHierarchy()) << name;
        const std::string value = UiDriver::TextOf(shown->m_ValueText->GetGameObject());
        EXPECT_EQ(value, ToString(shown->Reward->value)) << name;
        // Searching backwards from position 0 can match only the first character, so the result is
        // 0 for a text like "x2" and npos for one without the leading x.
        EXPECT_EQ(value.rfind('x', 0), 0u) << name << " " << value;
    }
    const int id = card->Reward->id;
    const int before = Stock(id);
    // The search is limited to this card because other shop cards have a button of the same name.
    ASSERT_TRUE(UiDriver::Click(Named("BuyButton", card->GetGameObject())));
    Seconds(1);
    auto* popap = Window<GetShopBoostPopap>();
    ASSERT_TRUE(popap->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(popap->m_IconBooster->sprite, card->Reward->icon);
    EXPECT_EQ(popap->m_Description->GetText(), GetShopBoostPopap::DescriptionOf(*card->Reward));
    ASSERT_TRUE(UiDriver::Click(popap->m_LaterButton.Get()));
    Seconds(1);
    EXPECT_FALSE(popap->GetGameObject()->ActiveInHierarchy());
    // "Later" must only close the pop-up. Unlike "Use", it opens no activation and leaves the
    // bought booster in the stock.
    EXPECT_FALSE(Window<Core::Booster::ActiveBoostPopup>()->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(Stock(id), before + 1);
}

TEST_F(ShopBoosterScreenTest, TheChestInfoWindowTellsWhatTheChestHoldsAndSellsIt) {
    StartTheGame();
    ShowCard(ShopTab::Cheasts, "CheastCard_2");
    engine::GameObject* card = Named("CheastCard_2");
    ASSERT_TRUE(UiDriver::Click(Named("InfoButton", card)));
    Seconds(1);
    auto* info = Window<CheastInfoWindow>();
    ASSERT_TRUE(info->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(info->cards_count_label->GetText(), "16 cards");
    // 12.5 goes to the even neighbour.
    EXPECT_EQ(info->legendary_block->legendary_chance_label->GetText(), "Legendary card chance: 12%");
    int rows = 0;
    // The window's rows are counted by their own active flag, because unused blocks stay in the
    // list and are merely switched off.
    for (const auto& block : info->promise_blocks) rows += block->GetGameObject()->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(info->promise_blocks[0]->card_count_label->GetText(), "8");
    EXPECT_EQ(info->price_lbl->GetText(), "400");

    // Short of gems: the top-up offers the pack and the info window stays.
    const long long gems = Gems();
    // The refusal can be tested only while the balance is below the price of 400; with more gems
    // the tap would simply buy the chest.
    ASSERT_LT(gems, 400);
    ASSERT_TRUE(UiDriver::Click(info->buy_button.Get()));
    Seconds(1);
    EXPECT_TRUE(info->IsOpen());
    EXPECT_TRUE(Window<BuyDollarsWindow>()->GetGameObject()->ActiveInHierarchy());
    // No chest may be opened by a refused purchase, so no opening window exists yet. After the
    // paid one there must be exactly one.
    EXPECT_TRUE(engine::Engine::Get().FindObjectsOfType<OpenCheastWindow>().empty());
    Window<BuyDollarsWindow>()->Close();
    Seconds(1);

    HardCurrencyController::Instance()->AddValue(BigIntegerWrapper(1000));
    // The balance is read again after the top-up, so that the drop of 400 is measured from what
    // the player holds at this tap.
    const long long rich = Gems();
    ASSERT_TRUE(UiDriver::Click(info->buy_button.Get()));
    Seconds(1);
    EXPECT_EQ(Gems(), rich - 400);
    // A completed sale closes the info window, whereas the refused one above left it open.
    EXPECT_FALSE(info->IsOpen());
    auto opened = engine::Engine::Get().FindObjectsOfType<OpenCheastWindow>();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened.front()->IsOpen());
}

TEST_F(ShopBoosterScreenTest, TheBoostersWindowAndTheActivationPopUpCarryTheOfferBannerWhileItIsOnSale) {
    StartTheGame();
    BoosterController::Instance()->ShowWindow();
    Seconds(1);
    auto* boosters = Window<BoostersWindow>();
    ASSERT_TRUE(boosters->GetGameObject()->ActiveInHierarchy());
    OfferBannerExtension* banner = boosters->m_OfferBanner.Get();
    ASSERT_TRUE(banner);
    EXPECT_TRUE(banner->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(banner->m_CoinObject->ActiveSelf());
    EXPECT_FALSE(banner->m_Description->GetText().empty());
    // Below the instant cash, inside the scrolled list.
    auto* grid = boosters->instances_grid->GetGameObject()->GetComponent<ui::RectTransform>();
    auto* strip = banner->GetGameObject()->GetComponent<ui::RectTransform>();
    // The y axis points up, so lower means more negative. The strip is placed by its centre and
    // the grid by its top edge: a grid at -100 that is 400 high ends at -500, and a strip 120 high
    // must then have its centre at -560 or below.
    EXPECT_LE(strip->GetAnchoredPosition().y + strip->GetSizeDelta().y / 2, grid->GetAnchoredPosition().y - grid->GetSizeDelta().y);
    // The content must reach down to the strip's lower edge, or the banner could not be scrolled
    // into view. With the centre at -560 and a height of 120, that edge is at -620 and the content
    // must be at least 620 high.
    EXPECT_GE(boosters->m_Content->GetSizeDelta().y, -(strip->GetAnchoredPosition().y - strip->GetSizeDelta().y / 2));
    // Its button, at the end of the list, opens the offer's own pop-up.
    boosters->m_Content->SetAnchoredPosition({boosters->m_Content->GetAnchoredPosition().x, boosters->m_Content->GetSizeDelta().y});
    Seconds(0.2);
    ASSERT_TRUE(UiDriver::Click(banner->m_InfoButton.Get()));
    Seconds(1);
    // The tap must find an offer to open; this log line would mean that there was none.
    EXPECT_FALSE(m_Log.Contains("no smart offer to show"));
    WindowController::Instance()->CloseAll();
    Seconds(1);

    auto* activation = Window<Core::Booster::ActiveBoostPopup>();
    BoosterController::Instance()->AddBoost(1, 1, true);
    // The booster is set before Show. The pop-up is shown again at the end of the test without
    // setting it a second time.
    activation->SetBooster(BoosterController::Instance()->GetDescription(1));
    activation->Show();
    Seconds(1);
    EXPECT_TRUE(activation->m_OfferBanner->GetGameObject()->ActiveInHierarchy());
    activation->Close();
    Seconds(1);

    // Bought: no banner any more.
    ASSERT_TRUE(HudWindows::ShopAt(ShopTab::Offers));
    Seconds(1);
    // The inner search finds the pack and the outer one looks for the button within it, so another
    // pack's button is not pressed.
    ASSERT_TRUE(UiDriver::Click(Named("BuyButton", Named("ShopPack_x2All"))));
    Seconds(2);
    // The purchase must have registered before the missing banners mean anything, so the test
    // stops here if the flag is not set.
    ASSERT_TRUE(ShopController::Instance()->x2AllFlag());
    WindowController::Instance()->CloseAll();
    Seconds(1);
    BoosterController::Instance()->ShowWindow();
    Seconds(1);
    // The pointer comes from the first opening of the window, so this check relies on the same
    // window object being shown again.
    EXPECT_FALSE(banner->GetGameObject()->ActiveInHierarchy());
    activation->Show();
    Seconds(1);
    EXPECT_FALSE(activation->m_OfferBanner->GetGameObject()->ActiveInHierarchy());
}

}  // namespace shop_booster_screen_tests_file
