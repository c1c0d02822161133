// The tutorial's step plug-ins that work on the game's windows, in the whole game on the
// manual clock: the managers window's searcher and listeners, the cards and rope actions.
#include <gtest/gtest.h>

#include "GameScreenFixture.h"
#include "UiDriver.h"
#include "production/Lift/LiftController.h"
#include "production/Managers/ManagerController.h"
#include "production/Managers/ManagerSeat.h"
#include "production/Mines/MinesController.h"
#include "production/Views/LiftView.h"
#include "screens/Cards/CardsWindow.h"
#include "screens/Managers/ManagersWindow.h"
#include "screens/Shop/CheastStorageWindow.h"
#include "screens/Shop/OpenCheastWindow.h"
#include "screens/Shop/ShopScrollModule.h"
#include "screens/Shop/ShopWindow.h"
#include "screens/Tutorial/Steps/ShopStepElements.h"
#include "screens/Tutorial/Steps/StepSearchers.h"
#include "shop/ShopController.h"
#include "continents/ContinentController.h"
#include "tutorial/Listeners/ProgressionListeners.h"
#include "world/Currency/SoftCurrencyController.h"
#include "ui/Hud/GUIController.h"
#include "ui/Hud/SideNotifyManager.h"
#include "screens/Tutorial/Steps/WindowStepElements.h"
#include "tutorial/Condition/ButtonClickCatcher.h"
#include "ui/Windows/WindowController.h"

namespace tutorial_step_screen_tests_file {

using game_screen_test::GameScreenTest;
using testing_support::UiDriver;
using Windows::Managers::ManagersWindow;
using BigIntegerWrapper = Utility::Datas::BigIntegerWrapper;
using namespace Common::Tutorial;

class TutorialStepScreenTest : public GameScreenTest {
protected:
    static ManagersWindow& Window() { return *WindowController::Instance()->GetWindow<ManagersWindow>(); }
    static Manager& Seat(const LineKey& line) { return *static_cast<ManagerSeat*>(ManagerController::Instance()->GetManager(line))->View(); }
    void OpenFirstShaft() {
        MinesController& mines = *MinesController::Instance();
        ASSERT_TRUE(UiDriver::Click(mines.buy_block->soft_button.Get()));
        for (int i = 0; i < 600 && mines.GetMinesCount() == 0; ++i) Frames(1);
        ASSERT_EQ(mines.GetMinesCount(), 1);
        Seconds(3);
    }
    template <typename T>
    T* Element() {
        return engine::GameObject::Create("Step")->AddComponent<T>();
    }
    static int Fires(TutorialListener& listener) {
        int fired = 0;
        auto s = listener.OnCompleteState().Subscribe([&](const ::Tutorial::CompleteStateInfo&) { ++fired; });
        listener.Init();
        listener.End();
        return fired;
    }
};

TEST_F(TutorialStepScreenTest, TheManagersWindowsStepsFindTheWaitingManagersLineItsTabAndTheChosenManager) {
    ASSERT_TRUE(ReachGame());
    OpenFirstShaft();
    Soft().AddValueAtIsland(BigIntegerWrapper(1000000), Island::Island1);
    ASSERT_TRUE(UiDriver::Click(Seat(LineKey::Mine(0)).GetGameObject()));
    Seconds(0.5);
    ManagersWindow& window = Window();
    ASSERT_TRUE(window.IsOpen());
    for (int hire = 0; hire < 2; ++hire) {
        ASSERT_TRUE(UiDriver::Click(window.add_btn.Get()));
        Seconds(0.5);
    }
    auto placed = ManagerController::Instance()->GetManagerData(LineKey::Mine(0));
    auto waiting = ManagerController::Instance()->LocalData()->AllGroupManagers(ProductionGroup::Mine).back();
    ASSERT_NE(placed, waiting);

    // The searcher finds the waiting manager's line and keeps it until cleared.
    auto* searcher = Element<Searcher::ManagerLineSearcher>();
    searcher->m_ManagerType = waiting->manager_type;
    searcher->m_Index = waiting->name_id;
    searcher->Init();
    ui::Button* line = searcher->GetButton();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line, window.GetButtonManagerLine(waiting->manager_type, waiting->name_id));
    EXPECT_EQ(searcher->GetButton(), line);
    searcher->ClearTargetButton();
    EXPECT_EQ(searcher->GetButton(), line) << "searched again, the same line";

    // A catcher on the found line finishes its step when the player taps the line.
    auto* catcher = Element<Condition::ButtonClickCatcher>();
    catcher->m_Searcher = searcher;
    int caught = 0;
    auto s = catcher->OnCompleteState().Subscribe([&](const ::Tutorial::CompleteStateInfo&) { ++caught; });
    catcher->Init();
    ASSERT_TRUE(UiDriver::Click(line));
    Seconds(0.5);
    EXPECT_EQ(caught, 1);
    catcher->End();
    EXPECT_EQ(ManagerController::Instance()->GetManagerData(LineKey::Mine(0)), waiting) << "the tap did its own work too";

    // The tab shown and the manager chosen.
    auto* tab = Element<SelectTypeManagersWindowListener>();
    tab->m_ManagerType = window.GetSelectType();
    EXPECT_EQ(Fires(*tab), 1);
    tab->m_ManagerType = window.GetSelectType() == ManagerType::Sale ? ManagerType::MoveSpeed : ManagerType::Sale;
    EXPECT_EQ(Fires(*tab), 0);
    int index = -1;
    ManagerType type = ManagerType::MoveSpeed;
    ASSERT_TRUE(window.GetIndexAndTypeSelectedManager(index, type));
    auto* chosen = Element<CheckAssignSuperManagerListener>();
    chosen->m_Index = index;
    chosen->m_ManagerType = type;
    EXPECT_EQ(Fires(*chosen), 1);
    chosen->m_Index = index + 1;
    EXPECT_EQ(Fires(*chosen), 0);
}

TEST_F(TutorialStepScreenTest, TheCardsActionOpensTheShaftsCardsAndTheRopeHiderHidesTheRopeForItsStep) {
    ASSERT_TRUE(ReachGame());
    OpenFirstShaft();
    auto* cards = WindowController::Instance()->GetWindow<CardsWindow>();
    ASSERT_NE(cards, nullptr);
    cards->SelectGroup(ProductionGroup::Trade);
    Element<Action::ShowCardsWindow>()->Init();
    Seconds(0.5);
    EXPECT_TRUE(cards->IsOpen());
    EXPECT_EQ(cards->GetSelectGroup(), ProductionGroup::Mine);
    cards->Close();
    Seconds(0.5);

    engine::GameObject* rope = LiftController::Instance()->ViewLiftBase()->Rope();
    ASSERT_NE(rope, nullptr);
    ASSERT_TRUE(rope->ActiveSelf());
    auto* hider = Element<Action::RopeHider>();
    hider->Init();
    EXPECT_FALSE(rope->ActiveSelf());
    hider->End();
    EXPECT_TRUE(rope->ActiveSelf());
}

// The chest steps: the tutorial's chest is given once, the HUD shows its button, which the
// searcher finds and a tap on it would reach; the storage opens that chest; the shop step
// opens the shop and glides it to the chests two frames later.
TEST_F(TutorialStepScreenTest, TheChestStepsGiveTheTutorialChestOnceShowItsButtonAndOpenIt) {
    ASSERT_TRUE(ReachGame());
    ShopController& shop = *ShopController::Instance();
    ASSERT_EQ(shop.GetCheastData(0), 0);

    auto* none = Element<Action::AddChestReward>();
    none->Init();
    EXPECT_TRUE(m_Log.Contains("m_RewardAmount = 0"));
    EXPECT_EQ(shop.GetCheastData(0), 0);
    auto* give = Element<Action::AddChestReward>();
    give->m_RewardAmount = 1;
    give->Init();
    give->Init();
    EXPECT_EQ(shop.GetCheastData(0), 1) << "given only while none is stored";

    Element<Action::CheckNotifyChest>()->Init();
    SpecialNotifyManager* notifys = GUIController::Instance()->SpecialNotifys();
    ASSERT_NE(notifys->GetSpecialEventButton("Chest"), nullptr);
    Seconds(1);
    auto* searcher = Element<Searcher::NotifySearcher>();
    ui::Button* chestButton = searcher->GetButton();
    ASSERT_NE(chestButton, nullptr);
    EXPECT_EQ(chestButton, notifys->GetSpecialEventButton("Chest")->button.Get());
    const auto at = UiDriver::ScreenCenter(chestButton->GetGameObject());
    ASSERT_TRUE(at);
    bool reachable = false;
    for (engine::GameObject* hit = UiDriver::HitAt(*at); hit; hit = hit->GetParent()) reachable = reachable || hit == chestButton->GetGameObject();
    EXPECT_TRUE(reachable) << "the chest button is covered";

    auto* storage = WindowController::Instance()->GetWindow<CheastStorageWindow>();
    ASSERT_NE(storage, nullptr);
    storage->Show();
    Seconds(1);
    auto* open = Element<Action::OpenCheastStorageWindow>();
    open->Init();
    Seconds(1);
    EXPECT_EQ(shop.GetCheastData(0), 0) << "the stored chest was opened";
    WindowController::Instance()->CloseAll();
    Seconds(2);

    auto* shopWindow = WindowController::Instance()->GetWindow<ShopWindow>();
    ASSERT_NE(shopWindow, nullptr);
    ASSERT_FALSE(shopWindow->IsOpen());
    auto* scroll = Element<Action::ShopWindowScrollTo>();
    scroll->m_ScrollTo = ShopTabs::Cheasts;
    scroll->m_AutoOpenShopWindow = true;
    scroll->Init();
    Frames(4);
    EXPECT_TRUE(shopWindow->IsOpen() || shopWindow->GetGameObject()->ActiveSelf());
    Seconds(1);
    ShopScrollModule* module = shopWindow->scroll_module.Get();
    ASSERT_NE(module, nullptr);
    const float glided = module->Content()->GetAnchoredPosition().y;
    EXPECT_GT(glided, 100) << "the page left its top";
    // Where the chests' tab itself takes the page.
    module->SetTab(static_cast<int>(ShopTabs::Cheasts), 0);
    Seconds(1);
    EXPECT_NEAR(glided, module->Content()->GetAnchoredPosition().y, 1);
}

// The continent steps: the bought continent finishes the step that waits for it, and the
// location checker knows the first mine is not on a continent.
TEST_F(TutorialStepScreenTest, TheContinentStepsWaitForTheContinentToBeBought) {
    ASSERT_TRUE(ReachGame());
    ContinentController& continents = *ContinentController::Instance();
    ASSERT_FALSE(continents.IsOpen());
    auto* onContinent = Element<ContinentLocationChecker>();
    onContinent->m_IsCheckChangeLocation = true;
    int there = 0;
    auto s1 = onContinent->OnCompleteState().Subscribe([&](const ::Tutorial::CompleteStateInfo&) { ++there; });
    onContinent->Init();
    EXPECT_EQ(there, 0);

    auto* bought = Element<OpenLocationContinentListener>();
    bought->m_CheckOnStart = true;
    int opened = 0;
    auto s2 = bought->OnCompleteState().Subscribe([&](const ::Tutorial::CompleteStateInfo&) { ++opened; });
    bought->Init();
    EXPECT_EQ(opened, 0);
    SoftCurrencyController::Instance()->AddValueAtIsland(BigIntegerWrapper(1e15), continents.PriceOpenType());
    continents.ClickMapContinentOpen();
    Seconds(1);
    ASSERT_TRUE(continents.IsOpen());
    EXPECT_EQ(opened, 1);
    bought->End();
    bought->Init();
    EXPECT_EQ(opened, 2) << "open already at the step's start";
    onContinent->End();
}

}  // namespace tutorial_step_screen_tests_file
