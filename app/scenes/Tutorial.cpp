/*
 * Builds the tutorial's share of the game scene and can later tap whatever the tutorial is
 * pointing at. The build makes the tutorial canvas first, then the locks on parts of the interface
 * and the imbalance hint, and at the end registers named targets and facts with a builder that
 * turns the data file into lesson blocks. Those targets and facts are small functions that look up
 * the controllers and windows when called, so they follow the live state of the mine and give null
 * or false while something is absent. The tap works from the other end: it asks the tutorial
 * controller for the block that has the finger, finds that block's target and sends a press
 * through the event system.
 */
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
#include "progression/Boosters/BoosterController.h"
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
#include "screens/Upgrade/UpgradeButton.h"
#include "screens/Upgrade/UpgradeProductionWindow.h"
#include "screens/FortuneWheel/FortuneWheelTutorialSteps.h"
#include "screens/Tutorial/Steps/StepPlugIns.h"
#include "screens/Tutorial/Steps/LessonStepElements.h"
#include "tutorial/Content/TutorialBlocksBuilder.h"
#include "tutorial/Content/TutorialBlocksFile.h"
#include "tutorial/Content/TutorialPlugIns.h"
#include "tutorial/BlockRestarter/TutorialEndGameListener.h"
#include "tutorial/BlockStarter/StartSoftTutorialListener.h"
#include "tutorial/ArrowStarters/ArrowStarter.h"
#include "tutorial/ClueImbalance/ClueImbalanceController.h"
#include "tutorial/Content/Actions/ChangePlomarkStatusAction.h"
#include "screens/Tutorial/LockBadge.h"
#include "tutorial/Content/Actions/SetBlockerPurchaseViewAction.h"
#include "tutorial/Content/ContentBlockerController.h"
#include "tutorial/Tutorial/HardTutorialController.h"
#include "tutorial/Tutorial/TutorialBlock.h"
#include "tutorial/Tutorial/TutorialState.h"
#include "tutorial/Tutorial/TutorialTargetStep.h"
#include "ui/Hud/BottonPanelModul.h"
#include "ui/Hud/GUIController.h"
#include "ui/Hud/GameUI.h"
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
    // TapTutorialTarget asks the container for HardTutorialController by type, so that entry
    // matters to it as well as to the scene.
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
using Tutorial::TutorialTargetStep;
using Windows::Managers::ManagersWindow;

// Looked up on each call and not kept; the callers test the result for null before using it.
MinesController* Mines() { return MinesController::Instance(); }
// The index counts from zero and must not be negative, as only the upper end is tested. With one
// shaft bought the count is 1, so Shaft(0) gives it and Shaft(1) gives null; the facts below use
// that null to mean "not bought yet".
MineLine* Shaft(int index) {
    MinesController* mines = Mines();
    return mines && mines->GetMinesCount() > index ? mines->GetMine(index) : nullptr;
}
// Without a wallet controller nothing counts as affordable.
bool CanPay(const Utility::Datas::BigIntegerWrapper& price) {
    SoftCurrencyController* soft = SoftCurrencyController::Instance();
    return soft && soft->CanBuy(price);
}
// Gives the window only while a player could see it: it must be known to the window controller,
// report itself open and have an active object. Any miss gives null, so callers cannot tell a
// closed window from one that does not exist.
template <typename T>
T* OpenWindow() {
    WindowController* windows = WindowController::Instance();
    T* window = windows ? windows->GetWindow<T>() : nullptr;
    return window && window->IsOpen() && window->GetGameObject()->ActiveInHierarchy() ? window : nullptr;
}

// Walks from the mines to the purchase block to its coin button and gives null at the first
// missing link.
GameObject* BuyShaftButton() {
    MinesController* mines = Mines();
    BuyMineBlock* block = mines ? mines->buy_block.Get() : nullptr;
    return block && block->soft_button ? block->soft_button->GetGameObject() : nullptr;
}
// Covers the first shaft only and finds the button by its object name, so renaming "work_button"
// in the shaft's layout would make this return null.
GameObject* WorkButton() {
    MineLine* shaft = Shaft(0);
    return shaft ? shaft->GetGameObject()->Find("work_button") : nullptr;
}
// The target is the zone that catches taps on the lift's worker, not the worker's own object.
// TradeTap does the same for the warehouse.
GameObject* LiftTap() {
    LiftController* lift = LiftController::Instance();
    return lift && lift->worker_click_catcher ? lift->worker_click_catcher->GetGameObject() : nullptr;
}
GameObject* TradeTap() {
    TradeController* trade = TradeController::Instance();
    return trade && trade->worker_click_catcher ? trade->worker_click_catcher->GetGameObject() : nullptr;
}
// One busy miner is enough for true. A missing shaft and a shaft with no miners both count as not
// working.
bool ShaftWorking() {
    MineLine* shaft = Shaft(0);
    if (!shaft) return false;
    for (MineWorker* miner : shaft->Workers())
        if (!miner->IsIdle()) return true;
    return false;
}
// The lift has a single worker, so there is no loop as in the shaft and the warehouse.
bool LiftWorking() {
    LiftController* lift = LiftController::Instance();
    return lift && lift->worker && !lift->worker->IsIdle();
}
// Same rule as ShaftWorking: the first busy worker settles it, and a missing controller gives
// false.
bool TradeWorking() {
    TradeController* trade = TradeController::Instance();
    if (!trade) return false;
    for (TradeWorker* worker : trade->Workers())
        if (!worker->IsIdle()) return true;
    return false;
}
// While the wallet fills: the line that stands idle, from the top of the chain.
GameObject* IdleLine() {
    // The first idle line wins. With miners digging and the lift standing, the result is the
    // lift's tap zone even if the warehouse stands too; with all three busy it is null. Before the
    // first shaft is bought ShaftWorking is false and WorkButton gives null, so the search ends
    // here without looking at the lift.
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
// GetManager hands back a more general type, so the cast picks out the lines whose manager is a
// ManagerSeat. Anything else, or a seat without a view, gives null.
GameObject* ManagerSeatOf(const LineKey& line) {
    ManagerController* managers = ManagerController::Instance();
    auto* seat = managers ? dynamic_cast<ManagerSeat*>(managers->GetManager(line)) : nullptr;
    return seat && seat->View() ? seat->View()->GetGameObject() : nullptr;
}

// The names the tutorial's content file points at: the first mine's buttons and tap zones,
// and the facts that say a step of the first mine is done.
void RegisterFirstMineNames(Tutorial::Content::TutorialBlocksBuilder& builder) {
    // Unlike OpenWindow, this finds the window whether or not it is open, and searches the scene
    // when the window controller does not have it. It captures nothing, so the copies taken by the
    // getters below can outlive this function.
    auto upgradeWindow = [] {
        WindowController* windows = WindowController::Instance();
        UpgradeProductionWindow* window = windows ? windows->GetWindow<UpgradeProductionWindow>() : nullptr;
        return window ? window : engine::Engine::Get().FindObjectOfType<UpgradeProductionWindow>(true);
    };
    // The same lookup for the managers' window.
    auto managersWindow = [] {
        WindowController* windows = WindowController::Instance();
        ManagersWindow* window = windows ? windows->GetWindow<ManagersWindow>() : nullptr;
        return window ? window : engine::Engine::Get().FindObjectOfType<ManagersWindow>(true);
    };
    // The function itself is passed, not its result, so the target is looked up again at every
    // request. The string is the key the content file uses; changing it means changing the file
    // too.
    builder.RegisterTarget("BuyShaftButton", BuyShaftButton);
    builder.RegisterTarget("ShaftWorkButton", WorkButton);
    builder.RegisterTarget("ShaftUpgradeButton", [] {
        MineLine* shaft = Shaft(0);
        return shaft && shaft->upgrade_button ? shaft->upgrade_button->GetGameObject() : nullptr;
    });
    builder.RegisterTarget("IdleLine", IdleLine);
    // The finger leaves a line while it runs.
    builder.RegisterTarget("IdleLiftTap", [] { return LiftWorking() ? nullptr : LiftTap(); });
    builder.RegisterTarget("IdleTradeTap", [] { return TradeWorking() ? nullptr : TradeTap(); });
    // Two getters for one button: the first answers only while the window is open, the second also
    // while it is shut. The second goes one level deeper, to the m_Button inside upgrade_btn,
    // while the first stops at upgrade_btn itself.
    builder.RegisterTarget(
        "UpgradeWindowBuyButton",
        [] {
            auto* window = OpenWindow<UpgradeProductionWindow>();
            return window && window->upgrade_btn ? window->upgrade_btn->GetGameObject() : nullptr;
        },
        [upgradeWindow] {
            UpgradeProductionWindow* window = upgradeWindow();
            return window && window->upgrade_btn && window->upgrade_btn->m_Button ? window->upgrade_btn->m_Button->GetGameObject() : nullptr;
        });
    // The same pair of getters for the close button; here both lead to the same object.
    builder.RegisterTarget(
        "UpgradeWindowCloseButton",
        [] {
            auto* window = OpenWindow<UpgradeProductionWindow>();
            return window && window->close_btn ? window->close_btn->GetGameObject() : nullptr;
        },
        [upgradeWindow] {
            UpgradeProductionWindow* window = upgradeWindow();
            return window && window->close_btn ? window->close_btn->GetGameObject() : nullptr;
        });
    // The managers' window follows the same pattern: an answer tied to the open window first, then
    // one that does not depend on it.
    builder.RegisterTarget(
        "ManagersWindowHireButton",
        [] {
            auto* window = OpenWindow<ManagersWindow>();
            return window && window->add_btn ? window->add_btn->GetGameObject() : nullptr;
        },
        [managersWindow] {
            ManagersWindow* window = managersWindow();
            return window && window->add_btn ? window->add_btn->GetGameObject() : nullptr;
        });
    builder.RegisterTarget(
        "ManagersWindowCloseButton",
        [] {
            auto* window = OpenWindow<ManagersWindow>();
            return window && window->close_btn ? window->close_btn->GetGameObject() : nullptr;
        },
        [managersWindow] {
            ManagersWindow* window = managersWindow();
            return window && window->close_btn ? window->close_btn->GetGameObject() : nullptr;
        });

    // Falls back to a scene search when no instance is set, so the button can be found without
    // relying on the singleton.
    builder.RegisterTarget("BoostersButton", [] {
        BoosterController* boosters = BoosterController::Instance();
        if (!boosters) boosters = engine::Engine::Get().FindObjectOfType<BoosterController>(true);
        return boosters && boosters->show_window_button ? boosters->show_window_button->GetGameObject() : nullptr;
    });

    // Bought means present in the mines controller's list, so these two facts need more than zero
    // and more than one mine.
    builder.RegisterFact("ShaftBought", [] { return Shaft(0) != nullptr; });
    builder.RegisterFact("SecondShaftBought", [] { return Shaft(1) != nullptr; });
    builder.RegisterFact("SecondShaftAffordable", [] { return Mines() && CanPay(Mines()->GetSoftPrice()); });
    builder.RegisterFact("ShaftWorking", ShaftWorking);
    builder.RegisterFact("ShaftUpgradeAffordable", [] { return CanPay(ShaftUpgradePrice()); });
    // Levels start from 0 here: a shaft at level 0 is not upgraded, and one at level 1 or above
    // is.
    builder.RegisterFact("ShaftUpgraded", [] { return Shaft(0) && Shaft(0)->Level() >= 1; });
    // Speaks of the first lift upgrade only. At level 0 with enough coins it is true; from level 1
    // on it is false however full the wallet is.
    builder.RegisterFact("LiftUpgradeAffordable", [] {
        LiftController* lift = LiftController::Instance();
        return lift && lift->Level() < 1 && CanPay(lift->GetPriceForLevels(1));
    });
    builder.RegisterFact("UpgradeWindowOpen", [] { return OpenWindow<UpgradeProductionWindow>() != nullptr; });
    // The exact opposite of the fact before it, so it is also true when there is no window
    // controller or no such window.
    builder.RegisterFact("UpgradeWindowClosed", [] { return OpenWindow<UpgradeProductionWindow>() == nullptr; });
    builder.RegisterFact("ManagersWindowOpen", [] { return OpenWindow<ManagersWindow>() != nullptr; });
    builder.RegisterFact("ManagersWindowClosed", [] { return OpenWindow<ManagersWindow>() == nullptr; });
    // Registers nine names, three for each line: "Shaft" gives ShaftManagerSeat, ShaftManagerHired
    // and ShaftManagerAffordable. The names are wrapped in std::string so that all pairs have one
    // type, which the braced list needs, and so that + can join them.
    for (const auto& [line, name] : {std::pair{LineKey::Mine(0), std::string("Shaft")}, std::pair{LineKey::Lift(), std::string("Lift")},
                                     std::pair{LineKey::Trade(), std::string("Warehouse")}}) {
        // The lambdas run long after the loop, when the list's pairs are gone, so each holds its
        // own copy of the key. The separate variable is needed because a structured binding cannot
        // be captured by a lambda before C++20.
        const LineKey key = line;
        builder.RegisterTarget(name + "ManagerSeat", [key] { return ManagerSeatOf(key); });
        builder.RegisterFact(name + "ManagerHired", [key] { return ManagerHired(key); });
        // Only the key's group is passed on, so the price asked for is that of the group and not
        // of a particular shaft.
        builder.RegisterFact(name + "ManagerAffordable", [key] { return CanPay(ManagerPrice(key.group)); });
    }
}

}  // namespace

namespace {
// The gates of the interface: the cards open with the sixth shaft, the super managers with the
// eighth shaft or the first card, the research lab once paid for, the expeditions with the
// second location.
void BuildContentBlockers() {
    using namespace Content::Actions;
    // The conditions named above are not set in this function; it supplies only ids, and for each
    // id one action for the closed state and one for the open state.
    GameObject* object = GameObject::Create("ContentBlockerController");
    auto* controller = object->AddComponent<Content::ContentBlockerController>();
    GameObject* actions = GameObject::Create("ContentBlockerActions", object);
    // Searches by object name and takes the first match, or null. It runs during the build and not
    // on demand, so the buttons named below must already be in the scene.
    auto button = [](const std::string& name) -> GameObject* {
        for (ui::Button* button : engine::Engine::Get().FindObjectsOfType<ui::Button>(true))
            if (button->GetGameObject()->GetName() == name) return button->GetGameObject();
        return nullptr;
    };
    // Adds a new component at every call, so no two configs share an action. The target and status
    // are only stored here, and a null target is stored as it is.
    auto show = [actions](GameObject* target, bool status) {
        auto* action = actions->AddComponent<ChangePlomarkStatusAction>();
        action->m_Target = engine::Ref<GameObject>(target);
        action->m_Status = status;
        return action;
    };
    // Captures by reference, which works because it is called only inside this function. The
    // config is added even if no badge could be built; its actions then have no target. In the
    // triple, the action that shows the badge comes before the one that hides it.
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
    // Research differs from the badges: its closed state uses a purchase view on the lock panel
    // instead of merely showing an object, while its open state hides that panel like any badge.
    auto* lockView = actions->AddComponent<SetBlockerPurchaseViewAction>();
    lockView->m_BlockerPanel = engine::Ref<GameObject>(locker ? locker->GetGameObject() : nullptr);
    controller->_configs.push_back({"content_research", lockView, show(locker ? locker->GetGameObject() : nullptr, false)});
    // The controller also gets the locker directly, besides the two actions; it is null if the
    // lock was not built.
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
    // Each pointer starts hidden under the view's object, so nothing shows over the mine until
    // something activates it.
    auto icon = [object](const std::string& name) {
        ui::Button* button = ScreenBuilder::ImageButton(name, object, "tutorial_finger", {64, 64}, {});
        button->GetGameObject()->SetActive(false);
        return engine::Ref<GameObject>(button->GetGameObject());
    };
    view->m_RectTransformLift = icon("ClueImbalanceLift");
    view->m_RectTransformTrade = icon("ClueImbalanceTrade");
    // Has to stay after the two assignments, because until then the view's fields do not hold the
    // icons.
    view->InitMapsRectTransform();
    // Finds the line and its button at the moment of the tap, so nothing goes stale between taps;
    // if a link is missing the tap does nothing. Invoking the button's own OnClick runs the same
    // handlers as a direct press on it.
    auto tapUpgrade = [](ProductionGroup group) {
        auto* container = Hollin::Beans::Find<IProductionControllersContainer>();
        IProductionController* line = container ? container->GetProductionController(group) : nullptr;
        if (LineUpgradeButton* button = line ? line->GetUpgradeButton(0) : nullptr) button->OnClick.Invoke();
    };
    // The helper is captured by value since the subscriptions outlive this function.
    view->OnClickLift.SubscribeForever([tapUpgrade] { tapUpgrade(ProductionGroup::Lift); });
    view->OnClickTrade.SubscribeForever([tapUpgrade] { tapUpgrade(ProductionGroup::Trade); });
}
}  // namespace

// The order matters at both ends: the canvas comes first because the two placement hooks are set
// on it, and the builder's registrations come last, just before the blocks are built. Without a
// canvas the hooks are skipped and the rest still runs.
void BuildTutorialGameScene(engine::Scene&) {
    GameObject* tutorialCanvas = TutorialScreensPrefab::Build();
    // Over the mine the help line leaves the next shaft's price readable.
    if (auto* placement = tutorialCanvas ? tutorialCanvas->GetComponentInChildren<Tutorial::TutorialHintPlacement>() : nullptr)
        placement->m_ReadOverMine = [] {
            // The block is looked up at every call. Both branches spell out the vector type
            // because the two sides of ?: need a common type, which bare braces would not give.
            MinesController* mines = Mines();
            BuyMineBlock* block = mines ? mines->buy_block.Get() : nullptr;
            return block ? std::vector<GameObject*>{block->GetGameObject()} : std::vector<GameObject*>{};
        };
    // Nor does it ever cover the bottom bar's labels, over the mine or over a window.
    if (auto* placement = tutorialCanvas ? tutorialCanvas->GetComponentInChildren<Tutorial::TutorialHintPlacement>() : nullptr)
        placement->m_NeverCover = [] {
            // If the HUD or its bottom bar is absent, the list comes back empty. Buttons that are
            // not set are skipped, so it can hold fewer than the four named below.
            GUIController* gui = GUIController::Instance();
            GameUI* hud = gui ? gui->GetGameUI() : nullptr;
            BottonPanelModul* bar = hud ? hud->BottomPanelModule() : nullptr;
            std::vector<GameObject*> labels;
            if (bar)
                for (const auto* button : {&bar->mapButton, &bar->shopButton, &bar->boostButton, &bar->reviewMineButton})
                    if (ui::Button* b = button->Get()) labels.push_back(b->GetGameObject());
            return labels;
        };
    BuildContentBlockers();
    BuildClueImbalance();
    // This object carries the controller and is also handed to the builder, so the controller is
    // already on it when the blocks are built.
    GameObject* root = GameObject::Create("HardTutorialController");
    root->AddComponent<Core::Tutorial::HardTutorialController>();
    // The lessons are content: every block comes from the tutorial's data file.
    Tutorial::Content::TutorialBlocksBuilder builder;
    // All plug-ins, targets and facts have to be registered before Build. The builder is a local
    // and is gone when this function returns, so nothing can be added to it later.
    Tutorial::Content::RegisterTutorialPlugIns(builder);
    Tutorial::RegisterScreenStepPlugIns(builder);
    Tutorial::RegisterLessonStepPlugIns(builder);
    Common::Tutorial::RegisterFortuneWheelTutorialPlugIns(builder);
    RegisterFirstMineNames(builder);
    builder.Build(Tutorial::Content::TutorialBlocksFile::Load(), root);
}

namespace {
// Picks a point for the object from the best source it has: the centre of its rectangle, else its
// collider, else its position. A rectangle from (100, 40) to (180, 80) gives (140, 60). The object
// must not be null. The result is in screen units, the form the event system is given.
std::optional<ui::Vector2> ScreenPoint(const GameObject* object) {
    // Comes before any rectangle is read, so that the measured place matches the current canvases.
    ui::UiSystems::RefreshCanvases();
    ui::Vector2 world;
    if (auto* rect = object->GetComponent<ui::RectTransform>()) {
        world = rect->GetWorldRect().center();
    } else if (auto* box = object->GetComponent<ui::BoxCollider2D>()) {
        // The collider's offset is relative to its object, so it has to be turned into world
        // coordinates first.
        world = ui::LocalToWorld(object, box->offset);
    } else {
        const auto p = object->GetPosition();
        world = {p.x, p.y};
    }
    ui::Vector2 screen;
    // A point that cannot be mapped gives an empty result, which TapTutorialTarget treats as
    // having no target.
    if (!ui::WorldToScreen(object, world, screen)) return std::nullopt;
    return screen;
}
}  // namespace

// Tries two sources in turn, the running target step and then a visible arrow, and taps the first
// target found. True means that a press was sent, not that anything reacted to it.
bool TapTutorialTarget() {
    auto* controller = Hollin::Beans::Find<Core::Tutorial::HardTutorialController>();
    // Only the lesson that has the finger shows where to tap.
    Tutorial::TutorialBlock* block = controller ? controller->FingerBlock() : nullptr;
    Tutorial::TutorialState* state = block ? block->ActiveState() : nullptr;
    auto* step = state ? state->GetGameObject()->GetComponentInChildren<TutorialTargetStep>() : nullptr;
    // A step that is not running gives no target, which leaves the arrows below to be tried.
    GameObject* target = step && step->IsRunning() ? step->Target() : nullptr;
    // A step of plug-ins: where its starter's arrow points, while the arrow is shown.
    if (!target && state && state->IsActive()) {
        // An arrow counts only if its object is active in the scene and it has a target; the first
        // such starter wins and ends the search.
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
    // A target off the screen counts as none: on a screen 1080 wide, a point at x = 1200 returns
    // false and no event is sent.
    if (!at || at->x < 0 || at->y < 0 || at->x > ui::Screen::Width() || at->y > ui::Screen::Height()) return false;
    auto& events = ui::EventSystem::Current();
    // Press and release use the same first argument and the same point, so together they form one
    // tap with no drag. They go through the event system and not straight to the target's handler,
    // as a finger's would.
    events.PointerDown(0, *at);
    events.PointerUp(0, *at);
    return true;
}

}  // namespace game::scenes
