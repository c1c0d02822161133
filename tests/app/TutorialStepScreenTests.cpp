// The tutorial's step plug-ins that work on the game's windows, in the whole game on the
// manual clock: the searchers of every window, the managers window's listeners, the cards,
// rope and fragments actions.
#include <gtest/gtest.h>

#include "GameScreenFixture.h"
#include "UiDriver.h"
#include "production/Lift/LiftController.h"
#include "production/Managers/ManagerController.h"
#include "production/Managers/ManagerSeat.h"
#include "production/Mines/MinesController.h"
#include "production/Views/LiftView.h"
#include "screens/Cards/CardsWindow.h"
#include "screens/Managers/ManagerLinesBlock.h"
#include "screens/Managers/ManagersWindow.h"
#include "screens/Map/MapWindow.h"
#include "screens/Prestige/PrestigeWindow.h"
#include "screens/Shop/CheastStorageWindow.h"
#include "screens/Shop/OpenCheastWindow.h"
#include "screens/Shop/ShopScrollModule.h"
#include "screens/Shop/ShopWindow.h"
#include "screens/Tutorial/Steps/ShopStepElements.h"
#include "screens/Tutorial/Steps/StepSearchers.h"
#include "shop/ShopController.h"
#include "continents/ContinentController.h"
#include "screens/Continents/ContinentTasksViewController.h"
#include "screens/Boosters/BoosterCard.h"
#include "equipment/SuperManagerFragmentController.h"
#include "progression/Boosters/BoosterController.h"
#include "progression/Expeditions/ExpeditionController.h"
#include "screens/Boosters/BoostersWindow.h"
#include "screens/Continents/ContinentMinesWindow.h"
#include "screens/Continents/SuperManagerShopWindow.h"
#include "screens/Continents/ContinentButtonManager.h"
#include "screens/SuperManagers/SuperManagerPopups.h"
#include "continents/SuperManagerShopController.h"
#include "supermanagers/SuperManagersController.h"
#include "world/Currency/ContinentCurrencyController.h"
#include "ui/Hud/BottonPanelModul.h"
#include "screens/Expeditions/ExpeditionWindow.h"
#include "tutorial/Action/ScrollRectMoveTo.h"
#include "tutorial/Listeners/ProgressionListeners.h"
#include "world/Prestige/PrestigeController.h"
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

// Each test builds step elements on bare objects, fills in their fields, and calls Init and End by
// hand, in place of a running lesson. The elements work on the game's real windows and
// controllers, so a test first brings the game to the state the step expects, then moves the clock
// with Seconds or Frames before it looks at the result.
class TutorialStepScreenTest : public GameScreenTest {
protected:
    static ManagersWindow& Window() { return *WindowController::Instance()->GetWindow<ManagersWindow>(); }
    // The cast is unchecked: it relies on the manager registered for the line being a ManagerSeat,
    // and the result is dereferenced at once, so the line must already have its view.
    static Manager& Seat(const LineKey& line) { return *static_cast<ManagerSeat*>(ManagerController::Instance()->GetManager(line))->View(); }
    // Buys the first shaft with a tap on its price button. The fatal checks leave this helper
    // alone, so after a failure the calling test still runs on without a shaft.
    void OpenFirstShaft() {
        MinesController& mines = *MinesController::Instance();
        ASSERT_TRUE(UiDriver::Click(mines.buy_block->soft_button.Get()));
        // The mine does not have to exist right after the tap, so frames are run until it is
        // counted. The limit of 600 turns a purchase that never lands into a failed check instead
        // of an endless loop.
        for (int i = 0; i < 600 && mines.GetMinesCount() == 0; ++i) Frames(1);
        ASSERT_EQ(mines.GetMinesCount(), 1);
        Seconds(3);
    }
    template <typename T>
    T* Element() {
        // Every call makes a new object with a fresh component whose fields hold their defaults.
        // Callers set the fields between this call and Init, which is when the step reads its
        // surroundings.
        return engine::GameObject::Create("Step")->AddComponent<T>();
    }
    // Counts how often a listener completes between Init and End. The subscription comes before
    // Init so that a completion raised inside Init is counted, and no frame runs in between, so
    // the answer tells only whether the condition holds right now.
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
    // Two hires are needed: one manager takes the shaft's seat and the other is left waiting. With
    // a single hire the last manager of the group could be the seated one, which the check below
    // rules out.
    for (int hire = 0; hire < 2; ++hire) {
        ASSERT_TRUE(UiDriver::Click(window.add_btn.Get()));
        Seconds(0.5);
    }
    auto placed = ManagerController::Instance()->GetManagerData(LineKey::Mine(0));
    auto waiting = ManagerController::Instance()->LocalData()->AllGroupManagers(ProductionGroup::Mine).back();
    ASSERT_NE(placed, waiting);

    // The searcher finds the waiting manager's line and keeps it until cleared.
    auto* searcher = Element<Searcher::ManagerLineSearcher>();
    // The searcher is told a kind and a name id, not a particular manager, so it has to find the
    // line by comparing these two values.
    searcher->m_ManagerType = waiting->manager_type;
    searcher->m_Index = waiting->name_id;
    searcher->Init();
    ui::Button* line = searcher->GetButton();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line, window.GetButtonManagerLine(waiting->manager_type, waiting->name_id));
    // The second ask must give the same button as the first. Clearing then drops the target, and
    // the next ask has to find the line afresh in a window that has not changed.
    EXPECT_EQ(searcher->GetButton(), line);
    searcher->ClearTargetButton();
    EXPECT_EQ(searcher->GetButton(), line) << "searched again, the same line";

    // A catcher on the found line finishes its step when the player taps the line.
    auto* catcher = Element<Condition::ButtonClickCatcher>();
    // The catcher takes its button from the searcher, so the searcher is assigned before Init. The
    // counter is subscribed before Init as well, and the tap comes last.
    catcher->m_Searcher = searcher;
    int caught = 0;
    auto s = catcher->OnCompleteState().Subscribe([&](const ::Tutorial::CompleteStateInfo&) { ++caught; });
    catcher->Init();
    ASSERT_TRUE(UiDriver::Click(line));
    Seconds(0.5);
    EXPECT_EQ(caught, 1);
    catcher->End();
    // The waiting manager now sits at the mine, so the catcher listened beside the line's own
    // click handler and did not replace it.
    EXPECT_EQ(ManagerController::Instance()->GetManagerData(LineKey::Mine(0)), waiting) << "the tap did its own work too";

    // The tab shown and the manager chosen.
    auto* tab = Element<SelectTypeManagersWindowListener>();
    tab->m_ManagerType = window.GetSelectType();
    EXPECT_EQ(Fires(*tab), 1);
    // Picks a kind that surely differs from the tab on show: MoveSpeed when the tab is Sale, Sale
    // in every other case. The same element is used again, so Init must compare with the field's
    // present value.
    tab->m_ManagerType = window.GetSelectType() == ManagerType::Sale ? ManagerType::MoveSpeed : ManagerType::Sale;
    EXPECT_EQ(Fires(*tab), 0);
    int index = -1;
    ManagerType type = ManagerType::MoveSpeed;
    // Both variables are filled in by the call; the starting values of -1 and MoveSpeed mean
    // nothing if it returns false, which is why the check is fatal.
    ASSERT_TRUE(window.GetIndexAndTypeSelectedManager(index, type));
    auto* chosen = Element<CheckAssignSuperManagerListener>();
    chosen->m_Index = index;
    chosen->m_ManagerType = type;
    EXPECT_EQ(Fires(*chosen), 1);
    // Only the index is changed and the kind still matches, so a listener that compared the kind
    // alone would fire here and fail the test.
    chosen->m_Index = index + 1;
    EXPECT_EQ(Fires(*chosen), 0);
}

TEST_F(TutorialStepScreenTest, TheCardsActionOpensTheShaftsCardsAndTheRopeHiderHidesTheRopeForItsStep) {
    ASSERT_TRUE(ReachGame());
    OpenFirstShaft();
    auto* cards = WindowController::Instance()->GetWindow<CardsWindow>();
    ASSERT_NE(cards, nullptr);
    // The window is first set to another group. Finding Mine selected afterwards then proves that
    // the action chose it, and not that it was the window's default.
    cards->SelectGroup(ProductionGroup::Trade);
    Element<Action::ShowCardsWindow>()->Init();
    Seconds(0.5);
    EXPECT_TRUE(cards->IsOpen());
    EXPECT_EQ(cards->GetSelectGroup(), ProductionGroup::Mine);
    cards->Close();
    Seconds(0.5);

    engine::GameObject* rope = LiftController::Instance()->ViewLiftBase()->Rope();
    ASSERT_NE(rope, nullptr);
    // The rope has to be visible beforehand, otherwise its hiding in Init and its return in End
    // could not be told from a rope that was hidden all along.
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
    // The counts below start from zero: the element with no amount leaves 0, the first gift makes
    // it 1, and opening the chest brings it back to 0.
    ASSERT_EQ(shop.GetCheastData(0), 0);

    // This element keeps its default amount of 0. It must log the missing setting and give
    // nothing.
    auto* none = Element<Action::AddChestReward>();
    none->Init();
    EXPECT_TRUE(m_Log.Contains("m_RewardAmount = 0"));
    EXPECT_EQ(shop.GetCheastData(0), 0);
    auto* give = Element<Action::AddChestReward>();
    give->m_RewardAmount = 1;
    give->Init();
    // The second Init finds one chest stored and adds none, so the count stays at 1 and not 2. A
    // step that is started again therefore does not hand out a second chest.
    give->Init();
    EXPECT_EQ(shop.GetCheastData(0), 1) << "given only while none is stored";

    // The HUD button is requested only now that a chest is stored. The second that follows lets it
    // settle before its place on the screen is measured.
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
    // The hit test may return a child of the button, such as its picture, so the walk goes up
    // through the parents until the button's own object turns up. If something else covers the
    // centre, the walk ends at the root without meeting it.
    for (engine::GameObject* hit = UiDriver::HitAt(*at); hit; hit = hit->GetParent()) reachable = reachable || hit == chestButton->GetGameObject();
    EXPECT_TRUE(reachable) << "the chest button is covered";

    auto* storage = WindowController::Instance()->GetWindow<CheastStorageWindow>();
    ASSERT_NE(storage, nullptr);
    // The storage window is shown first because the step works on its contents; the step then
    // opens the chest, and the stored count falls from 1 to 0.
    storage->Show();
    Seconds(1);
    auto* open = Element<Action::OpenCheastStorageWindow>();
    open->Init();
    Seconds(1);
    EXPECT_EQ(shop.GetCheastData(0), 0) << "the stored chest was opened";
    // Everything is closed and given time to go away, because the next step must open the shop by
    // itself and the test insists that the shop is shut before it starts.
    WindowController::Instance()->CloseAll();
    Seconds(2);

    auto* shopWindow = WindowController::Instance()->GetWindow<ShopWindow>();
    ASSERT_NE(shopWindow, nullptr);
    ASSERT_FALSE(shopWindow->IsOpen());
    auto* scroll = Element<Action::ShopWindowScrollTo>();
    scroll->m_ScrollTo = ShopTabs::Cheasts;
    // With this flag the step opens the shop window itself, so the test makes no call to show it.
    scroll->m_AutoOpenShopWindow = true;
    scroll->Init();
    // Four frames cover the two that the step waits before it moves the page. The full second
    // after them lets the glide finish before the position is read.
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
    // The expected place is measured, not written down: the page is sent to the same tab by the
    // scroll module, and both positions must agree within one unit. A change of the shop's layout
    // moves both alike.
    EXPECT_NEAR(glided, module->Content()->GetAnchoredPosition().y, 1);
}

// The continent steps: the bought continent finishes the step that waits for it, and the
// location checker knows the first mine is not on a continent.
TEST_F(TutorialStepScreenTest, TheContinentStepsWaitForTheContinentToBeBought) {
    ASSERT_TRUE(ReachGame());
    ContinentController& continents = *ContinentController::Instance();
    // The continent must still be closed, since both listeners are expected to stay silent on
    // their first Init.
    ASSERT_FALSE(continents.IsOpen());
    auto* onContinent = Element<ContinentLocationChecker>();
    onContinent->m_IsCheckChangeLocation = true;
    int there = 0;
    auto s1 = onContinent->OnCompleteState().Subscribe([&](const ::Tutorial::CompleteStateInfo&) { ++there; });
    onContinent->Init();
    EXPECT_EQ(there, 0);

    auto* bought = Element<OpenLocationContinentListener>();
    // With this flag the listener also looks at the state when it starts. Here the continent is
    // still closed, so the first Init must not complete the step.
    bought->m_CheckOnStart = true;
    int opened = 0;
    auto s2 = bought->OnCompleteState().Subscribe([&](const ::Tutorial::CompleteStateInfo&) { ++opened; });
    bought->Init();
    EXPECT_EQ(opened, 0);
    // The coins go to the island whose currency the opening is priced in, which the controller
    // names itself; the amount is simply far more than enough.
    SoftCurrencyController::Instance()->AddValueAtIsland(BigIntegerWrapper(1e15), continents.PriceOpenType());
    continents.ClickMapContinentOpen();
    Seconds(1);
    ASSERT_TRUE(continents.IsOpen());
    EXPECT_EQ(opened, 1);
    bought->End();
    bought->Init();
    // The subscription lives on through End and the second Init, so the count runs on: 0 while
    // closed, 1 at the purchase, 2 when the restarted step finds the continent already open.
    EXPECT_EQ(opened, 2) << "open already at the step's start";
    onContinent->End();
}

// Every searcher that finds nothing answers none and says why; the continent mines window's
// own complaint about an index past its panels comes first.
TEST_F(TutorialStepScreenTest, ASearcherWithNothingToFindAnswersNoneAndSaysWhy) {
    ASSERT_TRUE(ReachGame());
    for (const auto& description : BoosterController::Instance()->GetDescriptions()) ASSERT_FALSE(description->Obtained()) << "a new game owns no booster";
    // The expeditions window with no offer on show.
    auto* expeditionWindow = WindowController::Instance()->GetWindow<ExpeditionWindow>();
    ASSERT_NE(expeditionWindow, nullptr);
    // Switching off every card leaves the searcher no active offer, whatever the new game has
    // prepared in this window.
    for (ExpeditionObject* card : expeditionWindow->Cards()) card->GetGameObject()->SetActive(false);
    auto* beyond = Element<Searcher::ContinentMinePanelSearcher>();
    beyond->m_IndexPanel = 99;
    // Each row pairs a searcher with the messages that its failed search must log. The last
    // message is the searcher's own and is checked again on the second ask, so a new row must keep
    // that one at the end.
    const struct {
        const char* name;
        Searcher::Searcher* searcher;
        std::vector<const char*> logged;
    } cases[] = {
        {"booster card", Element<Searcher::BoosterWindowCardSearcher>(), {"There are no active cards in the window, apparently there is a checkpoint on the state"}},
        {"expedition", Element<Searcher::ExpeditionWindowExpeditionSearcher>(),
         {"There are no active expedition in the window, apparently there is a checkpoint on the state"}},
        {"continent mine", beyond,
         {"index < 0 || index >= m_PanelsPool.ActiveElements.Count", "There are no active element pool in the window, apparently there is a checkpoint on the state"}},
        {"prestige line", Element<Searcher::SearcherIslandPrestigeButton>(), {"SearcherIslandPrestigeButton >>> "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_Log.Clear();
        // The cast finds out whether the searcher also takes part in the step's start. Those that
        // do not are asked for their button straight away.
        if (auto* init = dynamic_cast<::Tutorial::ITutorialStateInit*>(c.searcher)) init->Init();
        EXPECT_EQ(c.searcher->GetButton(), nullptr);
        for (const char* line : c.logged) EXPECT_TRUE(m_Log.Contains(line)) << line;
        // Nothing was kept: the next ask searches, and says so, again.
        m_Log.Clear();
        EXPECT_EQ(c.searcher->GetButton(), nullptr);
        EXPECT_TRUE(m_Log.Contains(c.logged.back()));
    }
}

// Where there is something to find: the owned booster's card and not the one for sale, the
// first expedition offer, a continent mine's buy button and the super-manager shop's buy card,
// each kept once found.
TEST_F(TutorialStepScreenTest, TheSearchersFindTheOwnedBoosterTheFirstExpeditionAMinesBuyButtonAndTheShopsBuyCard) {
    ASSERT_TRUE(ReachGame());
    OpenContentGates();
    BoosterController& boosters = *BoosterController::Instance();
    // Puts the booster with id 1 in stock, which makes it the one card the searcher may pick; the
    // id is checked again on the card that it finds.
    boosters.AddBoost(1, 2, true);
    boosters.ShowWindow();
    Seconds(1);
    auto* boostersWindow = WindowController::Instance()->GetWindow<BoostersWindow>();
    ASSERT_TRUE(boostersWindow && boostersWindow->GetGameObject()->ActiveInHierarchy());
    auto* booster = Element<Searcher::BoosterWindowCardSearcher>();
    booster->Init();
    ui::Button* card = booster->GetButton();
    ASSERT_NE(card, nullptr);
    // The searcher returns a bare button, so the card it belongs to is found by climbing from the
    // button through its parents until one of them is the object of a card in the window's list.
    BoosterCard* owner = nullptr;
    for (const auto& c : boostersWindow->NotActivatedBoosts())
        for (engine::GameObject* o = card->GetGameObject(); o && !owner; o = o->GetParent())
            if (o == c->GetGameObject()) owner = c.Get();
    ASSERT_NE(owner, nullptr);
    EXPECT_TRUE(owner->description->Obtained());
    EXPECT_EQ(owner->description->ID(), 1);
    EXPECT_EQ(booster->GetButton(), card);
    WindowController::Instance()->CloseAll();
    Seconds(1);

    ExpeditionController& expeditions = *ExpeditionController::Instance();
    // Old expedition data is cleared before the tutorial's expedition is generated, so the offers
    // on show do not depend on what the game had rolled before.
    expeditions.GetData().ClearExpeditionData();
    expeditions.GenerateTutorialExpedition();
    auto* expeditionWindow = WindowController::Instance()->GetWindow<ExpeditionWindow>();
    ASSERT_NE(expeditionWindow, nullptr);
    expeditions.ShowWindow();
    Seconds(1);
    // The expected offer is the first active card in the window's own order. Inactive cards are
    // skipped, as the searcher must skip them too.
    ExpeditionObject* first = nullptr;
    for (ExpeditionObject* c : expeditionWindow->Cards())
        if (!first && c->GetGameObject()->ActiveSelf()) first = c;
    ASSERT_NE(first, nullptr);
    auto* expedition = Element<Searcher::ExpeditionWindowExpeditionSearcher>();
    expedition->Init();
    ui::Button* offer = expedition->GetButton();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer, first->GetGameObject()->GetComponentInChildren<ui::Button>(true));
    WindowController::Instance()->CloseAll();
    Seconds(1);

    ContinentController& continents = *ContinentController::Instance();
    // Exactly the opening price is added, in the currency it is asked in, because the continent
    // has to be bought before its mines window can be opened.
    SoftCurrencyController::Instance()->AddValueAtIsland(BigIntegerWrapper(continents.PriceToOpen()), continents.PriceOpenType());
    continents.ClickMapContinentOpen();
    ASSERT_TRUE(continents.IsOpen());
    continents.OpenContinentWindow();
    Seconds(1);
    ContinentMinesWindow& mines = *ContinentTasksViewController::Instance()->m_MinesWindow.Get();
    ASSERT_TRUE(mines.GetGameObject()->ActiveInHierarchy());
    // Two panels are the least this check can work with, as the button of panel 1 is compared with
    // that of panel 0.
    ASSERT_GE(mines.Panels().size(), 2u);
    auto* mine = Element<Searcher::ContinentMinePanelSearcher>();
    // The second panel is asked for on purpose: a searcher that ignored its index and took the
    // first panel would return the wrong button and fail.
    mine->m_IndexPanel = 1;
    mine->Init();
    ui::Button* buy = mine->GetButton();
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy, mines.GetElementPool(1)->BuyButton());
    EXPECT_NE(buy, mines.GetElementPool(0)->BuyButton());
    EXPECT_EQ(mine->GetButton(), buy);

    // The super-manager shop is reached through the tab in the mines window, so that window must
    // still be open here.
    ASSERT_TRUE(UiDriver::Click(mines.m_ManagerTab.Get()));
    Seconds(1);
    auto* shopWindow = WindowController::Instance()->GetWindow<SuperManagerShopWindow>();
    ASSERT_TRUE(shopWindow && shopWindow->GetGameObject()->ActiveInHierarchy());
    auto* shop = Element<Searcher::SuperManagerShopWindowBuyCardSearcher>();
    shop->Init();
    ui::Button* draw = shop->GetButton();
    ASSERT_NE(draw, nullptr);
    EXPECT_EQ(draw, shopWindow->ButtonBuySuperManager()->m_Button.Get());
    EXPECT_EQ(shop->GetButton(), draw);
}

// The fragments step hands its super manager's fragments out, reported as the tutorial's.
TEST_F(TutorialStepScreenTest, TheFragmentsStepHandsOutItsFragments) {
    ASSERT_TRUE(ReachGame());
    SuperManagerFragmentController& fragments = *Hollin::Beans::Find<SuperManagerFragmentController>();
    auto* step = Element<Action::TutorIncreaseFragments>();
    step->m_Key = 1;
    step->m_Count = 7;
    // The stock is read first and the difference compared, so the test holds for any starting
    // count: from 0 the step must lead to 7. End runs before the check, so it must not add the
    // fragments a second time.
    const int before = fragments.GetFragmentsCount(1);
    step->Init();
    step->End();
    EXPECT_EQ(fragments.GetFragmentsCount(1), before + 7);
}

// The managers step scrolls the list so that the asked manager's line shows at the top of
// the view, or as far as the list reaches for the last lines; an unknown manager moves nothing.
TEST_F(TutorialStepScreenTest, TheManagersScrollStepBringsTheAskedManagersLineIntoView) {
    ASSERT_TRUE(ReachGame());
    OpenFirstShaft();
    Soft().AddValueAtIsland(BigIntegerWrapper(1e15), Island::Island1);
    ASSERT_TRUE(UiDriver::Click(Seat(LineKey::Mine(0)).GetGameObject()));
    Seconds(0.5);
    ManagersWindow& window = Window();
    ASSERT_TRUE(window.IsOpen());
    // Fourteen hires make the list longer than its view. Without that there would be nothing to
    // scroll, and the check on the reach below would stop the test.
    for (int hire = 0; hire < 14; ++hire) {
        ASSERT_TRUE(UiDriver::Click(window.add_btn.Get()));
        Seconds(0.5);
    }
    Windows::Managers::ManagerLinesBlock& block = *window.lines_block.Get();
    auto* content = block.m_Content->GetComponent<ui::RectTransform>();
    auto* view = block.m_ScrollRect->GetGameObject()->GetComponent<ui::RectTransform>();
    ASSERT_TRUE(content && view);
    const float viewHeight = view->GetSizeDelta().y;
    // The reach is the farthest the list can scroll: its height less the height of the view. A
    // list of 1500 units in a view of 600 could move by 900.
    const float reach = content->GetSizeDelta().y - viewHeight;
    ASSERT_GT(reach, block.m_LineStep) << "the list is longer than its view";

    auto* step = Element<Action::ManagersWindowScrollToManager>();
    int atTop = 0;
    int atEnd = 0;
    for (const auto& line : block.Lines()) {
        SCOPED_TRACE(line->GetGameObject()->GetName());
        auto* rect = line->GetGameObject()->GetComponent<ui::RectTransform>();
        // Positions run downwards as negative values and mark the middle of a line, so the sign is
        // turned and half a line taken off. A line at -150 with a step of 100 has its top at 100.
        const float top = -rect->GetAnchoredPosition().y - block.m_LineStep / 2;
        int index = -1;
        ManagerType type = ManagerType::MoveSpeed;
        // A line does not hand out its manager here, so every manager of the group is tried
        // against it until the kind and name id that the step needs are known.
        for (const auto& data : ManagerController::Instance()->LocalData()->AllGroupManagers(ProductionGroup::Mine))
            if (line->CheckManagerSettings(data->manager_type, data->name_id)) {
                index = data->name_id;
                type = data->manager_type;
            }
        ASSERT_GE(index, 0);
        // Two managers of one kind and name share their lines' settings: the first line is theirs.
        bool repeated = false;
        // Looks only at the lines above the present one. The step would stop at the first line
        // with these settings, so a later twin has no position of its own to check.
        for (const auto& earlier : block.Lines()) {
            if (earlier == line) break;
            repeated = repeated || earlier->CheckManagerSettings(type, index);
        }
        if (repeated) continue;
        // Start from the far end of the list from the line.
        content->SetAnchoredPosition({content->GetAnchoredPosition().x, top <= reach / 2 ? reach : 0});
        step->m_Index = index;
        step->m_ManagerType = type;
        step->Init();
        step->End();
        const float y = content->GetAnchoredPosition().y;
        // The whole line has to lie between the top and the bottom edge of the view, with half a
        // unit allowed for rounding.
        EXPECT_GE(top, y - 0.5f) << "the line's top shows";
        EXPECT_LE(top + block.m_LineStep, y + viewHeight + 0.5f) << "the line's bottom shows";
        // With a reach of 900, a line whose top is at 300 brings the list to 300, while one at
        // 1200 cannot lead the view and leaves the list at 900.
        if (top <= reach) {
            EXPECT_NEAR(y, top, 0.5f) << "the line leads the view";
            ++atTop;
        } else {
            EXPECT_NEAR(y, reach, 0.5f) << "the list's end";
            ++atEnd;
        }
    }
    // Both outcomes must have occurred. Otherwise a list that fits too well, or one made up of
    // repeated lines, could pass without testing the stop at the end.
    EXPECT_GT(atTop, 1);
    EXPECT_GT(atEnd, 0);

    content->SetAnchoredPosition({content->GetAnchoredPosition().x, 0});
    m_Log.Clear();
    // Only the index changes; the kind is still that of the last line checked. No line carries
    // 999, so the step must log the miss and leave the list at its top.
    step->m_Index = 999;
    step->Init();
    EXPECT_TRUE(m_Log.Contains("managerLine == null"));
    EXPECT_EQ(content->GetAnchoredPosition().y, 0);
}

// The scroll step sets its scroll view to its place: 1 the top, 0 the bottom.
TEST_F(TutorialStepScreenTest, TheScrollStepSetsItsScrollViewToItsPlace) {
    ASSERT_TRUE(ReachGame());
    auto* shopWindow = WindowController::Instance()->GetWindow<ShopWindow>();
    ASSERT_NE(shopWindow, nullptr);
    shopWindow->Show();
    Seconds(1);
    ShopScrollModule& module = *shopWindow->scroll_module.Get();
    ui::ScrollRect* scroll = module.m_ScrollRect.Get();
    ASSERT_NE(scroll, nullptr);
    // A scroll view without a viewport of its own is measured by its own rectangle.
    auto* view = scroll->viewport ? scroll->viewport.Get() : scroll->GetGameObject()->GetComponent<ui::RectTransform>();
    const float reach = module.Content()->GetSizeDelta().y - view->GetSizeDelta().y;
    ASSERT_GT(reach, 100) << "the shop's page is longer than its view";
    auto* step = Element<Action::ScrollRectMoveTo>();
    step->m_ScrollRect = scroll;
    // The expected offset is the reach times one minus the value: 0.25 stands a quarter of the way
    // up from the bottom, so the page is moved by three quarters of the reach. Neighbouring rows
    // differ, so each must really move the page.
    const struct {
        float value;
        float contentY;
    } cases[] = {{0, reach}, {1, 0}, {0.25f, reach * 0.75f}, {0.5f, reach * 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        step->m_Value = c.value;
        step->Init();
        step->End();
        // The scroll view's own figure and the true offset of the page are both checked, so a
        // value that was stored but not applied would be noticed.
        EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), c.value, 1e-3);
        EXPECT_NEAR(module.Content()->GetAnchoredPosition().y, c.contentY, 1);
    }
    Element<Action::ScrollRectMoveTo>()->Init();  // without a scroll view: nothing to move
}

// The map step centres the board on its marker a frame after it starts, only while the map
// is open; the map's own edges may hold it back afterwards.
TEST_F(TutorialStepScreenTest, TheMapStepCentresTheBoardOnItsMarkerWhileTheMapIsOpen) {
    ASSERT_TRUE(ReachGame());
    auto* map = WindowController::Instance()->GetWindow<MapWindow>();
    ASSERT_TRUE(map && map->m_MainMap);
    engine::GameObject* board = map->m_MainMap.Get();
    // The step moves the board inside its parent, so this parent serves as the fixed frame in
    // whose middle the markers are expected.
    engine::GameObject* frame = board->GetParent();
    ASSERT_NE(frame, nullptr);
    auto* step = Element<Action::SetMapStartPosition>();
    auto* far = map->GetMapIsland({Island::Island2, Location::Location1});
    ASSERT_NE(far, nullptr);
    step->m_TargetRectTransform = engine::Ref<engine::GameObject>(far->GetGameObject());
    ASSERT_FALSE(map->GetGameObject()->ActiveSelf());
    const engine::Vector3 shut = board->localPosition;
    step->Init();
    // Three frames go by, more than the one the step waits, so a delayed move of the closed map
    // would show up here.
    Frames(3);
    EXPECT_EQ(board->localPosition.x, shut.x) << "the closed map stays put";
    EXPECT_EQ(board->localPosition.y, shut.y);

    map->Show();
    Seconds(1);
    ASSERT_TRUE(map->GetGameObject()->ActiveSelf());
    // The player's dragging keeps the board inside its edges; it is held still here so the
    // centring itself shows.
    ASSERT_TRUE(map->m_MapMovement);
    map->m_MapMovement->SetEnabled(false);
    const struct {
        const char* name;
        LocationKey key;
    } cases[] = {{"another island", {Island::Island2, Location::Location1}},
                 {"the current mine", {Island::Island1, Location::Location1}},
                 {"the first island's next mine", {Island::Island1, Location::Location2}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* location = map->GetMapIsland(c.key);
        ASSERT_NE(location, nullptr);
        engine::GameObject* marker = location->GetGameObject();
        step->m_TargetRectTransform = engine::Ref<engine::GameObject>(marker);
        const engine::Vector3 before = board->localPosition;
        step->Init();
        // End comes before the frame in which the board moves. The centring that Init has set
        // going must still take place after the step is over.
        step->End();
        EXPECT_EQ(board->localPosition.x, before.x) << "not before the next frame";
        Frames(2);
        // World positions are compared because the marker and the frame have different parents,
        // which makes their local positions incomparable.
        const engine::Vector3 centre = frame->GetPosition();
        const engine::Vector3 at = marker->GetPosition();
        EXPECT_NEAR(at.x, centre.x, 1e-3) << "the marker sits in the middle of the map's frame";
        EXPECT_NEAR(at.y, centre.y, 1e-3);
        EXPECT_EQ(board->localPosition.z, before.z);
    }
    // Movement is switched back on so that the map is left as it was found.
    map->m_MapMovement->SetEnabled(true);
}

// The prestige step finds the prestige button of the line of the cheapest prestige; with the
// overview's lines gone it names the location it looked for.
TEST_F(TutorialStepScreenTest, ThePrestigeSearcherFindsTheCheapestPrestigesButton) {
    ASSERT_TRUE(ReachGame());
    OpenFirstShaft();
    PrestigeController& prestige = *PrestigeController::Instance();
    // The description is used again after the window has been cleared, for the key in the expected
    // message, so it is taken from the controller and not from a line of the window.
    const PrestigeDescription* cheapest = prestige.CheapestDescription();
    ASSERT_NE(cheapest, nullptr);
    prestige.ShowWindow();
    Seconds(1);
    auto* window = WindowController::Instance()->GetWindow<PrestigeWindow>();
    ASSERT_TRUE(window && window->GetGameObject()->ActiveInHierarchy());
    // With only one line a searcher that returned just any button would pass; the loop further
    // down checks that the found button belongs to no other line.
    ASSERT_GE(window->ActiveLines().size(), 2u) << "a prestige line and a line of a mine to buy";
    PrestigeWindow::PrestigeLine* expected = nullptr;
    for (const auto& line : window->ActiveLines())
        if (!expected && line->Key() == cheapest->Key) expected = line.Get();
    ASSERT_NE(expected, nullptr);

    auto* searcher = Element<Searcher::SearcherIslandPrestigeButton>();
    // The window is given to the searcher directly, and the log is cleared so that a successful
    // search can be shown to report no error.
    searcher->m_PrestigeWindow = engine::Ref<PrestigeWindow>(window);
    m_Log.Clear();
    ui::Button* button = searcher->GetButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button, expected->PrestigeButton());
    EXPECT_TRUE(m_Log.Errors().empty());
    for (const auto& line : window->ActiveLines()) {
        if (line.Get() != expected) {
            EXPECT_NE(button, line->PrestigeButton());
        }
    }

    // The lines are removed while the searcher still has a successful search behind it. It must
    // look again and answer none, not hand back the button it found before.
    window->Clear();
    EXPECT_EQ(searcher->GetButton(), nullptr);
    EXPECT_TRUE(m_Log.Contains("SearcherIslandPrestigeButton >>> doesn't find Prestige line with location key " + cheapest->Key.ToString()));
}

// The world map puts its continent button on itself when it first opens: before that the
// searcher finds nothing and says so, afterwards it finds that button.
TEST_F(TutorialStepScreenTest, TheContinentButtonSearcherFindsTheMapsButtonOnceTheMapHasOpened) {
    ASSERT_TRUE(ReachGame());
    auto* searcher = Element<Searcher::ContinentButtonSearcher>();
    searcher->Init();
    // The search takes in inactive objects as well, so the button does not exist yet at all; it is
    // not merely hidden.
    ASSERT_EQ(engine::Engine::Get().FindObjectOfType<ContinentButtonManager>(true), nullptr);
    EXPECT_EQ(searcher->GetButton(), nullptr);
    EXPECT_TRUE(m_Log.Contains("There is no continent button on the map yet"));
    ASSERT_TRUE(UiDriver::Click(GUIController::Instance()->GetGameUI()->BottomPanelModule()->mapButton.Get()));
    Seconds(1);
    auto* continent = engine::Engine::Get().FindObjectOfType<ContinentButtonManager>(true);
    ASSERT_NE(continent, nullptr);
    // The same searcher is asked again without a new Init, so its earlier failure must not have
    // been remembered.
    ui::Button* button = searcher->GetButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button, continent->m_OpenButton.Get());
    EXPECT_EQ(searcher->GetButton(), button);
}

// While the shop's tutorial step runs the buy card asks nothing and draws the tutorial's
// manager; once the step ends the shop charges its price again, also for a lesson left
// half-way.
TEST_F(TutorialStepScreenTest, TheShopsTutorModeStepMakesOnlyItsOwnDrawFree) {
    ASSERT_TRUE(ReachGame());
    OpenContentGates();
    ContinentController& continents = *ContinentController::Instance();
    SoftCurrencyController::Instance()->AddValueAtIsland(BigIntegerWrapper(continents.PriceToOpen()), continents.PriceOpenType());
    continents.ClickMapContinentOpen();
    continents.OpenContinentWindow();
    Seconds(1);
    ASSERT_TRUE(UiDriver::Click(ContinentTasksViewController::Instance()->m_MinesWindow->m_ManagerTab.Get()));
    Seconds(1);
    auto* window = WindowController::Instance()->GetWindow<SuperManagerShopWindow>();
    ASSERT_TRUE(window && window->GetGameObject()->ActiveInHierarchy());
    SuperManagerShopController& shop = *SuperManagerShopController::Instance();
    SuperManagersController& supers = *SuperManagersController::Instance();
    // This is a copy taken before the step starts, as the step changes the price in the settings.
    // It must be above zero, or a free draw could not be told from a paid one.
    const BigIntegerWrapper price = shop.Settings().Price;
    ASSERT_GT(price, 0);
    const int free = SuperManagerShopController::m_TutorManagerId;
    // The tutorial's manager must not be owned yet, so that owning it after the tap can only come
    // from this draw.
    ASSERT_FALSE(supers.GetSuperManager(free) && supers.GetSuperManager(free)->IsBuy());

    auto* step = Element<Action::SuperManagerShopTutorMode>();
    step->Init();
    EXPECT_EQ(shop.Settings().Price, 0);
    EXPECT_EQ(window->ButtonBuySuperManager()->m_PriceText->GetText(), "0");
    auto& gems = *ContinentCurrencyController::Instance();
    // The gem balance is kept as text and compared after the draw: the manager is owned, yet the
    // balance is unchanged.
    const std::string blue = gems.GetCurrencyValue(ContinentCurrencyType::BlueGems)->ToString();
    ASSERT_TRUE(UiDriver::Click(window->ButtonBuySuperManager()->m_Button.Get()));
    Seconds(1);
    ASSERT_NE(shop.GetRandomElement(), nullptr);
    // The shop's draw is otherwise a random one, so the drawn id is compared with the tutorial's
    // to show that the step fixed the result.
    EXPECT_EQ(shop.GetRandomElement()->m_Id, free);
    ASSERT_TRUE(supers.GetSuperManager(free));
    EXPECT_TRUE(supers.GetSuperManager(free)->IsBuy());
    EXPECT_EQ(gems.GetCurrencyValue(ContinentCurrencyType::BlueGems)->ToString(), blue);

    step->End();
    EXPECT_GT(shop.Settings().Price, 0);
    // The label must follow the settings again, since Init had set both to zero and a restored
    // price alone would leave the button showing 0.
    EXPECT_EQ(window->ButtonBuySuperManager()->m_PriceText->GetText(), shop.Settings().Price.ToShortValue());
    // A second end (the step reset after its end) changes nothing.
    step->End();
    // If End restored the price by swapping it with the stored one, a second call would bring back
    // the zero; the price must stay above it.
    EXPECT_GT(shop.Settings().Price, 0);
}

}  // namespace tutorial_step_screen_tests_file
