// What a player's taps on the buying screens and on locked buttons answer, in a real window
// (SDL's offscreen driver) with real mouse clicks: the boosters window's cards show what a
// booster costs and lead to a shop card that sells it; a store purchase that fails or is
// granted says so on the toast, and a pack bought after a failure is given once; a locked
// HUD button says what opens it, and the cards a chest hands out can be seen.
// BUY_LOCK_SHOTS keeps the pictures.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "FrontEndFixture.h"
#include "core/TextLocalizer.h"
#include "platform/services/Desktop/SandboxStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "progression/Boosters/BoosterController.h"
#include "screens/Boosters/BoostersWindow.h"
#include "screens/Cards/CardsCard.h"
#include "screens/Cards/CardsWindow.h"
#include "screens/Shop/CheastStorageWindow.h"
#include "screens/Shop/OpenCheastWindow.h"
#include "screens/Shop/ShopCardBoost.h"
#include "screens/Shop/ShopCardHardCur.h"
#include "screens/Shop/ShopScrollModule.h"
#include "screens/Shop/ShopWindow.h"
#include "ui/Hud/GUIController.h"
#include "ui/Hud/MessageToast.h"
#include "ui/Windows/WindowController.h"
#include "shop/ShopController.h"
#include "ui/Hud/HudWindows.h"
#include "world/Currency/HardCurrencyController.h"

namespace buy_and_lock_front_end_tests_file {

using game_screen_test::FrontEndTest;
using services::SandboxStore;
using Utility::Datas::BigIntegerWrapper;

constexpr const char* kKeep = "BUY_LOCK_SHOTS";

class BuyAndLockFrontEndTest : public FrontEndTest {
protected:
    void TearDown() override {
        SandboxStore::SetDefaultAnswer(SandboxStore::Answer::Grant);
        FrontEndTest::TearDown();
    }
    template <typename T>
    static T* Window() {
        return WindowController::Instance()->GetWindow<T>();
    }
    static engine::GameObject* Named(const std::string& name) {
        for (auto* rect : engine::Engine::Get().FindObjectsOfType<ui::RectTransform>())
            if (rect->GetGameObject()->GetName() == name && rect->GetGameObject()->ActiveInHierarchy()) return rect->GetGameObject();
        return nullptr;
    }
    static long long Gems() { return std::stoll(HardCurrencyController::Instance()->CurrencyValue()->ToString()); }
    static MessageToast* Toast() { return GUIController::Instance()->GetMessageToast(); }
    // The toast's plate drawn on the picture, with dark letters on it.
    void ExpectToastOnPicture(const std::string& shot) {
        MessageToast* toast = Toast();
        ASSERT_TRUE(toast && toast->IsShowing());
        const Picture picture = ShotPicture(shot, kKeep);
        const SDL_Rect box = WindowBox(toast->message->GetGameObject());
        const SDL_Color plate = picture.At(box.x + 4, box.y + box.h / 2);
        const int ink = picture.Count(box, [&](SDL_Color c) { return Contrast(c, plate) > 3; });
        EXPECT_GT(ink, 100) << "no letters on the toast in " << shot;
        EXPECT_GT(Luminance(plate), 0.4) << "the toast's plate is not drawn in " << shot;
    }
    // The shop's page moved so that `object` stands in the middle of the window.
    static void ScrollTo(ShopWindow* shop, engine::GameObject* object) {
        auto* content = shop->scroll_module->Content();
        const auto before = testing_support::UiDriver::ScreenCenter(object);
        ASSERT_TRUE(before.has_value());
        // Window pixels per canvas unit, measured by a move of the page.
        const ui::Vector2 at = content->GetAnchoredPosition();
        content->SetAnchoredPosition({at.x, at.y + 100});
        const auto moved = testing_support::UiDriver::ScreenCenter(object);
        ASSERT_TRUE(moved.has_value());
        const float pixels = (moved->y - before->y) / 100;
        ASSERT_NE(pixels, 0);
        content->SetAnchoredPosition({at.x, at.y + (kHeight / 2.f - before->y) / pixels});
    }
};

// Every booster the window offers to buy shows its price, and its card leads to a shop card
// that sells that very booster for that price.
TEST_F(BuyAndLockFrontEndTest, EveryBoosterOnSaleInTheBoostersWindowShowsItsPriceAndIsSoldWhereItsCardLeads) {
    ASSERT_TRUE(ReachGame());
    HardCurrencyController::Instance()->AddValue(BigIntegerWrapper(100000));
    BoosterController& boosters = *BoosterController::Instance();
    std::set<int> onSale;
    for (const BoosterDescriptionPtr& desc : boosters.GetDescriptions())
        if (desc->CanBuy() && desc->config->IsBoost()) onSale.insert(desc->ID());
    ASSERT_GE(onSale.size(), 4u) << "the day's pool has two timed boosters of each rank";
    for (int id : onSale) {
        SCOPED_TRACE("booster " + std::to_string(id));
        boosters.ShowWindow();
        Run(1);
        auto* window = Window<BoostersWindow>();
        ASSERT_TRUE(window->GetGameObject()->ActiveInHierarchy());
        BoosterCard* card = nullptr;
        for (const auto& c : window->NotActivatedBoosts())
            if (c && c->description->ID() == id) card = c.Get();
        ASSERT_TRUE(card);
        ASSERT_EQ(card->GetCardState(), CardState::Buy);
        const BoosterConfigPtr config = card->description->config;
        ASSERT_TRUE(card->btn_price && card->btn_price->ActiveInHierarchy());
        EXPECT_EQ(card->btn_price_lbl->GetText(), std::to_string(static_cast<long long>(config->price)));
        // The price and the gem are drawn beside the caption, not over it.
        EXPECT_FALSE(Overlap(InkBox(*card->btn_lbl), InkBox(*card->btn_price_lbl)));
        EXPECT_FALSE(Overlap(InkBox(*card->btn_lbl), WindowBox(card->btn_price->Find("Gem"))));
        if (id == *onSale.begin()) Shot("boosters-window-prices.png", kKeep);

        Click(card->btn->GetGameObject());
        Run(1);
        auto* shop = Window<ShopWindow>();
        ASSERT_TRUE(shop->GetGameObject()->ActiveInHierarchy()) << "the card did not lead to the shop";
        ShopCardBoost* seller = nullptr;
        for (const auto& c : shop->booster_cards)
            if (c && c->GetGameObject()->ActiveInHierarchy() && c->Reward && c->Reward->id == id) seller = c.Get();
        ASSERT_TRUE(seller) << "the shop does not sell " << ToString(config->value);
        EXPECT_EQ(seller->price_text->GetText(), std::to_string(static_cast<long long>(config->price)));
        ScrollTo(shop, seller->GetGameObject());
        Run(0.5);
        const long long before = Gems();
        Click(seller->button->GetGameObject());
        Run(1);
        EXPECT_EQ(Gems(), before - static_cast<long long>(config->price));
        EXPECT_EQ(boosters.GetDescription(id)->Count(), 1);
        WindowController::Instance()->CloseAll();
        Run(1);
        // Owned now: the card offers to use it, and no price.
        boosters.ShowWindow();
        Run(1);
        for (const auto& c : Window<BoostersWindow>()->NotActivatedBoosts())
            if (c && c->description->ID() == id) {
                EXPECT_EQ(c->GetCardState(), CardState::CanActivate);
                EXPECT_FALSE(c->btn_price->ActiveInHierarchy());
            }
        WindowController::Instance()->CloseAll();
        Run(1);
    }
}

// A hard-currency pack: the store refuses it once, then grants it; each answer is on the
// toast, and the pack's gems come once.
TEST_F(BuyAndLockFrontEndTest, AStorePurchaseSaysWhetherItFailedOrWasGrantedAndAPackBoughtAfterAFailureIsGivenOnce) {
    ASSERT_TRUE(ReachGame());
    SandboxStore* store = SandboxStore::Active();
    ASSERT_TRUE(store);
    ASSERT_TRUE(HudWindows::ShopAt(ShopTab::Dollars));
    Run(1);
    auto* shop = Window<ShopWindow>();
    ASSERT_FALSE(shop->m_Dollars.empty());
    ShopCardHardCur* pack = shop->m_Dollars.front().Get();
    const long long start = Gems();

    store->SetAnswer(SandboxStore::Answer::Fail);
    Click(pack->button->GetGameObject());
    Run(0.3);
    ASSERT_TRUE(Toast()->IsShowing()) << "a failed purchase shows nothing";
    EXPECT_EQ(Toast()->Text(), TextLocalizer::Localize("Store_PurchaseFailed"));
    ExpectToastOnPicture("store-purchase-failed.png");
    EXPECT_EQ(Gems(), start);
    Run(3);
    EXPECT_FALSE(Toast()->IsShowing()) << "the toast goes by itself";

    store->SetAnswer(SandboxStore::Answer::Grant);
    Click(pack->button->GetGameObject());
    Run(0.3);
    ASSERT_TRUE(Toast()->IsShowing()) << "a granted purchase shows no confirmation";
    EXPECT_EQ(Toast()->Text(), TextLocalizer::Localize("Store_PurchaseDone"));
    ExpectToastOnPicture("store-purchase-granted.png");
    Run(3);
    EXPECT_EQ(Gems(), start + static_cast<long long>(pack->config.hc_amount));
    EXPECT_TRUE(store->PendingPurchases().empty());

    // Cancelled on the store's sheet is the player's own choice: nothing to tell, nothing given.
    store->SetAnswer(SandboxStore::Answer::Cancel);
    Click(pack->button->GetGameObject());
    Run(0.3);
    EXPECT_FALSE(Toast()->IsShowing());
    Run(2);
    EXPECT_EQ(Gems(), start + static_cast<long long>(pack->config.hc_amount));
}

// A fresh game: the cards, the super managers and the expeditions are locked; a tap on each
// says what opens it, and opens nothing.
TEST_F(BuyAndLockFrontEndTest, ATapOnALockedButtonSaysWhatOpensIt) {
    ASSERT_TRUE(ReachGame());
    struct Case {
        const char* button;
        const char* hint;
    };
    const Case cases[] = {{"CardsButton", "Lock_Cards"}, {"SuperManagersButton", "Lock_SuperManagers"}, {"ExpeditionButton", "Lock_Expeditions"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        engine::GameObject* button = Named(c.button);
        ASSERT_TRUE(button);
        engine::GameObject* lock = button->Find("LockBadge");
        ASSERT_TRUE(lock && lock->ActiveInHierarchy()) << "not locked in a fresh game";
        Click(button);
        Run(0.3);
        EXPECT_FALSE(WindowController::Instance()->HasActiveWindow()) << "a locked button opened its window";
        ASSERT_TRUE(Toast()->IsShowing()) << "the tap says nothing";
        EXPECT_EQ(Toast()->Text(), TextLocalizer::Localize(c.hint));
        ExpectToastOnPicture(std::string("locked-") + c.button + ".png");
        Run(3);
    }
}

// A chest opened while the cards' button is still locked: each card it handed out can be
// tapped and is then shown in the cards window.
TEST_F(BuyAndLockFrontEndTest, TheCardsAChestHandsOutWhileTheCardsAreLockedCanBeSeen) {
    ASSERT_TRUE(ReachGame());
    engine::GameObject* cardsButton = Named("CardsButton");
    ASSERT_TRUE(cardsButton && cardsButton->Find("LockBadge") && cardsButton->Find("LockBadge")->ActiveInHierarchy());
    ShopController::Instance()->AddCheast(1, 1);
    ASSERT_TRUE(HudWindows::Show("CheastStorageWindow"));
    Run(1);
    auto* storage = Window<CheastStorageWindow>();
    auto row = std::find_if(storage->m_Rows.begin(), storage->m_Rows.end(), [](const auto& r) { return r.id == 1 && r.root && r.root->ActiveInHierarchy(); });
    ASSERT_NE(row, storage->m_Rows.end());
    Click(row->button->GetGameObject());
    Run(8);
    auto* opened = Window<OpenCheastWindow>();
    ASSERT_TRUE(opened->GetGameObject()->ActiveInHierarchy());
    std::vector<std::size_t> shown;
    for (std::size_t i = 0; i < opened->m_Cards.size(); ++i)
        if (opened->m_Cards[i].root->ActiveInHierarchy()) shown.push_back(i);
    ASSERT_FALSE(shown.empty()) << "the chest shows no card";
    Shot("chest-opened-cards-locked.png", kKeep);
    // The last card shown, as the player sees it: its name on the chest's grid.
    const std::string name = opened->m_Cards[shown.back()].name->GetText();
    Click(opened->m_Cards[shown.back()].root.Get());
    Run(1.5);
    auto* cards = Window<CardsWindow>();
    ASSERT_TRUE(cards->GetGameObject()->ActiveInHierarchy()) << "a card from the chest cannot be seen";
    EXPECT_FALSE(opened->GetGameObject()->ActiveInHierarchy());
    CardsCard* slot = nullptr;
    for (const auto& c : cards->Cards())
        if (c && c->GetGameObject()->ActiveInHierarchy() && c->Desc && TextLocalizer::Localize(c->Desc->Config().Card_name()) == name) slot = c.Get();
    ASSERT_TRUE(slot) << name << " is not among the cards shown";
    EXPECT_TRUE(slot->IsActive) << name << " is shown locked";
    // On the panel, and large on the banner.
    const SDL_Rect card = WindowBox(slot->GetGameObject());
    const SDL_Rect panel = WindowBox(cards->GetGameObject()->Find("Panel"));
    EXPECT_TRUE(SDL_HasIntersection(&card, &panel) && card.y >= panel.y && card.y + card.h <= panel.y + panel.h) << "the card is off the panel";
    EXPECT_EQ(cards->banner->name_lbl->GetText(), name);
    Shot("chest-card-shown.png", kKeep);
}

}  // namespace buy_and_lock_front_end_tests_file
