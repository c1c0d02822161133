// Texts a player must be able to read, drawn in a real window: each shown text is measured
// against what is drawn under it (the same picture shot once without the text), so a dark ink
// on a dark back, a white one on a white plate or a banner whose own art draws bars through the
// words all fail. Pictures are kept when READABILITY_SHOTS names a folder.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>

#include "FrontEndFixture.h"
#include "JackpotScreenSteps.h"
#include "battlepass/Orchestration/AllBattlePassController.h"
#include "core/Hollin/Beans.h"
#include "core/BigIntegerWrapper.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "events/DailyBonus/DailyBonusController.h"
#include "platform/ui/ScrollRect.h"
#include "production/Mine/MineLine.h"
#include "production/Mines/MinesController.h"
#include "screens/Upgrade/UpgradeProductionWindow.h"
#include "screens/DailyBonus/DailyBonusOffer.h"
#include "screens/DailyBonus/DailyBonusWindow.h"
#include "screens/Shop/ShopScrollModule.h"
#include "screens/Shop/ShopWindow.h"
#include "ui/Hud/GUIController.h"
#include "ui/Hud/SideNotifyManager.h"
#include "screens/Achievements/NewAchievementTopPopup.h"
#include "screens/BattlePass/BattlePassViewManager.h"
#include "screens/SuperManagers/SuperManagerScreensController.h"
#include "supermanagers/SuperManagersController.h"
#include "ui/Windows/WindowController.h"

namespace readability_front_end_tests_file {

using game_screen_test::FrontEndTest;

class ReadabilityFrontEndTest : public FrontEndTest {
protected:
    static BattlePassViewManager* Passes() { return dynamic_cast<BattlePassViewManager*>(Hollin::Beans::Find<IBattlePassViewManager>()); }

    void CloseWindows() {
        for (int i = 0; i < 10 && WindowController::Instance()->HasActiveWindow(); ++i) {
            WindowController::Instance()->ActiveWindow()->Close();
            Run(1);
        }
    }

    // The shown, non-empty texts under `root` whose letters do not stand out from what is drawn
    // under them: of the pixels under the text's ink box, more than a tenth are within a 1.7:1
    // contrast of the text's colour (no more than a faint difference). Each is named with its
    // path and the share found.
    // Only texts whose ink lies wholly inside `within` (a scrolled page's viewport) count, when given.
    std::map<std::string, double> UnreadableTexts(engine::GameObject* root, const std::string& shot, std::optional<SDL_Rect> within = std::nullopt) {
        std::vector<ui::Text*> texts;
        root->GetComponentsInChildren(texts, false);
        std::vector<std::pair<ui::Text*, SDL_Rect>> measured;
        for (ui::Text* text : texts) {
            if (text->GetText().empty() || text->color.a < 0.5f || !text->GetGameObject()->ActiveInHierarchy()) continue;
            const SDL_Rect box = InkBox(*text);
            if (box.w <= 2 || box.h <= 2) continue;
            SDL_Rect inside;
            if (within && (!SDL_IntersectRect(&box, &*within, &inside) || inside.w != box.w || inside.h != box.h)) continue;
            measured.emplace_back(text, box);
        }
        std::vector<ui::Color> colours;
        // A text's own marks (the strike of a crossed-out count) are painted in its colour
        // beside it (a plain bar of its own ink): they go with the text, not under it.
        std::vector<std::pair<ui::Image*, float>> marks;
        for (auto& [text, box] : measured) {
            colours.push_back(text->color);
            if (engine::GameObject* parent = text->GetGameObject()->GetParent())
                for (std::size_t i = 0; i < parent->GetChildCount(); ++i)
                    if (auto* mark = parent->GetChild(i)->GetComponent<ui::Image>();
                        mark && mark->sprite == "white" && std::min({text->color.r, text->color.g, text->color.b}) < 0.85f && std::abs(mark->color.r - text->color.r) + std::abs(mark->color.g - text->color.g) + std::abs(mark->color.b - text->color.b) < 0.02f) {
                        marks.emplace_back(mark, mark->color.a);
                        mark->color.a = 0;
                    }
            text->color.a = 0;
        }
        Frame();
        const Picture under = ShotPicture(shot, "READABILITY_SHOTS");
        for (auto& [mark, alpha] : marks) mark->color.a = alpha;
        for (std::size_t i = 0; i < measured.size(); ++i) measured[i].first->color = colours[i];
        Frame();
        Shot("ink-" + shot, "READABILITY_SHOTS");
        std::map<std::string, double> unreadable;
        for (const auto& [text, box] : measured) {
            const SDL_Color ink{static_cast<Uint8>(text->color.r * 255), static_cast<Uint8>(text->color.g * 255), static_cast<Uint8>(text->color.b * 255), 255};
            SDL_Rect inside = box;
            SDL_Rect screen{0, 0, under.w, under.h};
            if (!SDL_IntersectRect(&inside, &screen, &inside)) continue;
            const int all = inside.w * inside.h;
            const int close = under.Count(inside, [&](SDL_Color p) { return Contrast(p, ink) < 1.7; });
            const double share = static_cast<double>(close) / all;
            if (share > 0.1) {
                std::string path = text->GetGameObject()->GetName();
                for (const engine::GameObject* g = text->GetGameObject()->GetParent(); g && g != root; g = g->GetParent()) path = g->GetName() + "/" + path;
                unreadable[path] = share;
            }
        }
        return unreadable;
    }
};

// The start and soon-over windows of every pass: description, time and buttons read on the
// pass's back.
TEST_F(ReadabilityFrontEndTest, ThePassStartWindowsReadOnTheirBacks) {
    m_KeepBattlePasses = true;
    ASSERT_TRUE(ReachGame());
    CloseWindows();
    BattlePassViewManager* view = Passes();
    ASSERT_NE(view, nullptr);
    for (const std::string pass : {"traning_pass", "booster_pass", "weekend_pass"}) {
        SCOPED_TRACE(pass);
        (void)view->AddBattlePassSkin(pass);
        Run(1);
        view->FirstStartBattlePass(pass);
        Run(1);
        BattlePassStartWindow* start = view->m_StartWindow.Get();
        ASSERT_TRUE(start && start->GetGameObject()->ActiveInHierarchy());
        ASSERT_FALSE(start->m_Description->GetText().empty());
        EXPECT_EQ(UnreadableTexts(start->GetGameObject(), pass + "-start.png"), (std::map<std::string, double>{}));
        CloseWindows();
        view->FirstSoonOverBattlePass(pass);
        Run(1);
        BattlePassSoonOverWindow* soon = view->m_SoonOverWindow.Get();
        ASSERT_TRUE(soon && soon->GetGameObject()->ActiveInHierarchy());
        EXPECT_EQ(UnreadableTexts(soon->GetGameObject(), pass + "-soon-over.png"), (std::map<std::string, double>{}));
        CloseWindows();
    }
}

// The banner that tells of a new pass level: its words on the banner's art, no bars through them.
TEST_F(ReadabilityFrontEndTest, TheNewLevelBannerReads) {
    m_KeepBattlePasses = true;
    ASSERT_TRUE(ReachGame());
    CloseWindows();
    BattlePassViewManager* view = Passes();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(jackpot_screen_test::StaffThreeShafts());
    Run(3);
    CloseWindows();
    for (const std::string pass : {"traning_pass", "booster_pass"}) {
        SCOPED_TRACE(pass);
        (void)view->AddBattlePassSkin(pass);
        Run(1);
        // A level's points, as the tasks pay them; a pass not running yet is told of its new
        // level as its manager tells it.
        if (!AllBattlePassController::Instance()->AddPoints(pass, 125)) view->NewLevel(pass);
        Run(1);
        BattlePassDashBoardWindow* banner = view->m_BattlePassDashBoardWindow.Get();
        ASSERT_TRUE(banner && banner->GetGameObject()->ActiveInHierarchy());
        ASSERT_FALSE(banner->m_Text->GetText().empty());
        EXPECT_EQ(UnreadableTexts(banner->GetGameObject(), pass + "-new-level.png"), (std::map<std::string, double>{}));
        // The deed that reached the level may also reach a treasure step: both banners in sight.
        auto popups = engine::Engine::Get().FindObjectsOfType<NewAchievementTopPopup>(true);
        ASSERT_EQ(popups.size(), 1u);
        popups.front()->Announce("Achievement", "A treasure step");
        Run(0.5);
        ASSERT_TRUE(popups.front()->m_Scalable->ActiveInHierarchy());
        EXPECT_FALSE(Overlap(WindowBox(banner->GetGameObject()->Find("Banner")), WindowBox(popups.front()->m_Scalable.Get())));
        Shot(pass + "-with-treasure.png", "READABILITY_SHOTS");
        popups.front()->Close();
        banner->Close();
        Run(1);
        CloseWindows();
    }
}

// A super manager's upgrade window, for one the player has and for one not yet found: the
// active boost's panel, the rank and every other text read on their panels.
TEST_F(ReadabilityFrontEndTest, TheSuperManagerUpgradeWindowReadsOwnedOrNot) {
    ASSERT_TRUE(ReachGame());
    OpenContentGates();
    auto* supers = SuperManagersController::Instance();
    auto screens = engine::Engine::Get().FindObjectsOfType<SuperManagerScreensController>(true);
    ASSERT_TRUE(supers && screens.size() == 1u);
    SuperManagerScreensController& ui = *screens.front();
    auto* provider = Hollin::Beans::Find<Common::ConfigsProviding::IConfigsProvider>();
    ASSERT_NE(provider, nullptr);
    auto managers = provider->TryGetConfig<SuperManagersConfig>();
    auto passive = provider->TryGetConfig<PassiveBoostsConfig>();
    ASSERT_TRUE(managers.Success && passive.Success);
    if (!supers->IsEnableModule()) supers->Init(true, managers.Value, passive.Value);
    Run(0.2);
    ASSERT_TRUE(supers->AddManager(1));
    Run(4);
    CloseWindows();
    if (ui.m_UnlockSuperManagerAnimation->GetGameObject()->ActiveInHierarchy()) {
        Click(ui.m_UnlockSuperManagerAnimation->m_ButtonClose->GetGameObject());
        Run(0.5);
    }
    for (int id : {1, 2}) {
        SCOPED_TRACE(id);
        ui.ShowUpGradeManagerWindow(id);
        Run(0.5);
        UpGradeManagerWindow& upgrade = *ui.m_UpGradeManagerWindow.Get();
        ASSERT_TRUE(upgrade.GetGameObject()->ActiveInHierarchy());
        EXPECT_EQ(UnreadableTexts(upgrade.GetGameObject(), "manager-" + std::to_string(id) + "-active.png"),
                  (std::map<std::string, double>{}));
        upgrade.Close();
        Run(1);
    }
}

// The windows of a new player's first hour on their light plates: the daily bonus opened from
// its side button, and the shop's page, section by section, as its tabs scroll it.
TEST_F(ReadabilityFrontEndTest, TheDailyBonusAndTheShopPageRead) {
    ASSERT_TRUE(ReachGame());
    CloseWindows();
    Soft().AddValue(Utility::Datas::BigIntegerWrapper(100000));
    while (MinesController::Instance()->GetMinesCount() < 2) MinesController::Instance()->ListenSoftBuy();
    Run(1);
    SpecialEventButton* button = GUIController::Instance()->SpecialNotifys()->GetSpecialEventButton(DailyBonusController::m_NotifyType);
    ASSERT_TRUE(button);
    Click(button->button->GetGameObject());
    Run(1);
    auto* offer = engine::Engine::Get().FindObjectOfType<DailyBonusOffer>();
    ASSERT_TRUE(offer && offer->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(UnreadableTexts(offer->GetGameObject(), "daily-offer.png"), (std::map<std::string, double>{}));
    Click(offer->m_ButtonOpen->GetGameObject());
    Run(0.5);
    auto* daily = WindowController::Instance()->GetWindow<DailyBonusWindow>();
    ASSERT_TRUE(daily && daily->IsOpen());
    EXPECT_EQ(UnreadableTexts(daily->GetGameObject(), "daily-window.png"), (std::map<std::string, double>{}));
    CloseWindows();

    engine::GameObject* shopButton = nullptr;
    for (auto* rect : engine::Engine::Get().FindObjectsOfType<ui::RectTransform>())
        if (rect->GetGameObject()->GetName() == "shop_button" && rect->GetGameObject()->ActiveInHierarchy()) shopButton = rect->GetGameObject();
    ASSERT_NE(shopButton, nullptr);
    Click(shopButton);
    Run(1);
    auto windows = engine::Engine::Get().FindObjectsOfType<ShopWindow>(true);
    ASSERT_EQ(windows.size(), 1u);
    ShopWindow* shop = windows.front();
    ASSERT_TRUE(shop->GetGameObject()->ActiveInHierarchy());
    ui::ScrollRect* scroll = shop->scroll_module->m_ScrollRect.Get();
    ASSERT_TRUE(scroll);
    const SDL_Rect page = WindowBox(scroll->GetGameObject());
    for (ShopTab tab : {ShopTab::Offers, ShopTab::Dollars, ShopTab::Boosts, ShopTab::Instances, ShopTab::Researches, ShopTab::Cheasts}) {
        SCOPED_TRACE(static_cast<int>(tab));
        shop->ScrollTo(tab);
        Run(1);
        EXPECT_EQ(UnreadableTexts(shop->GetGameObject(), "shop-" + std::to_string(static_cast<int>(tab)) + ".png", page), (std::map<std::string, double>{}));
    }
}

// A treasure step reached with a shaft's upgrade window open: the announcement reads and leaves
// the window's title and its close button free, its own close button well apart from the
// window's.
TEST_F(ReadabilityFrontEndTest, TheTreasureAnnouncementLeavesTheUpgradeWindowsTitleAndCloseFree) {
    ASSERT_TRUE(ReachGame());
    OpenShafts(1);
    Run(1);
    MineLine* shaft = MinesController::Instance()->GetMine(0);
    ASSERT_TRUE(shaft);
    Click(shaft->upgrade_button->GetGameObject());
    Run(1);
    auto* window = WindowController::Instance()->GetWindow<UpgradeProductionWindow>();
    ASSERT_TRUE(window && window->IsOpen());
    auto popups = engine::Engine::Get().FindObjectsOfType<NewAchievementTopPopup>(true);
    ASSERT_EQ(popups.size(), 1u);
    NewAchievementTopPopup& popup = *popups.front();
    popup.Announce("Achievement", "Treasure found: Master Builder, step 1!");
    Run(0.5);
    ASSERT_TRUE(popup.m_Scalable->ActiveInHierarchy());
    const SDL_Rect toast = WindowBox(popup.m_Background->GetGameObject());
    EXPECT_FALSE(Overlap(toast, InkBox(*window->title))) << window->title->GetText();
    EXPECT_FALSE(Overlap(toast, WindowBox(window->close_btn->GetGameObject())));
    SDL_Rect ownClose = WindowBox(popup.m_CloseButton->GetGameObject());
    ownClose = {ownClose.x - 20, ownClose.y - 20, ownClose.w + 40, ownClose.h + 40};
    EXPECT_FALSE(Overlap(ownClose, WindowBox(window->close_btn->GetGameObject()))) << "the two close buttons are not 20 pixels apart";
    EXPECT_EQ(UnreadableTexts(popup.m_Scalable.Get(), "treasure-over-upgrade.png"), (std::map<std::string, double>{}));
    popup.Close();
    Run(1);
}

}  // namespace readability_front_end_tests_file
