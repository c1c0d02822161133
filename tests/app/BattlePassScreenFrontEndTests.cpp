// The battle pass window drawn in a window: opened from its HUD banner with a real click, it
// shows the pass's rows and is kept as a picture when BATTLEPASS_SHOTS names a folder.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <set>

#include "FrontEndFixture.h"
#include "JackpotScreenSteps.h"
#include "battlepass/Orchestration/AllBattlePassController.h"
#include "core/Hollin/Beans.h"
#include "progression/Boosters/BoosterController.h"
#include "screens/BattlePass/BattlePassBoosterIcon.h"
#include "screens/BattlePass/BattlePassViewManager.h"
#include "screens/BattlePass/BuyLevelComponent.h"
#include "screens/BattlePass/InfoRewardCloud.h"
#include "screens/BattlePass/LotLevelView.h"
#include "screens/BattlePass/ProgressLine.h"
#include "screens/BattlePass/ProgressPoint.h"
#include "screens/Equipment/EquipmentOfferController.h"
#include "screens/Shop/ShopBattlePassGroup.h"
#include "shop/ShopController.h"
#include "screens/Offers/ButtonSlider.h"
#include "screens/Offers/OverviewInappWindow.h"
#include "ui/Windows/WindowController.h"

namespace battle_pass_screen_front_end_tests_file {

using game_screen_test::FrontEndTest;

class BattlePassFrontEndTest : public FrontEndTest {
protected:
    void SetUp() override {
        m_KeepBattlePasses = true;
        FrontEndTest::SetUp();
    }
    static BattlePassViewManager* View() { return dynamic_cast<BattlePassViewManager*>(Hollin::Beans::Find<IBattlePassViewManager>()); }
    static ButtonSlider* Slider() { return dynamic_cast<ButtonSlider*>(Hollin::Beans::Find<IButtonSlider>()); }
    void CloseWindows() {
        for (int i = 0; i < 10 && WindowController::Instance()->HasActiveWindow(); ++i) {
            WindowController::Instance()->ActiveWindow()->Close();
            Run(1);
        }
    }
    // The distinct colours (to 4 bits a channel) in the picture's middle.
    int Colours(const std::string& name) {
        SDL_Surface* loaded = IMG_Load((m_DataDir / name).string().c_str());
        if (!loaded) return 0;
        SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        std::set<int> colours;
        const auto* pixels = static_cast<const Uint8*>(picture->pixels);
        for (int y = picture->h / 4; y < picture->h * 3 / 4; y += 2)
            for (int x = 0; x < picture->w; x += 2) {
                const Uint8* p = pixels + y * picture->pitch + x * 4;
                colours.insert((p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4));
            }
        SDL_FreeSurface(picture);
        return static_cast<int>(colours.size());
    }
    // On the last line of `text` (which ends in a highlighted phrase and a full stop), the empty
    // pixel columns between the phrase's last letter and the full stop.
    int GapBeforeFullStop(const std::string& name, const ui::Text& text) {
        const Picture picture = ShotPicture(name, "BATTLEPASS_SHOTS");
        const SDL_Rect box = InkBox(text);
        const ui::TextLayout layout = text.LayoutInRect();
        if (layout.lines.empty() || layout.height <= 0) return -1;
        const int lineHeight = static_cast<int>(std::ceil(layout.lines.back().height * box.h / layout.height));
        const SDL_Color highlight{static_cast<Uint8>(View()->m_InfoWindow->m_ColorSelectedText.r * 255), static_cast<Uint8>(View()->m_InfoWindow->m_ColorSelectedText.g * 255),
                                  static_cast<Uint8>(View()->m_InfoWindow->m_ColorSelectedText.b * 255), 255};
        const SDL_Color plain{static_cast<Uint8>(text.color.r * 255), static_cast<Uint8>(text.color.g * 255), static_cast<Uint8>(text.color.b * 255), 255};
        auto near = [](SDL_Color a, SDL_Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 150; };
        auto column = [&](int x, SDL_Color colour) {
            return picture.Count({x, box.y + box.h - lineHeight, 1, lineHeight}, [&](SDL_Color p) { return near(p, colour); }) > 0;
        };
        int last = -1;
        for (int x = box.x; x < box.x + box.w + 4; ++x)
            if (column(x, highlight)) last = x;
        if (last < 0) return -1;
        for (int x = last + 1; x < box.x + box.w + 4; ++x)
            if (column(x, plain)) return x - last - 1;
        return -1;
    }
};

TEST_F(BattlePassFrontEndTest, TheBannerOpensThePassWindowWithItsRows) {
    ASSERT_TRUE(ReachGame());
    ASSERT_TRUE(jackpot_screen_test::StaffThreeShafts());
    Run(3);
    ASSERT_TRUE(AllBattlePassController::Instance()->AddPoints("traning_pass", 125));
    Run(1);
    CloseWindows();
    ButtonSlider* slider = Slider();
    ASSERT_TRUE(slider);
    for (std::size_t i = 0; i <= slider->Count() && (!slider->Current() || slider->Current()->Key != "traning_pass"); ++i) {
        slider->OnClickRightButton();
        Run(1.5);
    }
    ASSERT_TRUE(slider->Current() && slider->Current()->Key == "traning_pass");
    Shot("battle-pass-banner.png", "BATTLEPASS_SHOTS");
    Click(slider->GetGameObject());
    Run(1);
    BattlePassWindow* window = View()->m_BattlePassWindow.Get();
    ASSERT_TRUE(window->IsOpen());
    // The first opening explains the pass.
    ASSERT_TRUE(View()->m_InfoWindow->IsOpen());
    Shot("battle-pass-info.png", "BATTLEPASS_SHOTS");
    // A highlighted phrase and the full stop after it sit as close as two letters of one word.
    EXPECT_LE(GapBeforeFullStop("battle-pass-info.png", *View()->m_InfoWindow->m_Descriptions[0]), 3);
    Click(View()->m_InfoWindow->m_CloseButton->GetGameObject());
    Run(1);
    EXPECT_TRUE(window->GetGameObject()->ActiveSelf());
    Shot("battle-pass-window.png", "BATTLEPASS_SHOTS");
    EXPECT_GT(Colours("battle-pass-window.png"), 40);
    // The buy-level button leaves every level's point, and the number on it, in sight.
    BuyLevelComponent* buy = window->m_BuyLevelComponent.Get();
    ASSERT_TRUE(buy && buy->m_BuyButton && buy->m_BuyButton->GetGameObject()->ActiveInHierarchy());
    ASSERT_TRUE(window->m_ProgressLine->LastPoint());
    EXPECT_EQ(buy->GetGameObject()->GetParent(), window->m_ProgressLine->LastPoint()->GetGameObject());
    for (ProgressPoint* point : window->m_ProgressLine->Points())
        EXPECT_FALSE(Overlap(WindowBox(buy->m_BuyButton->GetGameObject()), WindowBox(point->GetGameObject()))) << point->m_IndexText->GetText();
    Click(window->LevelLots().at(2)->CollectButton()->GetGameObject());
    Run(1);
    EXPECT_TRUE(window->LevelLots().at(2)->Status().IsCollected());
    Shot("battle-pass-get-reward.png", "BATTLEPASS_SHOTS");
    // The premium button opens the offer's overview window, skinned by the pass.
    WindowController::Instance()->ActiveWindow()->Close();
    Run(1);
    Click(window->m_OfferButton->m_OfferButtons.front()->GetGameObject());
    Run(1);
    auto* overview = WindowController::Instance()->GetWindow<OverviewInappWindow>();
    ASSERT_TRUE(overview && overview->IsOpen());
    Shot("battle-pass-offer.png", "BATTLEPASS_SHOTS");
    EXPECT_GT(Colours("battle-pass-offer.png"), 40);
}

TEST_F(BattlePassFrontEndTest, TheShopsPassSectionShowsThePassAndCraftsmanOffers) {
    ASSERT_TRUE(ReachGame());
    ASSERT_TRUE(jackpot_screen_test::StaffThreeShafts());
    Run(3);
    CloseWindows();
    // The craftsman offers wait for the continent mines; the developer mode shows them all.
    auto* equipment = engine::Engine::Get().FindObjectOfType<EquipmentOfferController>();
    ASSERT_TRUE(equipment && equipment->IsInitialized());
    equipment->ShowFakeOffers();
    auto* group = dynamic_cast<ShopBattlePassGroup*>(Hollin::Beans::Find<IShopBattlePassGroup>());
    ASSERT_TRUE(group);
    EXPECT_GE(group->CardCount(), 6u);
    ShopController::Instance()->ShowWindowAt(ShopTabs::BattlePassOffer);
    Run(1);
    ASSERT_TRUE(group->m_Section->GetGameObject()->ActiveInHierarchy());
    Shot("shop-battle-pass.png", "BATTLEPASS_SHOTS");
    EXPECT_GT(Colours("shop-battle-pass.png"), 40);
    // Further down, the craftsman offers.
    Click(group->m_TabButton->GetGameObject());
    Run(1);
    Shot("shop-battle-pass-tab.png", "BATTLEPASS_SHOTS");
}

// The info button of every lot in sight, on both tracks, opens the cloud over it with a line
// for its rewards in dark letters: the coins of the first free level too, which bring no text
// of their own.
TEST_F(BattlePassFrontEndTest, EveryLotsInfoCloudSaysWhatItsRewardsAre) {
    ASSERT_TRUE(ReachGame());
    ASSERT_TRUE(jackpot_screen_test::StaffThreeShafts());
    Run(3);
    ASSERT_TRUE(AllBattlePassController::Instance()->AddPoints("traning_pass", 40));
    Run(1);
    CloseWindows();
    ButtonSlider* slider = Slider();
    ASSERT_TRUE(slider);
    for (std::size_t i = 0; i <= slider->Count() && (!slider->Current() || slider->Current()->Key != "traning_pass"); ++i) {
        slider->OnClickRightButton();
        Run(1.5);
    }
    ASSERT_TRUE(slider->Current() && slider->Current()->Key == "traning_pass");
    Click(slider->GetGameObject());
    Run(1);
    BattlePassWindow* window = View()->m_BattlePassWindow.Get();
    ASSERT_TRUE(window->IsOpen());
    if (View()->m_InfoWindow->IsOpen()) {
        Click(View()->m_InfoWindow->m_CloseButton->GetGameObject());
        Run(1);
    }
    InfoRewardCloud& cloud = *window->m_InfoRewardCloud.Get();
    const SDL_Rect scroll = WindowBox(window->Content()->GetGameObject()->GetParent());
    int tried = 0;
    for (const auto& track : {window->LevelLots(), window->PremiumLotsPool()})
        for (LotLevelView* lot : track) {
            if (!lot->m_RewardInfoButtom || !lot->m_RewardInfoButtom->GetGameObject()->ActiveInHierarchy()) continue;
            const SDL_Point at = WindowPoint(lot->m_RewardInfoButtom->GetGameObject());
            if (at.y < scroll.y + 30 || at.y > scroll.y + scroll.h - 30) continue;
            SCOPED_TRACE(lot->GetGameObject()->GetName() + " " + std::to_string(lot->Index()));
            Click(lot->m_RewardInfoButtom->GetGameObject());
            Run(0.6);
            ASSERT_TRUE(cloud.IsShowing());
            const ui::Text& text = *cloud.m_TextDescription.Get();
            EXPECT_FALSE(text.GetText().empty());
            EXPECT_EQ(text.GetText().find('#'), std::string::npos) << text.GetText();
            const Picture picture = ShotPicture("battle-pass-cloud-" + std::to_string(tried) + ".png", "BATTLEPASS_SHOTS");
            EXPECT_GT(picture.Count(InkBox(text), [](SDL_Color p) { return p.r + p.g + p.b < 250; }), 40) << "the cloud's dark letters";
            ++tried;
            Run(2.5);
        }
    EXPECT_GE(tried, 4);
}

// The booster pass's HUD icon is lit while a timed booster runs and goes dark when it ends;
// instant cash runs nothing and lights nothing.
TEST_F(BattlePassFrontEndTest, TheBoosterPassIconIsLitWhileATimedBoosterRuns) {
    ASSERT_TRUE(ReachGame());
    ASSERT_TRUE(jackpot_screen_test::StaffThreeShafts());
    Run(3);
    CloseWindows();
    auto* icon = engine::Engine::Get().FindObjectOfType<BattlePassBoosterIcon>();
    ASSERT_TRUE(icon && icon->GetGameObject()->ActiveInHierarchy()) << "the booster pass runs with three shafts";
    BoosterController& boosters = *BoosterController::Instance();
    boosters.AddBoost(1, 1, true);   // x2 for 30 minutes
    boosters.AddBoost(11, 1, true);  // instant cash
    // The pixels of a ring of 9 pixels around the icon (the banner below it is not reached)
    // that are no longer as in the picture without a booster: the rays' warm light.
    const SDL_Rect inner = WindowBox(icon->m_Button->targetGraphic->GetGameObject());
    const SDL_Rect outer{inner.x - 9, inner.y - 9, inner.w + 18, inner.h + 18};
    const int ringArea = outer.w * outer.h - inner.w * inner.h;
    const Picture dark = ShotPicture("booster-icon-dark.png", "BATTLEPASS_SHOTS");
    // The icon is drawn on the HUD: its dark red disc fills its box.
    EXPECT_GT(dark.Count(inner, [](SDL_Color p) { return p.r > 90 && p.r < 160 && p.g < 70 && p.b < 50; }), inner.w * inner.h / 4);
    auto changedInRing = [&](const std::string& name) {
        const Picture picture = ShotPicture(name, "BATTLEPASS_SHOTS");
        int changed = 0;
        for (int y = outer.y; y < outer.y + outer.h; ++y)
            for (int x = outer.x; x < outer.x + outer.w; ++x) {
                if (x >= inner.x && x < inner.x + inner.w && y >= inner.y && y < inner.y + inner.h) continue;
                const SDL_Color now = picture.At(x, y), before = dark.At(x, y);
                const bool warmer = now.r >= before.r && now.b + 40 < before.b;
                changed += warmer ? 1 : 0;
            }
        return changed;
    };
    struct Step {
        const char* name;
        std::function<void()> act;
        bool lit;
    };
    const Step steps[] = {
        {"instant cash", [&] { ASSERT_TRUE(boosters.ActivateBooster(11)); }, false},
        {"x2 running", [&] { ASSERT_TRUE(boosters.ActivateBooster(1)); }, true},
        {"x2 ended", [&] { Seconds(30 * 60, 0.5); }, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        Run(1);
        CloseWindows();
        EXPECT_EQ(icon->m_Animator->GetBool("boosterActive"), step.lit);
        const int changed = changedInRing(std::string("booster-icon-") + step.name + ".png");
        if (step.lit) EXPECT_GT(changed, ringArea / 4);
        else EXPECT_LT(changed, ringArea / 50);
    }
    EXPECT_FALSE(m_Log.Contains("'boosterActive' does not exist"));
}

}  // namespace battle_pass_screen_front_end_tests_file
