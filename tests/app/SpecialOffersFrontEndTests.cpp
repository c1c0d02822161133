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
#include "screens/Offers/ButtonSlider.h"
#include "screens/Offers/SpecialOfferWindows.h"
#include "shop/SpecialOffers/SuperManagersFragmentsOfferController.h"
#include "ui/Windows/WindowController.h"

namespace special_offers_front_end_tests_file {

using game_screen_test::FrontEndTest;

class SpecialOffersFrontEndTest : public FrontEndTest {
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

TEST_F(SpecialOffersFrontEndTest, TheDragonOffersBannerOpensItsWindowWhichBuysItInTheSandboxStore) {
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

}  // namespace special_offers_front_end_tests_file
