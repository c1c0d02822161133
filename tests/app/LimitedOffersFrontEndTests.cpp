// The dragon offer in a real window (SDL's offscreen driver): once it runs, its banner in the
// HUD carousel opens its window, whose buy button buys it in the sandbox store; the dragon's
// rewards are given once and the banner, the window and the shop card go. Pictures of the
// banner and the window are kept.
#include <gtest/gtest.h>

#include <string>

#include "FrontEndFixture.h"
#include "equipment/FragmentsBriefcaseController.h"
#include "platform/services/Desktop/SandboxStore.h"
#include "platform/ui/RectTransform.h"
#include "production/Mines/MinesController.h"
#include "production/Views/WalkFacing.h"
#include "progression/Cards/CardsController.h"
#include "screens/Offers/RewardOfferWindow.h"
#include "screens/Shop/ShopWindow.h"
#include "shop/LimitedOffers/SkinOfferController.h"
#include "ui/Hud/GUIController.h"
#include "ui/Hud/SideNotifyManager.h"
#include "screens/Offers/ButtonSlider.h"
#include "screens/Offers/LimitedOfferWindows.h"
#include "shop/LimitedOffers/SuperManagersFragmentsOfferController.h"
#include "ui/Windows/WindowController.h"

namespace limited_offers_front_end_tests_file {

using game_screen_test::FrontEndTest;

class LimitedOffersFrontEndTest : public FrontEndTest {
protected:
    void TearDown() override {
        services::SandboxStore::SetDefaultAnswer(services::SandboxStore::Answer::Grant);
        FrontEndTest::TearDown();
    }
    template <typename T>
    static T* Only() {
        auto all = engine::Engine::Get().FindObjectsOfType<T>(true);
        return all.size() == 1 ? all.front() : nullptr;
    }
    static bool Shown(const engine::Component* c) { return c && c->GetGameObject()->ActiveInHierarchy(); }
    static engine::GameObject* Child(const engine::GameObject* root, const std::string& name) {
        for (auto* rect : engine::Engine::Get().FindObjectsOfType<ui::RectTransform>()) {
            engine::GameObject* go = rect->GetGameObject();
            if (go->GetName() != name || !go->ActiveInHierarchy()) continue;
            for (const engine::GameObject* up = go; up; up = up->GetParent())
                if (up == root) return go;
        }
        return nullptr;
    }
};

TEST_F(LimitedOffersFrontEndTest, TheDragonOffersBannerOpensItsWindowWhichBuysItInTheSandboxStore) {
    ASSERT_TRUE(ReachGame());
    auto* offers = Only<SuperManagersFragmentsOfferController>();
    ASSERT_NE(offers, nullptr);
    Run(1);  // the offers' bundle
    // The dragon offer's 72 hours start now, as a second super manager would start them.
    offers->OpenOfferPanelInShop();
    WindowController::Instance()->CloseAll();
    Run(1);
    auto* window = Only<DragonSuperManagerOfferWindow>();
    ASSERT_NE(window, nullptr) << "the bundle briefcase/offers makes the dragon's window";
    EXPECT_FALSE(Shown(window));

    // The carousel moves on by itself; the dragon's banner comes round.
    auto* slider = Only<ButtonSlider>();
    ASSERT_NE(slider, nullptr);
    for (int i = 0; i < 20 && !(slider->Current() && slider->Current()->Key == "DragonOffer"); ++i) Run(1);
    ASSERT_NE(slider->Current(), nullptr);
    ASSERT_EQ(slider->Current()->Key, "DragonOffer");
    EXPECT_EQ(slider->Current()->Sprite, "dragon_offer_banner");
    while (slider->IsSliding()) Frame();
    Shot("dragon-offer-hud-banner.png", "OFFERS_SHOT_DIR");

    Click(slider->GetGameObject());
    Run(1);
    ASSERT_TRUE(Shown(window)) << "a tap on the banner opens the dragon's window";
    EXPECT_FALSE(window->m_PriceText->GetText().empty()) << "the store's price";
    EXPECT_FALSE(window->m_OldText->GetText().empty()) << "the crossed-out price";
    EXPECT_EQ(window->m_TimerText->GetText(), "2d 23h") << "72 hours, less the seconds gone";
    Shot("dragon-offer-window.png", "OFFERS_SHOT_DIR");

    // The shop carries the dragon's card and the day's fragment packs in a section of their own.
    Click(Child(window->GetGameObject(), "CloseButton"));
    Run(1);
    auto* shop = Only<ShopWindow>();
    ASSERT_NE(shop, nullptr);
    shop->ShowAt(ShopTab::Offers);
    Run(1);
    engine::GameObject* section = nullptr;
    for (auto& [tab, rect] : shop->m_Sections)
        if (tab == ShopTabs::Fragments && rect) section = rect->GetGameObject();
    ASSERT_TRUE(section && section->ActiveInHierarchy());
    for (const char* card : {"DragonShopOffer", "SmallFragmentsOffer", "BigFragmentsOffer"}) EXPECT_NE(Child(section, card), nullptr) << card;
    shop->scroll_module->Content()->SetAnchoredPosition({0, -section->GetComponent<ui::RectTransform>()->GetAnchoredPosition().y - 20});
    Run(1);
    Shot("special-offers-shop.png", "OFFERS_SHOT_DIR");
    // The dragon's card opens its window again.
    Click(Child(Child(section, "DragonShopOffer"), "BuyButton"));
    Run(1);
    ASSERT_TRUE(Shown(window));

    auto* tokens = FragmentsBriefcaseController::Instance();
    ASSERT_NE(tokens, nullptr);
    const int zedo = tokens->GetFragmentsCount("Zedo");
    engine::GameObject* buy = Child(window->GetGameObject(), "BuyButton");
    ASSERT_NE(buy, nullptr);
    Click(buy);
    Run(1);
    EXPECT_TRUE(offers->Record().IsDragonBuy());
    EXPECT_EQ(tokens->GetFragmentsCount("Zedo"), zedo + 3) << "the dragon's tokens are given once";
    EXPECT_FALSE(Shown(window));
    Run(6);
    EXPECT_TRUE(!slider->Current() || slider->Current()->Key != "DragonOffer") << "the banner left the carousel";
}

class SkinOfferFrontEndTest : public LimitedOffersFrontEndTest {
protected:
    void SetUp() override {
        m_KeepSkinOffer = true;
        LimitedOffersFrontEndTest::SetUp();
    }
};

// Skipping the tutorial completes the block the skin offer follows: its window pops up with
// twelve hours and its side button; bought, the miners wear the golden skin.
TEST_F(SkinOfferFrontEndTest, TheSkinOfferFollowsTheTutorialAndDressesTheMinersWhenBought) {
    ASSERT_TRUE(ReachGame());
    Run(1);
    auto* skin = Only<SkinOfferController>();
    ASSERT_NE(skin, nullptr);
    ASSERT_TRUE(skin->Record().IsShowed()) << "the tutorial block is behind the player";
    auto* window = Only<SkinOffer>();
    ASSERT_TRUE(Shown(window));
    EXPECT_EQ(window->m_TimerText->GetText(), "11h 59m");
    Shot("skin-offer-window.png", "OFFERS_SHOT_DIR");
    Click(Child(window->GetGameObject(), "CloseButton"));
    Run(1);
    EXPECT_FALSE(Shown(window));
    // Its side button shows it again.
    SpecialNotifyManager* side = GUIController::Instance()->SpecialNotifys();
    ASSERT_NE(side->GetSpecialEventButton("skinoffer_icon"), nullptr);
    Click(side->GetSpecialEventButton("skinoffer_icon")->GetGameObject());
    Run(1);
    ASSERT_TRUE(Shown(window));

    Click(Child(window->GetGameObject(), "BuyButton"));
    Run(2);
    EXPECT_TRUE(skin->Record().IsOfferEnd());
    EXPECT_FALSE(Shown(window));
    EXPECT_EQ(side->GetSpecialEventButton("skinoffer_icon"), nullptr);
    EXPECT_EQ(CardsController::Instance()->GetActiveKey(ProductionGroup::Mine).id, SkinOfferController::kSkinFigure) << "the miners wear the skin";
    EXPECT_TRUE(Shown(Only<RewardOfferWindow>()));
    Shot("skin-offer-reward.png", "OFFERS_SHOT_DIR");
    WindowController::Instance()->CloseAll();
    // A first shaft's miner comes out in the skin.
    engine::Engine::Get().FindObjectOfType<MinesController>()->AddMine();
    Run(6);
    int golden = 0;
    for (auto* facing : engine::Engine::Get().FindObjectsOfType<WalkFacing>())
        if (facing->sprite && facing->sprite->sprite == "miner_card_20") ++golden;
    EXPECT_GE(golden, 1) << "the new shaft's miner wears the golden skin";
    Shot("skin-offer-miners.png", "OFFERS_SHOT_DIR");
}

}  // namespace limited_offers_front_end_tests_file
