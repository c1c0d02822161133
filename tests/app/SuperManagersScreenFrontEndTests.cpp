// The super managers' screens in a real window (SDL's offscreen driver): the HUD button, the
// collection, a manager's upgrade window, the gem shortage popup and the reveal, tapped with
// real mouse events; pictures of each are kept.
#include <gtest/gtest.h>

#include "FrontEndFixture.h"
#include "UiDriver.h"
#include "core/Hollin/Beans.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "equipment/FragmentsBriefcaseController.h"
#include "screens/Briefcases/BriefcaseOpenButton.h"
#include "screens/Briefcases/BriefcaseScreensController.h"
#include "screens/Briefcases/BriefcaseView.h"
#include "screens/SuperManagers/SuperManagerScreensController.h"
#include "production/Managers/ManagerController.h"
#include "production/Mines/MinesController.h"
#include "screens/Managers/ManagersWindow.h"
#include "supermanagers/SuperManagersController.h"
#include "continents/SuperManagerShopController.h"
#include "ui/Windows/Window.h"
#include "ui/Windows/WindowController.h"
#include "world/Currency/ContinentCurrencyController.h"

namespace super_managers_screen_front_end_tests_file {

using game_screen_test::FrontEndTest;
using testing_support::UiDriver;

class SuperManagersScreenFrontEndTest : public FrontEndTest {
protected:
    void Shot(const char* name) { FrontEndTest::Shot(name, "SUPER_MANAGERS_SHOTS"); }
    // The super managers on, with the shipped tables, as the constants switch turns them on.
    static bool SwitchSuperManagersOn() {
        auto* supers = SuperManagersController::Instance();
        auto* provider = Hollin::Beans::Find<Common::ConfigsProviding::IConfigsProvider>();
        if (!supers || !provider) return false;
        auto managers = provider->TryGetConfig<SuperManagersConfig>();
        auto passive = provider->TryGetConfig<PassiveBoostsConfig>();
        if (!managers.Success || !passive.Success) return false;
        if (!supers->IsEnableModule()) supers->Init(true, managers.Value, passive.Value);
        return supers->IsEnableModule();
    }
    // Dark letters on the light plate: the pixels of the text's ink box well darker than it.
    static int DarkInk(const Picture& picture, const ui::Text& text) {
        return picture.Count(InkBox(text), [](SDL_Color p) { return p.r + p.g + p.b < 300; });
    }
};

TEST_F(SuperManagersScreenFrontEndTest, TheHudButtonLeadsToACardWhoseManagerLevelsUp) {
    ASSERT_TRUE(ReachGame());
    OpenContentGates();
    auto* supers = SuperManagersController::Instance();
    auto screens = engine::Engine::Get().FindObjectsOfType<SuperManagerScreensController>(true);
    ASSERT_TRUE(supers && screens.size() == 1u);
    SuperManagerScreensController& ui = *screens.front();
    // The shipped tables, as the constants switch turns the feature on.
    auto* provider = Hollin::Beans::Find<Common::ConfigsProviding::IConfigsProvider>();
    ASSERT_NE(provider, nullptr);
    auto managers = provider->TryGetConfig<SuperManagersConfig>();
    auto passive = provider->TryGetConfig<PassiveBoostsConfig>();
    ASSERT_TRUE(managers.Success && passive.Success);
    if (!supers->IsEnableModule()) supers->Init(true, managers.Value, passive.Value);
    Run(0.2);
    ASSERT_TRUE(ui.m_HudButton->ActiveInHierarchy());
    Shot("super-managers-hud.png");

    ContinentCurrencyController::Instance()->AddValue(Utility::Datas::BigIntegerWrapper(10), ContinentCurrencyType::BlueGems);
    ASSERT_TRUE(supers->AddManager(1));
    Run(4);
    ASSERT_TRUE(ui.m_UnlockSuperManagerAnimation->GetGameObject()->ActiveInHierarchy());
    Shot("super-manager-reveal.png");
    Click(ui.m_UnlockSuperManagerAnimation->m_ButtonClose->GetGameObject());
    Run(0.5);
    EXPECT_FALSE(ui.m_UnlockSuperManagerAnimation->GetGameObject()->ActiveInHierarchy());

    Click(ui.m_HudButton.Get());
    Run(0.5);
    SuperManagersWindow& collection = *ui.m_SuperManagersWindow.Get();
    ASSERT_TRUE(collection.GetGameObject()->ActiveInHierarchy());
    Shot("super-managers-collection.png");
    Click(collection.Cards().at(0)->GetGameObject());
    Run(0.5);
    UpGradeManagerWindow& upgrade = *ui.m_UpGradeManagerWindow.Get();
    ASSERT_TRUE(upgrade.GetGameObject()->ActiveInHierarchy());
    Shot("super-manager-upgrade.png");
    Click(upgrade.m_UpdateButton->GetGameObject());
    Run(0.5);
    EXPECT_EQ(supers->GetSuperManager(1)->Data()->Level(), 2);
    Click(upgrade.m_UpdateButton->GetGameObject());
    Run(0.5);
    ASSERT_TRUE(ui.m_GemsShortagePopup->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(supers->GetSuperManager(1)->Data()->Level(), 2);
    Shot("super-manager-gems-shortage.png");

    // The super-manager shop's card of that manager shows its new level once the upgrade
    // window has closed.
    auto* shop = SuperManagerShopController::Instance();
    ASSERT_NE(shop, nullptr);
    shop->UpdateShopWindowSettings();
    const auto shopLevel = [shop] {
        for (const auto& card : shop->Settings().SuperManagerCardSettings)
            if (card.m_Id == 1) return card.m_Level;
        return -1;
    };
    Click(ui.m_GemsShortagePopup->m_CloseButton->GetGameObject());
    Run(0.5);
    ASSERT_TRUE(upgrade.GetGameObject()->ActiveInHierarchy());
    supers->GetSuperManager(1)->Data()->SetLevel(3);
    EXPECT_EQ(shopLevel(), 2);
    Click(upgrade.m_CloseButton->GetGameObject());
    Run(0.5);
    EXPECT_FALSE(upgrade.GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(shopLevel(), 3);
}

// The managers window's super tab on a shaft: the owned shaft super manager's row, whose
// button places it on the shaft.
TEST_F(SuperManagersScreenFrontEndTest, TheSuperTabOfAShaftListsItsSuperManagerAndPlacesIt) {
    ASSERT_TRUE(ReachGame());
    OpenContentGates();
    auto* supers = SuperManagersController::Instance();
    auto* provider = Hollin::Beans::Find<Common::ConfigsProviding::IConfigsProvider>();
    ASSERT_TRUE(supers && provider);
    auto managers = provider->TryGetConfig<SuperManagersConfig>();
    auto passive = provider->TryGetConfig<PassiveBoostsConfig>();
    ASSERT_TRUE(managers.Success && passive.Success);
    if (!supers->IsEnableModule()) supers->Init(true, managers.Value, passive.Value);
    MinesController::Instance()->ListenSoftBuy();
    ASSERT_TRUE(supers->AddManager(1));
    Run(5);
    for (auto* window : engine::Engine::Get().FindObjectsOfType<Window>(false))
        if (window->IsOpen()) window->Close();
    Run(1);
    ManagerController::Instance()->OpenManagersWindow(LineKey::Mine(0), ManagerType::Super);
    Run(1);
    auto windows = engine::Engine::Get().FindObjectsOfType<Windows::Managers::ManagersWindow>(true);
    ASSERT_EQ(windows.size(), 1u);
    auto& window = *windows.front();
    ASSERT_TRUE(window.GetGameObject()->ActiveInHierarchy());
    const auto& lines = window.lines_block->Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->ViewSettings()->Index(), 1);
    Shot("managers-super-tab.png");
    Click(lines[0]->ButtonHire()->GetGameObject());
    Run(1);
    auto placed = ManagerController::Instance()->GetManagerData(LineKey::Mine(0));
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->ManagerType(), ManagerType::Super);
    EXPECT_EQ(placed->Id(), 1);
    Shot("managers-super-placed.png");
    // No free super manager is left: the hint says so, clear of the super-manager shop's button below.
    ui::Text* hint = window.lines_block->m_EmptyLineText.Get();
    ASSERT_TRUE(hint && hint->GetGameObject()->ActiveInHierarchy());
    ASSERT_TRUE(window.m_ButtonSuperManager->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(Overlap(InkBox(*hint), WindowBox(window.m_ButtonSuperManager->GetGameObject())));
    EXPECT_FALSE(window.add_btn->GetGameObject()->ActiveSelf());
}

// One briefcase and five, opened from the briefcase window's buttons: when the results have
// settled every result says how many fragments it gave, "x" and the number, in letters on
// the plate.
TEST_F(SuperManagersScreenFrontEndTest, EveryBriefcaseResultEndsWithTheAmountOfFragmentsItGave) {
    ASSERT_TRUE(ReachGame());
    OpenContentGates();
    ASSERT_TRUE(SwitchSuperManagersOn());
    auto controllers = engine::Engine::Get().FindObjectsOfType<BriefcaseScreensController>(true);
    ASSERT_EQ(controllers.size(), 1u);
    BriefcaseScreensController& briefcases = *controllers.front();
    auto* tokens = FragmentsBriefcaseController::Instance();
    ASSERT_TRUE(tokens && briefcases.m_BriefcaseWindow && briefcases.m_ResultWindow);
    BriefcaseResultView& result = *briefcases.m_ResultWindow.Get();
    for (const int count : {1, 5}) {
        SCOPED_TRACE(count);
        Run(0.5);
        ASSERT_TRUE(briefcases.m_SmartButton && briefcases.m_SmartButton->GetGameObject()->ActiveInHierarchy());
        Click(briefcases.m_SmartButton->GetGameObject());
        Run(0.8);
        ASSERT_TRUE(briefcases.IsWindowOpen());
        BriefcaseView& view = *briefcases.m_BriefcaseWindow->m_BriefcaseViews.front().Get();
        BriefcaseOpenButton& open = *(count == 1 ? view.m_OpenOneCaseButton : view.m_OpenFiveCaseButton).Get();
        tokens->IncreaseFragments(open.Key(), 20 * count, "test");
        Run(0.2);
        Click(open.GetGameObject());
        // The opening plays, a super manager it unlocks is presented, then the results come.
        for (int i = 0; i < 40 && !result.IsOpen(); ++i) {
            Run(0.5);
            for (auto* screens : engine::Engine::Get().FindObjectsOfType<SuperManagerScreensController>(false))
                if (screens->m_UnlockSuperManagerAnimation && screens->m_UnlockSuperManagerAnimation->GetGameObject()->ActiveInHierarchy())
                    Click(screens->m_UnlockSuperManagerAnimation->m_ButtonClose->GetGameObject());
        }
        ASSERT_TRUE(result.IsOpen());
        ASSERT_EQ(result.Results().size(), static_cast<std::size_t>(count));
        Run(0.7 + 1.6 * count + 1);
        const Picture picture = ShotPicture("briefcase-results-" + std::to_string(count) + ".png", "SUPER_MANAGERS_SHOTS");
        std::vector<SDL_Rect> cards;
        for (int i = 0; i < count; ++i) {
            SCOPED_TRACE(i);
            BriefcaseResultSuperManager& slot = *(count == 1 ? result.m_ResultObjectsListOne : result.m_ResultObjectsList.at(static_cast<std::size_t>(i))).Get();
            ASSERT_TRUE(slot.m_FragmentCounter && slot.m_FragmentCounter->ActiveInHierarchy());
            EXPECT_EQ(slot.m_Text->GetText(), "x" + std::to_string(result.Results()[static_cast<std::size_t>(i)].RewardView.Amount()));
            EXPECT_GT(DarkInk(picture, *slot.m_Text), 20);
            // The cards shown stand on the plate, side by side.
            engine::GameObject* card = slot.m_SuperManagerView->GetGameObject();
            if (card->localScale.x < 0.01f) continue;
            const SDL_Rect box = WindowBox(card), plate = WindowBox(slot.GetGameObject()->GetParent());
            EXPECT_TRUE(box.x >= plate.x && box.x + box.w <= plate.x + plate.w && box.y >= plate.y) << "the card leaves the plate";
            for (const SDL_Rect& other : cards) EXPECT_FALSE(Overlap(box, other)) << "two cards overlap";
            cards.push_back(box);
        }
        EXPECT_FALSE(cards.empty());
        Click(result.m_CloseButton->GetGameObject());
        Run(1);
        EXPECT_FALSE(result.IsOpen());
        WindowController::Instance()->CloseAll();
        Run(1);
    }
}

// A manager's detail from the collection, for an owned manager and a locked one: every text of
// the window is written (the name on its ribbon, the ribbon under the picture, the fact, the
// effect), the window shows no empty box, and no text is looked up by a key the table lacks.
TEST_F(SuperManagersScreenFrontEndTest, AManagersDetailWritesEveryTextAndLooksUpNoMissingKey) {
    ASSERT_TRUE(ReachGame());
    OpenContentGates();
    ASSERT_TRUE(SwitchSuperManagersOn());
    auto* supers = SuperManagersController::Instance();
    auto screens = engine::Engine::Get().FindObjectsOfType<SuperManagerScreensController>(true);
    ASSERT_EQ(screens.size(), 1u);
    SuperManagerScreensController& ui = *screens.front();
    ASSERT_TRUE(supers->AddManager(1));
    Run(4);
    if (ui.m_UnlockSuperManagerAnimation->GetGameObject()->ActiveInHierarchy()) {
        Click(ui.m_UnlockSuperManagerAnimation->m_ButtonClose->GetGameObject());
        Run(0.5);
    }
    for (const int card : {0, 1, 4}) {
        SCOPED_TRACE(card);
        Click(ui.m_HudButton.Get());
        Run(0.5);
        SuperManagersWindow& collection = *ui.m_SuperManagersWindow.Get();
        ASSERT_TRUE(collection.GetGameObject()->ActiveInHierarchy());
        m_Log.Clear();
        Click(collection.Cards().at(static_cast<std::size_t>(card))->GetGameObject());
        Run(0.8);
        UpGradeManagerWindow& detail = *ui.m_UpGradeManagerWindow.Get();
        ASSERT_TRUE(detail.GetGameObject()->ActiveInHierarchy());
        const Picture picture = ShotPicture("super-manager-detail-" + std::to_string(card) + ".png", "SUPER_MANAGERS_SHOTS");
        for (const auto& line : m_Log.Errors()) EXPECT_EQ(line.find("Invalid localization index"), std::string::npos) << line;
        // The first card is the manager hired above; the others are still to be unlocked.
        const bool owned = card == 0;
        // The name on the header's ribbon, the fact, and the ribbon under the picture.
        for (ui::Text* text : {detail.m_NameText.Get(), detail.m_InterestingFactText.Get()}) {
            EXPECT_FALSE(text->GetText().empty());
            EXPECT_EQ(text->GetText().find('#'), std::string::npos) << text->GetText();
        }
        ASSERT_TRUE(detail.m_MainBanner->GetGameObject()->ActiveInHierarchy());
        ASSERT_TRUE(detail.m_LevelText->GetGameObject()->ActiveInHierarchy()) << "an empty ribbon under the picture";
        EXPECT_FALSE(detail.m_LevelText->GetText().empty());
        EXPECT_EQ(detail.m_LevelText->GetText().find('#'), std::string::npos) << detail.m_LevelText->GetText();
        const SDL_Color ink{static_cast<Uint8>(detail.m_LevelText->color.r * 255), static_cast<Uint8>(detail.m_LevelText->color.g * 255),
                            static_cast<Uint8>(detail.m_LevelText->color.b * 255), 255};
        EXPECT_GT(picture.Count(InkBox(*detail.m_LevelText),
                                [&](SDL_Color p) { return std::abs(p.r - ink.r) + std::abs(p.g - ink.g) + std::abs(p.b - ink.b) < 90; }),
                  30);
        // The item slot shows only with something in it: the plus to choose an item, or the item.
        if (detail.m_EquipmentSlot->ActiveInHierarchy()) {
            EXPECT_TRUE(detail.m_PlusIcon->ActiveInHierarchy() || detail.m_ItemBack->GetGameObject()->ActiveInHierarchy()) << "an empty item slot";
        }
        if (!owned) {
            EXPECT_FALSE(detail.m_EquipmentSlot->ActiveInHierarchy()) << "the item slot of a manager not owned";
        }
        Click(detail.m_CloseButton->GetGameObject());
        Run(0.8);
        WindowController::Instance()->CloseAll();
        Run(0.5);
    }
}

}  // namespace
