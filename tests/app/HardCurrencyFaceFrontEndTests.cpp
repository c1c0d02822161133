// The hard currency has one face and one name wherever a player meets it: the green banknote
// its rewards show (daily bonus, passes, wheel, continent mines) is also the HUD's, the shop's
// and every hard price's picture, and the shop's tab of hard-currency packs bears the name its
// rewards bear, while the tab of instant coins does not. Pictures are kept when
// HARD_CURRENCY_SHOTS names a folder.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "FrontEndFixture.h"
#include "data/Localization/Localization.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "screens/Shop/ShopCardHardCur.h"
#include "screens/Shop/ShopWindow.h"
#include "ui/Hud/HardCurrencyIndicator.h"
#include "world/Rewards/Views/HardCurrencyIconLoaderFromResources.h"

namespace hard_currency_face_front_end_tests_file {

using game_screen_test::FrontEndTest;

// The banknote's body colour.
constexpr SDL_Color kNote{92, 194, 106, 255};

bool NearNote(SDL_Color p) { return std::abs(p.r - kNote.r) <= 28 && std::abs(p.g - kNote.g) <= 28 && std::abs(p.b - kNote.b) <= 28; }

// Of the sprite's opaque pixels, the share painted in the banknote's body colour; -1 when the
// sprite has no picture.
double NoteShare(const std::string& sprite) {
    const auto file = engine::Resources::Resolve("Sprites/" + sprite + ".png");
    if (!file) return -1;
    SDL_Surface* loaded = IMG_Load(file->string().c_str());
    if (!loaded) return -1;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    int opaque = 0, note = 0;
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x) {
            const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
            if (p[3] < 128) continue;
            ++opaque;
            note += NearNote({p[0], p[1], p[2], 255}) ? 1 : 0;
        }
    SDL_FreeSurface(rgba);
    return opaque ? static_cast<double>(note) / opaque : 0;
}

class HardCurrencyFaceFrontEndTest : public FrontEndTest {
protected:
    static engine::GameObject* Named(const std::string& name) {
        for (auto* rect : engine::Engine::Get().FindObjectsOfType<ui::RectTransform>())
            if (rect->GetGameObject()->GetName() == name && rect->GetGameObject()->ActiveInHierarchy()) return rect->GetGameObject();
        return nullptr;
    }
    static ShopWindow* Shop() {
        auto windows = engine::Engine::Get().FindObjectsOfType<ShopWindow>(true);
        return windows.size() == 1 ? windows.front() : nullptr;
    }
    static HardCurrencyIndicator* HudHard() {
        for (auto* indicator : engine::Engine::Get().FindObjectsOfType<HardCurrencyIndicator>())
            if (indicator->GetGameObject()->ActiveInHierarchy()) return indicator;
        return nullptr;
    }
};

// The HUD's counter, its add button tapped, opens the shop at the packs; the counter, the packs, the tab and
// every hard price of the shop show the banknote of the hard rewards.
TEST_F(HardCurrencyFaceFrontEndTest, TheHudTheShopAndTheRewardsShowOneBanknote) {
    ASSERT_TRUE(ReachGame());
    const std::string rewardIcon = HardCurrencyIconLoaderFromResources().LoadIcon();
    ASSERT_GT(NoteShare(rewardIcon), 0.3) << "the rewards' icon is the banknote";

    HardCurrencyIndicator* hud = HudHard();
    ASSERT_NE(hud, nullptr);
    Run(0.5);
    EXPECT_GT(PixelsNear("hud.png", "HARD_CURRENCY_SHOTS", hud->icon->GetGameObject(), kNote, 24, 28), 60) << "the HUD draws the banknote";

    Click(hud->button_add->GetGameObject());
    Run(1.5);
    ASSERT_TRUE(Shop() && Shop()->GetGameObject()->ActiveInHierarchy());
    std::map<std::string, std::string> pictures{{"HUD counter", hud->icon->sprite}};
    auto cards = engine::Engine::Get().FindObjectsOfType<ShopCardHardCur>();
    ASSERT_FALSE(cards.empty());
    for (ShopCardHardCur* card : cards)
        if (engine::GameObject* icon = card->GetGameObject()->Find("Icon")) pictures[card->GetGameObject()->GetName()] = icon->GetComponent<ui::Image>()->sprite;
    engine::GameObject* tab = Named("Tab_Shop_Tab_Dollars");
    ASSERT_NE(tab, nullptr);
    pictures["packs tab"] = tab->Find("Icon")->GetComponent<ui::Image>()->sprite;
    // Every hard price in the shop stands beside a picture named for it.
    std::vector<ui::Image*> images;
    Shop()->GetGameObject()->GetComponentsInChildren(images, true);
    for (ui::Image* image : images)
        if (image->GetGameObject()->GetName() == "Gem") pictures["price on " + image->GetGameObject()->GetParent()->GetParent()->GetName()] = image->sprite;
    for (const auto& [where, sprite] : pictures) EXPECT_GT(NoteShare(sprite), 0.2) << where << " shows " << sprite << ", not the banknote";

    // The first pack's picture on the screen, among the notes.
    engine::GameObject* first = cards.front()->GetGameObject()->Find("Icon");
    Shop()->ScrollTo(ShopTab::Dollars);
    Run(1);
    EXPECT_GT(PixelsNear("shop-packs.png", "HARD_CURRENCY_SHOTS", first, kNote, 40, 28), 150);
}

// One name: the packs' tab and section say what the hard rewards say, the tab of instant
// coins says something else, and no text about hard currency calls it a gem.
TEST_F(HardCurrencyFaceFrontEndTest, TheShopNamesTheHardCurrencyAsItsRewardsDo) {
    ASSERT_TRUE(ReachGame());
    const std::string name = Utility::Localization::Localize("Stats_Cash");
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    HardCurrencyIndicator* hud = HudHard();
    ASSERT_NE(hud, nullptr);
    Click(hud->button_add->GetGameObject());
    Run(1.5);
    ASSERT_TRUE(Shop() && Shop()->GetGameObject()->ActiveInHierarchy());
    auto caption = [](const std::string& tab) {
        engine::GameObject* object = Named(tab);
        return object ? object->Find("Text")->GetComponent<ui::Text>()->GetText() : std::string("<no tab>");
    };
    EXPECT_EQ(caption("Tab_Shop_Tab_Dollars"), name);
    EXPECT_NE(caption("Tab_Shop_Tab_Instances"), name) << "the instant coins' tab sells coins";
    for (const char* key : {"Shop_Section_Dollars", "Shop_TopUp_Title", "Offer_Delivery_Main", "Shop_Pack_Delivery_Desc", "Shop_Pack_NoAds_Desc",
                            "EventMine_Reward1", "treasure_gems_description"}) {
        std::string text = Utility::Localization::Localize(key);
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        EXPECT_NE(text.find(lower), std::string::npos) << key << ": " << text;
        EXPECT_EQ(text.find("gem"), std::string::npos) << key << ": " << text;
    }
    for (const char* key : {"Shop_Tab_Instances", "Shop_Section_Instances", "Booster_Instant"})
        EXPECT_EQ(Utility::Localization::Localize(key).find(name), std::string::npos) << key << " names coins, not " << name;
}

}  // namespace hard_currency_face_front_end_tests_file
