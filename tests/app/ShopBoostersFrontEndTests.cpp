// The shop's sealed boosters, the booster pop-up, the odds and chest info windows and the
// boosters window with its three card looks and the offer banner, in a real window (SDL's
// offscreen driver), checked on the picture. SHOP_BOOSTER_SHOTS keeps the shots.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "FrontEndFixture.h"
#include "platform/engine/Resources.h"
#include "platform/ui/RectTransform.h"
#include "progression/Boosters/BoosterController.h"
#include "screens/Ads/NoAdsSmartOfferWindow.h"
#include "screens/Boosters/BoostersWindow.h"
#include "screens/Offers/OfferBannerExtension.h"
#include "screens/Shop/CheastInfoWindow.h"
#include "screens/Shop/GetShopBoostPopap.h"
#include "screens/Shop/ShopWindow.h"
#include "screens/Shop/SuperBoosterCard.h"
#include "screens/Shop/SuperBoosterInfoWindow.h"
#include "ui/Hud/HudWindows.h"
#include "ui/Windows/WindowController.h"
#include "world/Currency/HardCurrencyController.h"

namespace shop_boosters_front_end_tests_file {

using game_screen_test::FrontEndTest;
using Utility::Datas::BigIntegerWrapper;

// Fixture of the booster tests. Each test reaches the game, brings up one window by a click or
// through its controller, gives it time with Run, and then checks both the objects' state and the
// colours on a screenshot. A colour check therefore means something only after the Run that
// follows the last change.
class ShopBoostersFrontEndTest : public FrontEndTest {
protected:
    // Returns the first active object with exactly this name, or null when there is none or it is
    // hidden, so callers assert before using it.
    static engine::GameObject* Named(const std::string& name) {
        for (auto* rect : engine::Engine::Get().FindObjectsOfType<ui::RectTransform>())
            if (rect->GetGameObject()->GetName() == name && rect->GetGameObject()->ActiveInHierarchy()) return rect->GetGameObject();
        return nullptr;
    }
    template <typename T>
    static T* Window() {
        return WindowController::Instance()->GetWindow<T>();
    }
    int Pixels(const std::string& shot, const engine::GameObject* object, SDL_Color color, int half, int tolerance = 16) {
        return PixelsNear(shot, "SHOP_BOOSTER_SHOTS", object, color, half, tolerance);
    }
    // Turns 0 to 1 channels into bytes; adding 0.5 makes the cast round to the nearest, so 0.5
    // gives 128 and 1.0 stays at 255. Channels must lie within 0 to 1, and the source's alpha is
    // dropped for full opacity.
    static SDL_Color Rgb(ui::Color c) {
        return {static_cast<Uint8>(c.r * 255 + 0.5f), static_cast<Uint8>(c.g * 255 + 0.5f), static_cast<Uint8>(c.b * 255 + 0.5f), 255};
    }
};

TEST_F(ShopBoostersFrontEndTest, TheSealedBoostersTheirOddsAndThePopUpAfterABuyReadOnTheScreen) {
    ASSERT_TRUE(ReachGame());
    // The instant-cash cards are offered only for a mine that earns, hence the staff. A fatal
    // assertion inside a helper ends just the helper, so the wrapper is what stops this test too.
    ASSERT_NO_FATAL_FAILURE(game_screen_test::StaffCurrentMine());
    HardCurrencyController::Instance()->AddValue(BigIntegerWrapper(2000));
    ASSERT_TRUE(HudWindows::ShopAt(ShopTab::Boosts));
    Run(1);
    auto* shop = Window<ShopWindow>();
    ASSERT_FALSE(shop->super_boosters.empty());
    SuperBoosterCard* card = shop->super_boosters.front().Get();
    // The page brought down to the sealed boosters.
    auto* section = card->GetGameObject()->GetParent()->GetComponent<ui::RectTransform>();
    auto* content = shop->scroll_module->Content();
    // Scrolling by hand: the content moves up by as much as the section lies down, so a section at
    // y -900 puts the content at y 900. The x is kept as it was.
    content->SetAnchoredPosition({content->GetAnchoredPosition().x, -section->GetAnchoredPosition().y});
    Run(0.5);
    engine::GameObject* icon = card->icon->GetGameObject();
    // The box's gold on its picture.
    EXPECT_GT(Pixels("shop-super-boosters.png", icon, {246, 196, 52, 255}, 60, 50), 100);
    // The instant-cash cards' small coin is the island's, drawn, not a bare placeholder box.
    ASSERT_FALSE(shop->instant_cards.empty());
    for (const auto& instant : shop->instant_cards) {
        engine::GameObject* coin = instant->GetGameObject()->Find("CashIcon");
        ASSERT_TRUE(coin);
        const std::string sprite = coin->GetComponent<ui::Image>()->sprite;
        // Checked apart from the pixels so that a missing picture is reported by its name; the
        // pixel count after it shows that the coin is really drawn.
        EXPECT_TRUE(engine::Resources::Resolve("Sprites/" + sprite + ".png").has_value()) << "no picture " << sprite;
        EXPECT_GT(Pixels("shop-instant-cash.png", coin, {246, 196, 52, 255}, 10, 40), 20) << sprite;
    }

    Click(card->info_button->GetGameObject());
    Run(1);
    auto* odds = Window<SuperBoosterInfoWindow>();
    ASSERT_TRUE(odds->GetGameObject()->ActiveInHierarchy());
    Shot("shop-super-booster-odds.png", "SHOP_BOOSTER_SHOTS");
    // The odds are closed again so that the buying click below is made with the shop in front.
    Click(odds->m_CloseButton->GetGameObject());
    Run(1);

    Click(card->button->GetGameObject());
    Run(1);
    auto* popap = Window<GetShopBoostPopap>();
    ASSERT_TRUE(popap->GetGameObject()->ActiveInHierarchy());
    // The glow behind the booster's picture.
    EXPECT_GT(Pixels("shop-boost-popap.png", popap->m_IconBooster->GetGameObject(), {255, 240, 170, 255}, 90, 40), 100);
    Click(popap->m_LaterButton->GetGameObject());
    Run(1);
}

TEST_F(ShopBoostersFrontEndTest, TheChestInfoWindowShowsThePromisedCards) {
    ASSERT_TRUE(ReachGame());
    ASSERT_TRUE(HudWindows::ShopAt(ShopTab::Cheasts));
    Run(1);
    engine::GameObject* card = Named("CheastCard_3");
    ASSERT_NE(card, nullptr);
    engine::GameObject* info = nullptr;
    // Searched among this card's own children, because a search by name over the whole scene could
    // return the button of another card.
    for (std::size_t i = 0; i < card->GetChildCount(); ++i)
        if (card->GetChild(i)->GetName() == "InfoButton") info = card->GetChild(i);
    ASSERT_NE(info, nullptr);
    Click(info);
    Run(1);
    auto* window = Window<CheastInfoWindow>();
    ASSERT_TRUE(window->GetGameObject()->ActiveInHierarchy());
    // The rare row's blue card back.
    EXPECT_GT(Pixels("shop-chest-info.png", window->promise_blocks[1]->card_image->GetGameObject(), {70, 140, 220, 255}, 30), 100);
}

TEST_F(ShopBoostersFrontEndTest, TheBoostersWindowShowsItsCardsInTheirLooksAndTheOfferBanner) {
    ASSERT_TRUE(ReachGame());
    BoosterController& boosters = *BoosterController::Instance();
    // Sets up the looks the window must show: booster 1 is held but left unused, booster 2 is held
    // and then started, and the boosters not held remain to be bought.
    boosters.AddBoost(1, 2, true);
    boosters.AddBoost(2, 1, true);
    boosters.ActivateBooster(2);
    Run(1);
    boosters.ShowWindow();
    Run(1);
    auto* window = Window<BoostersWindow>();
    ASSERT_TRUE(window->GetGameObject()->ActiveInHierarchy());
    BoosterCard *owned = nullptr, *buyable = nullptr;
    // Keeps the first card of each look. Both must be found before they are used, which the
    // assertion after the loop makes sure of.
    for (const auto& c : window->NotActivatedBoosts()) {
        if (c->GetCardState() == CardState::CanActivate && !owned) owned = c.Get();
        if (c->GetCardState() == CardState::Buy && !buyable) buyable = c.Get();
    }
    ASSERT_TRUE(owned && buyable);
    ASSERT_FALSE(window->ActivatedBoosts().empty());
    BoosterCard* running = window->ActivatedBoosts().front().Get();
    // The expected colours come from each card's own config, so a change of palette there does not
    // break these checks, while a card painted in another state's colour does.
    EXPECT_GT(Pixels("boosters-window-looks.png", owned->back_head->GetGameObject(), Rgb(owned->config->CanActivateColors().title), 40), 200);
    EXPECT_GT(Pixels("boosters-window-looks.png", buyable->back_head->GetGameObject(), Rgb(buyable->config->BuyColors().title), 40), 200);
    EXPECT_GT(Pixels("boosters-window-looks.png", running->back_head->GetGameObject(), Rgb(running->config->ActiveColors().title), 40), 200);
    // Further down the list, the offer's strip.
    auto* content = window->m_Content.Get();
    // The offset is taken from the content's own height, so it grows with the list instead of
    // being a fixed number.
    content->SetAnchoredPosition({content->GetAnchoredPosition().x, content->GetSizeDelta().y});
    Run(0.5);
    ASSERT_TRUE(window->m_OfferBanner->GetGameObject()->ActiveInHierarchy());
    Shot("boosters-window-banner.png", "SHOP_BOOSTER_SHOTS");
}

TEST_F(ShopBoostersFrontEndTest, TheNoAdsPopUpReadsWithItsPriceAndHighlightedText) {
    ASSERT_TRUE(ReachGame());
    auto* window = Window<NoAdsSmartOfferWindow>();
    ASSERT_TRUE(window);
    window->ShowOffer();
    Run(1);
    ASSERT_TRUE(window->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(window->m_PriceText->GetText().empty());
    // The highlighted words in the highlight colour.
    EXPECT_GT(Pixels("no-ads-smart-offer.png", window->m_DescriptionText->GetGameObject(), Rgb(window->m_HighlightColor), 200, 40), 40);
    // That colour stands out from the panel behind the text (the panel is its box's commonest colour).
    const Picture picture = ShotPicture("no-ads-smart-offer.png", "SHOP_BOOSTER_SHOTS");
    const SDL_Rect box = WindowBox(window->m_DescriptionText->GetGameObject());
    std::map<Uint32, int> colours;
    // Count serves only as a walk over the box: the lambda tallies each colour and returns false,
    // since a tally just raised is never below 0. The key packs the channels as 0xRRGGBB, so {246,
    // 196, 52} becomes 0xF6C434.
    picture.Count(box, [&](SDL_Color c) { return ++colours[(Uint32{c.r} << 16) | (Uint32{c.g} << 8) | c.b] < 0; });
    ASSERT_FALSE(colours.empty());
    // On a tie the lowest key wins, because the map is ordered and max_element returns the first
    // of equals.
    const auto commonest = std::max_element(colours.begin(), colours.end(), [](const auto& a, const auto& b) { return a.second < b.second; })->first;
    // Unpacks the key; each cast keeps the low eight bits, so 0xF6C434 >> 8 is 0xF6C4 and leaves
    // 0xC4.
    const SDL_Color panel{static_cast<Uint8>(commonest >> 16), static_cast<Uint8>(commonest >> 8), static_cast<Uint8>(commonest), 255};
    EXPECT_GT(Luminance(panel), 0.6) << "a light panel";
    EXPECT_GE(Contrast(Rgb(window->m_HighlightColor), panel), 3.0);
    // The plate's dark rim is as thick along the bottom as down the sides: a straight, even edge.
    const SDL_Rect plate = WindowBox(window->m_DescriptionText->GetGameObject()->GetParent());
    // Uses the same 0.6 limit that the panel has just passed, so the rim ends where the light
    // panel begins.
    auto light = [&](int x, int y) { return Luminance(picture.At(x, y)) > 0.6; };
    // Counts the dark pixels from the plate's bottom row upwards. With a plate at y 100 and 400
    // high the walk starts at 499; a first light pixel at 493 gives a rim of 6. A column without
    // light stops at the plate's top.
    auto rimFromBelow = [&](int x) {
        int y = plate.y + plate.h - 1;
        while (y > plate.y && !light(x, y)) --y;
        return plate.y + plate.h - 1 - y;
    };
    int side = 0;
    while (side < plate.w / 2 && !light(plate.x + side, plate.y + plate.h / 2)) ++side;
    // Without this, a plate with no rim at all would pass, as 0 below would match 0 at the side.
    ASSERT_GT(side, 0);
    // Measured at a quarter, half and three quarters of the width, away from the corners, with two
    // pixels of leeway.
    for (int quarter = 1; quarter <= 3; ++quarter) EXPECT_NEAR(rimFromBelow(plate.x + plate.w * quarter / 4), side, 2) << quarter;
    Click(window->m_CloseButton->GetGameObject());
    Run(1);
    EXPECT_FALSE(window->IsOpen());
}

}  // namespace shop_boosters_front_end_tests_file
