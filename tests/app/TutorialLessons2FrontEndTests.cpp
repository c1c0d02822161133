// The lessons of the super-manager shop, the chests and the continent in a real window (SDL's
// offscreen driver): a new game is played through the first tutorial by clicks on its finger,
// brought to the feature the way a player gets there (the developer panel's coins stand in for
// the hours of earning), and from then on clicked only where the lesson's finger points, to the
// lesson's end. LESSON_SHOTS names a folder to copy the pictures to.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "LessonFrontEndFixture.h"
#include "continents/ContinentController.h"
#include "continents/SuperManagerShopController.h"
#include "production/Managers/ManagerController.h"
#include "production/Mines/BuyMineBlock.h"
#include "production/Mines/BuyMineButton.h"
#include "production/Mines/MinesController.h"
#include "progression/Cards/CardsController.h"
#include "screens/Continents/ContinentButtonManager.h"
#include "screens/Continents/ContinentMinesWindow.h"
#include "screens/Continents/ContinentTasksViewController.h"
#include "screens/Map/MapWindow.h"
#include "screens/Continents/SuperManagerShopWindow.h"
#include "screens/Shop/CheastStorageWindow.h"
#include "screens/Shop/OpenCheastWindow.h"
#include "screens/SuperManagers/SuperManagerPopups.h"
#include "screens/Tutorial/TutorialArrowClick.h"
#include "screens/Tutorial/TutorialArrowClickPool.h"
#include "screens/Tutorial/TutorialTapGuard.h"
#include "services/Testing/TestController.h"
#include "shop/ShopController.h"
#include "supermanagers/SuperManagersController.h"
#include "tutorial/ArrowStarters/ArrowStarter.h"
#include "tutorial/Tutorial/HardTutorialController.h"
#include "tutorial/Tutorial/TutorialBlock.h"
#include "tutorial/Tutorial/TutorialState.h"
#include "ui/Hud/BottonPanelModul.h"
#include "ui/Hud/GUIController.h"
#include "ui/Windows/WindowController.h"
#include "world/Currency/ContinentCurrencyController.h"
#include "world/Blockers/BlockController.h"
#include "world/Locations/LocationsController.h"

namespace tutorial_lessons2_front_end_tests_file {

using game_screen_test::LessonFrontEndTest;
using BigIntegerWrapper = Utility::Datas::BigIntegerWrapper;
using Tutorial::BlockState;

class TutorialLessons2FrontEndTest : public LessonFrontEndTest {
protected:
    static bool Shown(const Window* window) { return window && window->IsOpen() && window->GetGameObject()->ActiveInHierarchy(); }

    // Clicks only where `block`'s finger points until the block is completed; returns the names
    // of what the finger pointed at, in order, each once. `look` sees each new target first. A
    // window the game opens by itself over the lesson (an offer, an event's news: the finger
    // hides under it) is closed, as a player closes it; the windows of `keep` are the lesson's.
    std::vector<std::string> FollowTheFinger(Tutorial::TutorialBlock& block, const std::vector<const Window*>& keep,
                                             const std::function<void(engine::GameObject*)>& look = {}, int tries = 400) {
        std::vector<std::string> targets;
        int hidden = 0;
        for (int i = 0; i < tries && block.GetBlockState() != BlockState::Completed; ++i) {
            engine::GameObject* target = FingerOf(block);
            if (target && OnScreen(target)) {
                hidden = 0;
                if (targets.empty() || targets.back() != target->GetName()) {
                    targets.push_back(target->GetName());
                    if (look) look(target);
                }
                Click(target);
            } else if (++hidden > 5) {
                Window* active = WindowController::Instance()->ActiveWindow();
                if (active && std::find(keep.begin(), keep.end(), active) == keep.end()) {
                    ++m_WindowsClosed;
                    active->Close();
                    Run(1);
                }
                hidden = 0;
            }
            Frames(20);
            Frame(false);
        }
        return targets;
    }
    // How many windows the game opened by itself over a lesson and the test closed.
    int m_WindowsClosed = 0;
};

// The continent: the first look at the world map starts its lesson, a soft one; the finger
// goes to the continent button to buy the continent, again to open it, then to the first
// continent mine's buy button, and the lesson ends on the continent island.
TEST_F(TutorialLessons2FrontEndTest, TheContinentsLessonLeadsFromTheMapToTheFirstContinentMine) {
    ASSERT_TRUE(ReachGame());
    PlayTheFirstTutorial();
    Tutorial::TutorialBlock* lesson = FindBlock("Continent");
    ASSERT_NE(lesson, nullptr);
    EXPECT_EQ(lesson->GetBlockState(), BlockState::Waiting) << "nothing of it before the map is opened";
    ContinentController& continents = *ContinentController::Instance();
    CoinsFromTheCheatPanel(BigIntegerWrapper(continents.PriceToOpen() + 100000));

    Click(GUIController::Instance()->GetGameUI()->BottomPanelModule()->mapButton->GetGameObject());
    Run(1.5);
    ASSERT_EQ(lesson->GetBlockState(), BlockState::InProgress);
    engine::GameObject* button = FingerOf(*lesson);
    ASSERT_NE(button, nullptr);
    auto* continentButton = engine::Engine::Get().FindObjectOfType<ContinentButtonManager>(true);
    ASSERT_NE(continentButton, nullptr);
    EXPECT_EQ(button, continentButton->m_OpenButton->GetGameObject());
    EXPECT_GT(FingerPixels("lesson-continent-unlock.png", button, 130), 300);
    // A soft lesson: nothing is swallowed and the pop-ups do not wait for it.
    auto* guard = engine::Engine::Get().FindObjectOfType<Tutorial::TutorialTapGuard>(true);
    ASSERT_NE(guard, nullptr);
    EXPECT_FALSE(guard->IsGuarding());

    auto* windows = WindowController::Instance();
    const std::vector<const Window*> keep{windows->GetWindow<MapWindow>(), windows->GetWindow<ContinentMinesWindow>()};
    int pictures = 0;
    const auto targets = FollowTheFinger(*lesson, keep, [&](engine::GameObject* target) {
        Run(0.5);
        EXPECT_GT(FingerPixels("lesson-continent-" + std::to_string(pictures++) + ".png", target, 130), 300) << target->GetName();
    });
    ASSERT_EQ(lesson->GetBlockState(), BlockState::Completed) << "the finger pointed at " << ::testing::PrintToString(targets);
    EXPECT_EQ(targets, (std::vector<std::string>{"ContinentButton", "Buy"})) << "the same button twice counts once";
    EXPECT_TRUE(continents.IsOpen());
    EXPECT_TRUE(LocationsController::Instance()->CheckIsContinent());
    EXPECT_TRUE(Tutor().IsTutorialBlockCompleted("Continent"));
}

// The super-manager shop: the first visit starts its soft lesson, whose first draw is free; the
// finger goes to the buy card, then to the got-a-manager window's take button, and the shop
// asks its price again afterwards.
TEST_F(TutorialLessons2FrontEndTest, TheSuperManagerShopsLessonGivesTheFirstManagerForNothing) {
    ASSERT_TRUE(ReachGame());
    PlayTheFirstTutorial();
    Tutorial::TutorialBlock* lesson = FindBlock("SuperManagerShop");
    ASSERT_NE(lesson, nullptr);
    EXPECT_EQ(lesson->GetBlockState(), BlockState::Waiting);
    auto* shop = SuperManagerShopController::Instance();
    auto* supers = SuperManagersController::Instance();
    ASSERT_TRUE(shop && shop->IsReady() && supers);
    const BigIntegerWrapper price = shop->Settings().Price;
    ASSERT_GT(price, 0);
    ASSERT_FALSE(supers->GetSuperManager(SuperManagerShopController::m_TutorManagerId) && supers->GetSuperManager(SuperManagerShopController::m_TutorManagerId)->IsBuy());

    // A new player's way to the shop (the managers window's super tab shows only once a super
    // manager is owned): the map, the continent bought and opened, its managers tab.
    ContinentController& continents = *ContinentController::Instance();
    CoinsFromTheCheatPanel(BigIntegerWrapper(continents.PriceToOpen() + 100000));
    Click(GUIController::Instance()->GetGameUI()->BottomPanelModule()->mapButton->GetGameObject());
    Run(1.5);
    auto* continentButton = engine::Engine::Get().FindObjectOfType<ContinentButtonManager>(true);
    ASSERT_NE(continentButton, nullptr);
    Click(continentButton->m_OpenButton->GetGameObject());
    Run(0.5);
    ASSERT_TRUE(continents.IsOpen());
    Click(continentButton->m_OpenButton->GetGameObject());
    Run(1);
    ContinentMinesWindow& mines = *ContinentTasksViewController::Instance()->m_MinesWindow.Get();
    ASSERT_TRUE(Shown(&mines));
    EXPECT_EQ(lesson->GetBlockState(), BlockState::Waiting) << "the continent is no super-manager shop";
    // The continent's own lesson has the finger on its first mine: the player follows it there
    // first, then comes back to the continent's window.
    Tutorial::TutorialBlock* continent = FindBlock("Continent");
    ASSERT_NE(continent, nullptr);
    ASSERT_TRUE(FollowAnyFinger([&] { return continent->GetBlockState() == BlockState::Completed; }, continent)) << "the finger is " << FingerHolder() << "'s";
    WindowController::Instance()->CloseAll();
    Run(1);
    Click(GUIController::Instance()->GetGameUI()->BottomPanelModule()->mapButton->GetGameObject());
    Run(1.5);
    Click(continentButton->m_OpenButton->GetGameObject());
    Run(1);
    ASSERT_TRUE(Shown(&mines));
    Click(mines.m_ManagerTab->GetGameObject());
    Run(1.5);
    SuperManagerShopWindow& window = *SuperManagerShopViewController::Instance()->ShopWindow();
    ASSERT_TRUE(Shown(&window));
    ASSERT_EQ(lesson->GetBlockState(), BlockState::InProgress);
    engine::GameObject* buy = FingerOf(*lesson);
    ASSERT_NE(buy, nullptr) << "the finger is " << FingerHolder() << "'s";
    EXPECT_EQ(buy, window.ButtonBuySuperManager()->m_Button->GetGameObject());
    EXPECT_EQ(window.ButtonBuySuperManager()->m_PriceText->GetText(), "0") << "the lesson's draw is free";
    EXPECT_GT(FingerPixels("lesson-super-manager-shop.png", buy, 130), 300);
    auto* guard = engine::Engine::Get().FindObjectOfType<Tutorial::TutorialTapGuard>(true);
    EXPECT_FALSE(guard->IsGuarding());

    auto& gems = *ContinentCurrencyController::Instance();
    const std::string blue = gems.GetCurrencyValue(ContinentCurrencyType::BlueGems)->ToString();
    const std::vector<const Window*> keep{&window, SuperManagerShopViewController::Instance()->m_GetSuperManagerWindow.Get()};
    int pictures = 0;
    const auto targets = FollowTheFinger(*lesson, keep, [&](engine::GameObject* target) {
        Run(0.5);
        EXPECT_GT(FingerPixels("lesson-super-manager-" + std::to_string(pictures++) + ".png", target, 130), 300) << target->GetName();
    });
    ASSERT_EQ(lesson->GetBlockState(), BlockState::Completed) << "the finger pointed at " << ::testing::PrintToString(targets);
    EXPECT_EQ(targets, (std::vector<std::string>{"Buy", "Take"}));
    ASSERT_TRUE(supers->GetSuperManager(SuperManagerShopController::m_TutorManagerId));
    EXPECT_TRUE(supers->GetSuperManager(SuperManagerShopController::m_TutorManagerId)->IsBuy());
    EXPECT_EQ(gems.GetCurrencyValue(ContinentCurrencyType::BlueGems)->ToString(), blue) << "no gems paid";
    // The lesson over, the shop charges again.
    Run(1);
    EXPECT_GT(shop->Settings().Price, 0);
}

// The chests: the sixth shaft opens the worker cards, and with them a soft lesson that gives a
// chest; the finger goes to the HUD's chest button, to the chest in the storage, then to the
// opening window's collect button once the cards are out.
TEST_F(TutorialLessons2FrontEndTest, TheChestsLessonOpensTheChestItGivesWhenTheCardsUnlock) {
    ASSERT_TRUE(ReachGame());
    PlayTheFirstTutorial();
    Tutorial::TutorialBlock* lesson = FindBlock("Chests");
    ASSERT_NE(lesson, nullptr);
    EXPECT_EQ(lesson->GetBlockState(), BlockState::Waiting);
    ShopController& shop = *ShopController::Instance();
    EXPECT_EQ(shop.TotalCheastsStored(), 0);
    // The shafts bought by taps on their buy button, with coins and cash from the cheat panel.
    ASSERT_NO_FATAL_FAILURE(ShaftsByTap(5));
    Run(1);
    EXPECT_EQ(lesson->GetBlockState(), BlockState::Waiting) << "five shafts keep the cards closed";
    // The rock below the fifth shaft paid for, its wait skipped with cash, cleared.
    ASSERT_NO_FATAL_FAILURE(ClearTheRockByTap());
    EXPECT_EQ(lesson->GetBlockState(), BlockState::Waiting) << "the rock alone opens no cards";
    ASSERT_NO_FATAL_FAILURE(ShaftsByTap(6));
    Run(1);
    ASSERT_EQ(lesson->GetBlockState(), BlockState::InProgress);
    EXPECT_EQ(shop.TotalCheastsStored(), 1);
    // The sixth shaft brings the shop's offers too: what the game opens by itself is closed.
    engine::GameObject* chest = nullptr;
    for (int i = 0; i < 10 && !(chest = FingerOf(*lesson)); ++i) {
        WindowController::Instance()->CloseAll();
        Run(1);
    }
    Window* over = WindowController::Instance()->ActiveWindow();
    ASSERT_NE(chest, nullptr) << "step " << lesson->IdActiveState() << ", window " << (over ? over->GetGameObject()->GetName() : "none") << ", the finger is "
                              << FingerHolder() << "'s";
    EXPECT_GT(FingerPixels("lesson-chest-button.png", chest, 130), 300);
    auto* guard = engine::Engine::Get().FindObjectOfType<Tutorial::TutorialTapGuard>(true);
    EXPECT_FALSE(guard->IsGuarding());

    auto* windows = WindowController::Instance();
    const std::vector<const Window*> keep{windows->GetWindow<CheastStorageWindow>(), windows->GetWindow<OpenCheastWindow>()};
    int pictures = 0;
    const auto targets = FollowTheFinger(*lesson, keep, [&](engine::GameObject* target) {
        Run(0.5);
        EXPECT_GT(FingerPixels("lesson-chest-" + std::to_string(pictures++) + ".png", target, 130), 300) << target->GetName();
    });
    ASSERT_EQ(lesson->GetBlockState(), BlockState::Completed) << "the finger pointed at " << ::testing::PrintToString(targets);
    ASSERT_EQ(targets.size(), 3u) << ::testing::PrintToString(targets);
    EXPECT_EQ(targets[1], "StoredCheast_0");
    EXPECT_EQ(targets[2], "CollectButton");
    EXPECT_EQ(shop.TotalCheastsStored(), 0) << "the chest was opened";
    EXPECT_TRUE(CardsController::Instance()->CheckGetCards());
}

}  // namespace tutorial_lessons2_front_end_tests_file
