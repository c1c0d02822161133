#include "scenes/Tutorial.h"

#include <string>
#include <vector>

#include "core/Hollin/Beans.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RenderQueue.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiSystems.h"
#include "production/Lift/LiftController.h"
#include "production/Managers/ManagerController.h"
#include "production/Managers/ManagerSeat.h"
#include "production/Mines/BuyMineBlock.h"
#include "production/Mines/MinesController.h"
#include "production/Trade/TradeController.h"
#include "screens/Managers/ManagersWindow.h"
#include "production/IProductionController.h"
#include "production/IProductionControllersContainer.h"
#include "production/LineUpgradeButton.h"
#include "screens/Common/ScreenBuilder.h"
#include "screens/Research/ResearchWindow.h"
#include "screens/Tutorial/ClueImbalanceViewController.h"
#include "screens/Tutorial/ResearchWindowLocker.h"
#include "screens/Tutorial/TutorialHintPlacement.h"
#include "screens/Tutorial/TutorialScreensPrefab.h"
#include "screens/Tutorial/Steps/OpenerDailyBonus.h"
#include "screens/Upgrade/UpgradeButton.h"
#include "screens/Upgrade/UpgradeProductionWindow.h"
#include "tutorial/Analytic/TutorialAnalytic.h"
#include "tutorial/BlockRestarter/TutorialEndGameListener.h"
#include "tutorial/BlockStarter/StartSoftTutorialListener.h"
#include "tutorial/ArrowStarters/ArrowStarter.h"
#include "tutorial/ClueImbalance/ClueImbalanceController.h"
#include "tutorial/Listeners/CompleteWorkListener.h"
#include "tutorial/Listeners/OpenCloseWindowListener.h"
#include "tutorial/Listeners/UpgradeLineListener.h"
#include "tutorial/Content/Actions/ChangePlomarkStatusAction.h"
#include "screens/Tutorial/LockBadge.h"
#include "tutorial/Content/Actions/SetBlockerPurchaseViewAction.h"
#include "tutorial/Content/ContentBlockerController.h"
#include "tutorial/Tutorial/HardTutorialController.h"
#include "tutorial/Tutorial/TutorialBlock.h"
#include "tutorial/Tutorial/TutorialBlockActivatorAfterState.h"
#include "tutorial/Tutorial/TutorialBlockActivatorFirstRun.h"
#include "tutorial/Tutorial/TutorialState.h"
#include "tutorial/Tutorial/TutorialTargetStep.h"
#include "ui/Windows/WindowController.h"
#include "world/Currency/SoftCurrencyController.h"
#include "screens/Tutorial/TutorialArrowClickPool.h"
#include "screens/Tutorial/ActiveTutorPanel.h"
#include "core/Hollin/ClassInfo.h"

namespace game::scenes {

// What this subsystem adds to the scenes (its prefabs' classes too) and the plain beans and
// configurators the container makes, in the container's scan order. Only what is listed here
// is in the container's table.
void TutorialClasses() {
    Hollin::Register<::Core::Tutorial::HardTutorialController,
                     ::Tutorial::ClueImbalance::ClueImbalanceViewController,
                     ::Content::ResearchWindowLocker,
                     ::Tutorial::ClueImbalance::ClueImbalanceController,
                     ::Content::ContentBlockerController,
                     ::Tutorial::TutorialArrowClickPool,
                     ::Core::Tutorial::TutorialPanel::ActiveTutorPanel,
                     ::Core::Tutorial::BlockStarter::StartSoftTutorialListener,
                     ::Core::Tutorial::BlockRestarter::TutorialEndGameListener>();
}

namespace {
// The research lab opens for this many coins of the first island.
constexpr double kResearchUnlockPrice = 2500;

using engine::GameObject;
using Tutorial::CompleteStateInfo;
using Tutorial::TutorialTargetStep;
using Windows::Managers::ManagersWindow;

MinesController* Mines() { return MinesController::Instance(); }
MineLine* Shaft(int index) {
    MinesController* mines = Mines();
    return mines && mines->GetMinesCount() > index ? mines->GetMine(index) : nullptr;
}
bool CanPay(const Utility::Datas::BigIntegerWrapper& price) {
    SoftCurrencyController* soft = SoftCurrencyController::Instance();
    return soft && soft->CanBuy(price);
}
template <typename T>
T* OpenWindow() {
    WindowController* windows = WindowController::Instance();
    T* window = windows ? windows->GetWindow<T>() : nullptr;
    return window && window->IsOpen() && window->GetGameObject()->ActiveInHierarchy() ? window : nullptr;
}

GameObject* BuyShaftButton() {
    MinesController* mines = Mines();
    BuyMineBlock* block = mines ? mines->buy_block.Get() : nullptr;
    return block && block->soft_button ? block->soft_button->GetGameObject() : nullptr;
}
GameObject* WorkButton() {
    MineLine* shaft = Shaft(0);
    return shaft ? shaft->GetGameObject()->Find("work_button") : nullptr;
}
GameObject* LiftTap() {
    LiftController* lift = LiftController::Instance();
    return lift && lift->worker_click_catcher ? lift->worker_click_catcher->GetGameObject() : nullptr;
}
GameObject* TradeTap() {
    TradeController* trade = TradeController::Instance();
    return trade && trade->worker_click_catcher ? trade->worker_click_catcher->GetGameObject() : nullptr;
}
bool ShaftWorking() {
    MineLine* shaft = Shaft(0);
    if (!shaft) return false;
    for (MineWorker* miner : shaft->Workers())
        if (!miner->IsIdle()) return true;
    return false;
}
bool LiftWorking() {
    LiftController* lift = LiftController::Instance();
    return lift && lift->worker && !lift->worker->IsIdle();
}
bool TradeWorking() {
    TradeController* trade = TradeController::Instance();
    if (!trade) return false;
    for (TradeWorker* worker : trade->Workers())
        if (!worker->IsIdle()) return true;
    return false;
}
// While the wallet fills: the line that stands idle, from the top of the chain.
GameObject* IdleLine() {
    if (!ShaftWorking()) return WorkButton();
    if (!LiftWorking()) return LiftTap();
    if (!TradeWorking()) return TradeTap();
    return nullptr;
}
Utility::Datas::BigIntegerWrapper ShaftUpgradePrice() {
    MineLine* shaft = Shaft(0);
    return shaft ? shaft->GetPriceForLevels(1) : Utility::Datas::BigIntegerWrapper();
}
Utility::Datas::BigIntegerWrapper ManagerPrice(ProductionGroup group) {
    ManagerController* managers = ManagerController::Instance();
    return managers ? managers->GetManagerPrice(group) : Utility::Datas::BigIntegerWrapper();
}
bool ManagerHired(const LineKey& line) {
    ManagerController* managers = ManagerController::Instance();
    return managers && managers->HasPlacedManager(line);
}
GameObject* ManagerSeatOf(const LineKey& line) {
    ManagerController* managers = ManagerController::Instance();
    auto* seat = managers ? dynamic_cast<ManagerSeat*>(managers->GetManager(line)) : nullptr;
    return seat && seat->View() ? seat->View()->GetGameObject() : nullptr;
}

struct Step {
    std::string name;
    std::string hint;
    std::function<GameObject*()> target;
    std::function<bool()> done;
};

Tutorial::TutorialBlock* BuildBlock(GameObject* root, const std::string& name, const std::vector<Step>& steps,
                                    const std::vector<Tutorial::TutorialBlock*>& after) {
    GameObject* object = GameObject::Create(name, root);
    auto* block = object->AddComponent<Tutorial::TutorialBlock>();
    if (after.empty()) {
        object->AddComponent<Tutorial::TutorialBlockActivatorFirstRun>();
    } else {
        object->AddComponent<Tutorial::TutorialBlockActivatorAfterState>()->m_BlocksMustBeCompleted = after;
    }
    for (std::size_t i = 0; i < steps.size(); ++i) {
        GameObject* stepObject = GameObject::Create(steps[i].name, object);
        auto* state = stepObject->AddComponent<Tutorial::TutorialState>();
        state->m_ID = static_cast<int>(i);
        auto* step = stepObject->AddComponent<TutorialTargetStep>();
        step->m_StateName = steps[i].name;
        step->m_HintKey = steps[i].hint;
        step->m_FindTarget = steps[i].target;
        step->m_IsDone = steps[i].done;
        step->m_CompleteInfo = i + 1 == steps.size() ? CompleteStateInfo::Finish() : CompleteStateInfo::Next();
    }
    return block;
}

// A step made of the step plug-ins themselves: an arrow starter, the elements that finish it
// and the analytics marker.
Tutorial::TutorialState* AddStep(GameObject* block, const std::string& name, int id, bool checkpoint) {
    GameObject* object = GameObject::Create(name, block);
    auto* state = object->AddComponent<Tutorial::TutorialState>();
    state->m_ID = id;
    state->m_Checkpoint = checkpoint;
    object->AddComponent<Common::Tutorial::Analytic::TutorialAnalytic>()->m_StateId = name;
    return state;
}

// The lift's first upgrade: earn its price, open its upgrade window, buy, close.
void BuildLiftUpgradeBlock(GameObject* root, Tutorial::TutorialBlock* after) {
    using namespace Common::Tutorial;
    WindowController* windows = WindowController::Instance();
    UpgradeProductionWindow* window = windows ? windows->GetWindow<UpgradeProductionWindow>() : nullptr;
    if (!window) window = engine::Engine::Get().FindObjectOfType<UpgradeProductionWindow>(true);
    ui::Button* buy = window && window->upgrade_btn ? window->upgrade_btn->m_Button.Get() : nullptr;
    ui::Button* close = window ? window->close_btn.Get() : nullptr;
    if (!buy || !close) {
        engine::Debug::LogError("BuildLiftUpgradeBlock >>> the upgrade window or its buttons are missing");
        return;
    }
    auto liftPrice = [] {
        LiftController* lift = LiftController::Instance();
        return lift ? lift->GetPriceForLevels(1) : Utility::Datas::BigIntegerWrapper();
    };
    auto liftUpgraded = [] { return LiftController::Instance() && LiftController::Instance()->Level() >= 1; };
    Tutorial::TutorialBlock* block = BuildBlock(
        root, "LiftUpgrade",
        {{"EarnForLiftUpgrade", "Tutorial_EarnForLiftUpgrade", IdleLine, [=] { return !liftUpgraded() && CanPay(liftPrice()); }}}, {after});
    GameObject* object = block->GetGameObject();
    // The earning step leads on to the steps below.
    auto* earn = object->GetComponentInChildren<TutorialTargetStep>();
    if (earn) earn->m_CompleteInfo = CompleteStateInfo::Next();
    // A lift upgraded already (a game from before this block) has nothing to learn here.
    if (earn) {
        auto* upgraded = GameObject::Create("LiftUpgradedAlready", earn->GetGameObject())->AddComponent<UpgradeLineListener>();
        upgraded->m_TargetLineKey = LineKey::Lift();
        upgraded->m_TargetLevel = 1;
        upgraded->m_CheckOnStart = true;
        upgraded->m_CompleteStateInfo = CompleteStateInfo::Finish();
    }
    const std::vector<engine::Ref<Window>> onlyUpgrade{engine::Ref<Window>(window)};

    GameObject* open = AddStep(object, "OpenLiftUpgrade", 1, true)->GetGameObject();
    auto* upgradeArrow = open->AddComponent<ArrowStarters::UpgradeButtonArrowStarter>();
    upgradeArrow->m_TargetLine = LineKey::Lift();
    auto* opened = open->AddComponent<OpenCloseWindowListener>();
    opened->m_TargetWindow = window;
    opened->m_ForOpen = true;
    opened->m_CheckOnStart = true;
    opened->m_CompleteStateInfo = CompleteStateInfo::Next();

    // Taken up again after a restart, the block goes back to opening the window.
    GameObject* purchase = AddStep(object, "BuyLiftUpgrade", 2, false)->GetGameObject();
    auto* buyArrow = purchase->AddComponent<ArrowStarters::UIButtonArrowStarter>();
    buyArrow->m_TargetButton = engine::Ref<ui::Button>(buy);
    buyArrow->m_WhiteListWindows = onlyUpgrade;
    buyArrow->m_HideArrowToStartCloseWindows = engine::Ref<Window>(window);
    // Done by the upgrade itself: a tap the wallet cannot pay does not count.
    auto* bought = purchase->AddComponent<UpgradeLineListener>();
    bought->m_TargetLineKey = LineKey::Lift();
    bought->m_IsNotTargetLevel = true;
    bought->m_CheckOnStart = false;
    bought->m_CompleteStateInfo = CompleteStateInfo::Next();
    // The window closed without the upgrade: back to earning its price.
    auto* leftEarly = purchase->AddComponent<OpenCloseWindowListener>();
    leftEarly->m_TargetWindow = window;
    leftEarly->m_ForOpen = false;
    // The step starts as the window's show ends, which may come before the window counts as open.
    leftEarly->m_CheckOnStart = false;
    leftEarly->m_CompleteStateInfo = CompleteStateInfo::GoTo(0);

    GameObject* leave = AddStep(object, "CloseLiftUpgrade", 3, false)->GetGameObject();
    auto* closeArrow = leave->AddComponent<ArrowStarters::UIButtonArrowStarter>();
    closeArrow->m_TargetButton = engine::Ref<ui::Button>(close);
    closeArrow->m_WhiteListWindows = onlyUpgrade;
    auto* closed = leave->AddComponent<OpenCloseWindowListener>();
    closed->m_TargetWindow = window;
    closed->m_ForOpen = false;
    closed->m_CheckOnStart = true;
    closed->m_CompleteStateInfo = CompleteStateInfo::Finish();
}

}  // namespace

namespace {
// The gates of the interface: the cards open with the sixth shaft, the super managers with the
// eighth shaft or the first card, the research lab once paid for, the expeditions with the
// second location.
void BuildContentBlockers() {
    using namespace Content::Actions;
    GameObject* object = GameObject::Create("ContentBlockerController");
    auto* controller = object->AddComponent<Content::ContentBlockerController>();
    GameObject* actions = GameObject::Create("ContentBlockerActions", object);
    auto button = [](const std::string& name) -> GameObject* {
        for (ui::Button* button : engine::Engine::Get().FindObjectsOfType<ui::Button>(true))
            if (button->GetGameObject()->GetName() == name) return button->GetGameObject();
        return nullptr;
    };
    auto show = [actions](GameObject* target, bool status) {
        auto* action = actions->AddComponent<ChangePlomarkStatusAction>();
        action->m_Target = engine::Ref<GameObject>(target);
        action->m_Status = status;
        return action;
    };
    auto badged = [&](const std::string& id, const std::string& buttonName, const std::string& hintKey) {
        GameObject* badge = TutorialScreensPrefab::BuildLockBadge(button(buttonName));
        if (auto* lock = badge ? badge->GetComponent<Tutorial::LockBadge>() : nullptr) lock->m_HintKey = hintKey;
        controller->_configs.push_back({id, show(badge, true), show(badge, false)});
    };
    badged("content_cards", "CardsButton", "Lock_Cards");
    badged("content_super_managers", "SuperManagersButton", "Lock_SuperManagers");
    WindowController* windows = WindowController::Instance();
    ResearchWindow* research = windows ? windows->GetWindow<ResearchWindow>() : nullptr;
    if (!research) research = engine::Engine::Get().FindObjectOfType<ResearchWindow>(true);
    Content::ResearchWindowLocker* locker = TutorialScreensPrefab::BuildResearchLock(research, kResearchUnlockPrice);
    auto* lockView = actions->AddComponent<SetBlockerPurchaseViewAction>();
    lockView->m_BlockerPanel = engine::Ref<GameObject>(locker ? locker->GetGameObject() : nullptr);
    controller->_configs.push_back({"content_research", lockView, show(locker ? locker->GetGameObject() : nullptr, false)});
    controller->_researchLocker = locker;
    badged("content_second_location", "ExpeditionButton", "Lock_Expeditions");
}
}  // namespace

namespace {
// The imbalance hint: a pointer over the lift's or the warehouse's upgrade button while that
// line lags; its tap is a tap on that button.
void BuildClueImbalance() {
    GameObject::Create("ClueImbalanceController")->AddComponent<Tutorial::ClueImbalance::ClueImbalanceController>();
    GameObject* object = GameObject::Create("ClueImbalanceViewController");
    auto* view = object->AddComponent<Tutorial::ClueImbalance::ClueImbalanceViewController>();
    auto icon = [object](const std::string& name) {
        ui::Button* button = ScreenBuilder::ImageButton(name, object, "tutorial_finger", {64, 64}, {});
        button->GetGameObject()->SetActive(false);
        return engine::Ref<GameObject>(button->GetGameObject());
    };
    view->m_RectTransformLift = icon("ClueImbalanceLift");
    view->m_RectTransformTrade = icon("ClueImbalanceTrade");
    view->InitMapsRectTransform();
    auto tapUpgrade = [](ProductionGroup group) {
        auto* container = Hollin::Beans::Find<IProductionControllersContainer>();
        IProductionController* line = container ? container->GetProductionController(group) : nullptr;
        if (LineUpgradeButton* button = line ? line->GetUpgradeButton(0) : nullptr) button->OnClick.Invoke();
    };
    view->OnClickLift.SubscribeForever([tapUpgrade] { tapUpgrade(ProductionGroup::Lift); });
    view->OnClickTrade.SubscribeForever([tapUpgrade] { tapUpgrade(ProductionGroup::Trade); });
}
}  // namespace

void BuildTutorialGameScene(engine::Scene&) {
    GameObject* tutorialCanvas = TutorialScreensPrefab::Build();
    // Over the mine the help line leaves the next shaft's price readable.
    if (auto* placement = tutorialCanvas ? tutorialCanvas->GetComponentInChildren<Tutorial::TutorialHintPlacement>() : nullptr)
        placement->m_ReadOverMine = [] {
            MinesController* mines = Mines();
            BuyMineBlock* block = mines ? mines->buy_block.Get() : nullptr;
            return block ? std::vector<GameObject*>{block->GetGameObject()} : std::vector<GameObject*>{};
        };
    BuildContentBlockers();
    BuildClueImbalance();
    GameObject* root = GameObject::Create("HardTutorialController");
    root->AddComponent<Core::Tutorial::HardTutorialController>();

    // The shaft, then the lift and the warehouse that carry and sell what it digs.
    auto* firstShaft = BuildBlock(root, "FirstShaft",
                                  {{"BuyShaft", "Tutorial_BuyShaft", BuyShaftButton, [] { return Shaft(0) != nullptr; }},
                                   {"StartShaft", "Tutorial_StartShaft", WorkButton, [] { return ShaftWorking() || ManagerHired(LineKey::Mine(0)); }},
                                   // The finger leaves a line while it runs; the step is done once
                                   // that run has brought its ore up or sold it.
                                   {"StartLift", "Tutorial_StartLift", [] { return LiftWorking() ? nullptr : LiftTap(); },
                                    [] { return ManagerHired(LineKey::Lift()); }},
                                   {"StartWarehouse", "Tutorial_StartWarehouse", [] { return TradeWorking() ? nullptr : TradeTap(); },
                                    [] { return ManagerHired(LineKey::Trade()); }}},
                                  {});
    for (const auto& [stepName, line] : {std::pair{"StartLift", LineKey::Lift()}, std::pair{"StartWarehouse", LineKey::Trade()}})
        if (GameObject* step = firstShaft->GetGameObject()->Find(stepName)) {
            auto* moved = GameObject::Create("OreMoved", step)->AddComponent<Common::Tutorial::CompleteWorkListener>();
            moved->m_TargetLineKey = line;
            moved->m_OnlyWithCargo = true;
            moved->m_CompleteStateInfo = line == LineKey::Trade() ? CompleteStateInfo::Finish() : CompleteStateInfo::Next();
        }
    auto* firstUpgrade = BuildBlock(
        root, "FirstUpgrade",
        {{"EarnForUpgrade", "Tutorial_EarnForUpgrade", IdleLine, [] { return CanPay(ShaftUpgradePrice()); }},
         {"OpenUpgrade", "Tutorial_OpenUpgrade",
          [] {
              MineLine* shaft = Shaft(0);
              return shaft && shaft->upgrade_button ? shaft->upgrade_button->GetGameObject() : nullptr;
          },
          [] { return OpenWindow<UpgradeProductionWindow>() != nullptr || (Shaft(0) && Shaft(0)->Level() >= 1); }},
         {"BuyUpgrade", "Tutorial_BuyUpgrade",
          [] {
              auto* window = OpenWindow<UpgradeProductionWindow>();
              return window && window->upgrade_btn ? window->upgrade_btn->GetGameObject() : nullptr;
          },
          [] { return Shaft(0) && Shaft(0)->Level() >= 1; }},
         {"CloseUpgrade", "Tutorial_CloseUpgrade",
          [] {
              auto* window = OpenWindow<UpgradeProductionWindow>();
              return window && window->close_btn ? window->close_btn->GetGameObject() : nullptr;
          },
          [] { return OpenWindow<UpgradeProductionWindow>() == nullptr; }}},
        {firstShaft});
    // A manager for each line: from then on the mine earns on its own.
    std::vector<Step> hires;
    for (const auto& [line, name] : {std::pair{LineKey::Mine(0), std::string("Shaft")}, std::pair{LineKey::Lift(), std::string("Lift")},
                                     std::pair{LineKey::Trade(), std::string("Warehouse")}}) {
        const LineKey key = line;
        hires.push_back({"EarnFor" + name + "Manager", "Tutorial_EarnFor" + name + "Manager", IdleLine,
                         [key] { return ManagerHired(key) || CanPay(ManagerPrice(key.group)); }});
        hires.push_back({"Open" + name + "Managers", "Tutorial_Open" + name + "Managers", [key] { return ManagerSeatOf(key); },
                         [key] { return ManagerHired(key) || OpenWindow<ManagersWindow>() != nullptr; }});
        hires.push_back({"Hire" + name + "Manager", "Tutorial_HireManager",
                         [] {
                             auto* window = OpenWindow<ManagersWindow>();
                             return window && window->add_btn ? window->add_btn->GetGameObject() : nullptr;
                         },
                         [key] { return ManagerHired(key); }});
        hires.push_back({"Close" + name + "Managers", "Tutorial_CloseManagers",
                         [] {
                             auto* window = OpenWindow<ManagersWindow>();
                             return window && window->close_btn ? window->close_btn->GetGameObject() : nullptr;
                         },
                         [] { return OpenWindow<ManagersWindow>() == nullptr; }});
    }
    auto* firstManager = BuildBlock(root, "FirstManagers", hires, {firstUpgrade});
    auto* secondShaft = BuildBlock(root, "SecondShaft",
               {{"EarnForShaft", "Tutorial_EarnForShaft", IdleLine,
                 [] { return Shaft(1) != nullptr || (Mines() && CanPay(Mines()->GetSoftPrice())); }},
                {"BuySecondShaft", "Tutorial_BuySecondShaft", BuyShaftButton, [] { return Shaft(1) != nullptr; }}},
               {firstManager});
    // With the second shaft the daily bonus unlocks: its first reward opens as the block ends.
    if (GameObject* bought = secondShaft->GetGameObject()->Find("BuySecondShaft")) bought->AddComponent<OpenerDailyBonus>();
    BuildLiftUpgradeBlock(root, secondShaft);
}

namespace {
std::optional<ui::Vector2> ScreenPoint(const GameObject* object) {
    ui::UiSystems::RefreshCanvases();
    ui::Vector2 world;
    if (auto* rect = object->GetComponent<ui::RectTransform>()) {
        world = rect->GetWorldRect().center();
    } else if (auto* box = object->GetComponent<ui::BoxCollider2D>()) {
        world = ui::LocalToWorld(object, box->offset);
    } else {
        const auto p = object->GetPosition();
        world = {p.x, p.y};
    }
    ui::Vector2 screen;
    if (!ui::WorldToScreen(object, world, screen)) return std::nullopt;
    return screen;
}
}  // namespace

bool TapTutorialTarget() {
    auto* controller = Hollin::Beans::Find<Core::Tutorial::HardTutorialController>();
    Tutorial::TutorialBlock* block = controller ? controller->RunningBlock() : nullptr;
    Tutorial::TutorialState* state = block ? block->ActiveState() : nullptr;
    auto* step = state ? state->GetGameObject()->GetComponentInChildren<TutorialTargetStep>() : nullptr;
    GameObject* target = step && step->IsRunning() ? step->Target() : nullptr;
    // A step of plug-ins: where its starter's arrow points, while the arrow is shown.
    if (!target && state && state->IsActive()) {
        std::vector<Common::Tutorial::ArrowStarters::ArrowStarter*> starters;
        state->GetGameObject()->GetComponentsInChildren(starters);
        for (auto* starter : starters) {
            Tutorial::ITutorialArrowClick* arrow = starter->Arrow();
            if (arrow && arrow->Object() && arrow->Object()->ActiveInHierarchy() && arrow->Target()) {
                target = arrow->Target();
                break;
            }
        }
    }
    const auto at = target ? ScreenPoint(target) : std::nullopt;
    if (!at || at->x < 0 || at->y < 0 || at->x > ui::Screen::Width() || at->y > ui::Screen::Height()) return false;
    auto& events = ui::EventSystem::Current();
    events.PointerDown(0, *at);
    events.PointerUp(0, *at);
    return true;
}

}  // namespace game::scenes
