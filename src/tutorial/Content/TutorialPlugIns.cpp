/*
 * Tells the builder how to make each named plug-in and how to watch each named event.
 * RegisterTutorialPlugIns stores factories that run later, during a build, where each adds a
 * component to the object it is given and fills it from the entry's fields. A field that does not
 * fit throws inside the factory, so the entry is refused while the lessons are built and not when
 * the step is played. Event factories read their fields at once too, but return closures that look
 * up windows, the tutorial controller or gates only when called.
 */
#include "tutorial/Content/TutorialPlugIns.h"

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeName.h"
#include "platform/ui/ScrollRect.h"
#include "progression/Boosters/BoosterValue.h"
#include "tutorial/Action/Hider.h"
#include "tutorial/Action/ScrollRectMoveTo.h"
#include "tutorial/Action/ScrollTo.h"
#include "tutorial/Analytic/TutorialAnalytic.h"
#include "tutorial/ArrowStarters/ArrowStarter.h"
#include "tutorial/Condition/ButtonClickCatcher.h"
#include "tutorial/Content/ContentBlockerController.h"
#include "tutorial/Content/PlugInRegistration.h"
#include "tutorial/Content/TutorialBlocksBuilder.h"
#include "tutorial/Listeners/AutoNextListener.h"
#include "tutorial/Listeners/ChangeLocationListener.h"
#include "tutorial/Listeners/CheckHardMoneyListener.h"
#include "tutorial/Listeners/CheckSoftMoneyListener.h"
#include "tutorial/Listeners/CheckTimerListener.h"
#include "tutorial/Listeners/CloseAllWindowListener.h"
#include "tutorial/Listeners/CompleteWorkListener.h"
#include "tutorial/Listeners/GameFactListeners.h"
#include "tutorial/Listeners/HasMineListener.h"
#include "tutorial/Listeners/LocationChecker.h"
#include "tutorial/Listeners/OpenCloseWindowListener.h"
#include "tutorial/Listeners/ProgressionListeners.h"
#include "tutorial/Listeners/SetMineLineManagerListener.h"
#include "tutorial/Listeners/ShaftCountListener.h"
#include "tutorial/Listeners/StartWorkListener.h"
#include "tutorial/Listeners/UpgradeLineListener.h"
#include "tutorial/Searcher/Searcher.h"
#include "tutorial/Tutorial/HardTutorialController.h"
#include "tutorial/Tutorial/TutorialTargetStep.h"
#include "ui/Windows/Window.h"
#include "ui/Windows/WindowController.h"

namespace Tutorial::Content {

namespace {

using Kind = TutorialBlocksBuilder::Kind;
using engine::Component;
using engine::GameObject;
namespace T = Common::Tutorial;

// Exactly one of the two ways to name a target.
void OneOf(PlugInFields& fields, const char* first, const char* second) {
    // Equal flags mean both or neither is given, and both cases are refused: "Target" together
    // with "Searcher" gives a message starting with "both", an entry with none of them one
    // starting with "neither". Has does not mark a field as read, so the caller still has to read
    // the two. Fail gets no key since the message concerns the pair.
    const bool a = fields.Has(first), b = fields.Has(second);
    if (a == b) fields.Fail(nullptr, std::string(a ? "both " : "neither ") + "\"" + first + "\" " + (a ? "and" : "nor") + " \"" + second + "\"");
}

// The scene is searched only when there is no instance. The result may still be null, and each
// caller tests for it.
WindowController* Windows() {
    if (WindowController* windows = WindowController::Instance()) return windows;
    return engine::Engine::Get().FindObjectOfType<WindowController>(true);
}

bool IsOfClass(const Window& window, const std::string& name) {
    const std::string full = engine::FullTypeNameOf(window);
    return full == name || engine::ShortTypeName(full) == name;
}

// Searches anew at each call, so it also sees windows loaded after the build. The registry is
// asked before the scene, so with two windows of one class the registered one is returned.
Window* FindWindowByClass(const std::string& name) {
    if (name.empty()) return nullptr;
    if (WindowController* windows = Windows())
        for (Window* window : windows->Windows())
            if (window && IsOfClass(*window, name)) return window;
    // At the scene's build the window manager may not have taken its windows in yet.
    for (Window* window : engine::Engine::Get().FindObjectsOfType<Window>(true))
        if (IsOfClass(*window, name)) return window;
    return nullptr;
}

// The windows of the scene by class, taken once for a build of the lessons, which name a dozen
// windows some fifty times: the window manager's registry first, then the scene, as
// FindWindowByClass looks.
TutorialBlocksBuilder::WindowFinder TakeWindows() {
    struct Known {
        std::string full, brief;
        engine::Ref<Window> window;
    };
    std::vector<Known> known;
    // The short name is worked out before full is moved from; the other order would shorten a
    // moved-from string.
    auto add = [&known](Window* window) {
        std::string full = engine::FullTypeNameOf(*window);
        std::string brief = engine::ShortTypeName(full);
        known.push_back({std::move(full), std::move(brief), engine::Ref<Window>(window)});
    };
    if (WindowController* windows = Windows())
        for (Window* window : windows->Windows())
            if (window) add(window);
    // This scan may add registered windows a second time. The answers stay the same, because the
    // lookup stops at the first match, which is the registry's entry.
    for (Window* window : engine::Engine::Get().FindObjectsOfType<Window>(true)) add(window);
    // The list moves into the closure, which therefore answers from the moment of the scan: a
    // window created afterwards is not found until another scan is taken.
    return [known = std::move(known)](const std::string& name) -> Window* {
        if (name.empty()) return nullptr;
        for (const Known& each : known)
            if (each.full == name || each.brief == name) return each.window.Get();
        return nullptr;
    };
}

// Where a read passes the member's present value as the fallback, a field the lesson omits keeps
// what the listener already has, so its default is written in one place. Reads such as
// f.Line("TargetLineKey") pass no fallback and so have no default to keep.
void RegisterListeners(TutorialBlocksBuilder& b) {
    PlainListener<T::ActivateManagerListener>(b, "ActivateManagerListener");
    PlainListener<T::AutoNextListener>(b, "AutoNextListener");
    PlainListener<T::ChangeLocationListener>(b, "ChangeLocationListener");
    Listener<T::CheckActiveObjectListener>(b, "CheckActiveObjectListener", [](auto& l, PlugInFields& f) {
        l.m_CheckPlomark = engine::Ref<GameObject>(f.Object("CheckPlomark", true));
        l.m_IsActive = f.Bool("IsActive", l.m_IsActive);
    });
    Listener<T::CheckHardMoneyListener>(b, "CheckHardMoneyListener", [](auto& l, PlugInFields& f) {
        l.m_MinHardCount = f.Double("MinHardCount", l.m_MinHardCount);
        l.m_CheckOnStart = f.Bool("CheckOnStart", l.m_CheckOnStart);
    });
    Listener<T::CheckLocation>(b, "CheckLocation", [](auto& l, PlugInFields& f) { l.m_Target = f.Location("Target", l.m_Target); });
    PlainListener<T::CheckOpenResearchListener>(b, "CheckOpenResearchListener");
    Listener<T::CheckResearchListener>(b, "CheckResearchListener", [](auto& l, PlugInFields& f) {
        l.m_Island = f.IslandOf("Island", l.m_Island);
        l.m_MinCount = f.Int("MinCount", l.m_MinCount);
    });
    Listener<T::CheckSoftMoneyListener>(b, "CheckSoftMoneyListener", [](auto& l, PlugInFields& f) {
        l.m_Larger = f.Bool("Larger", l.m_Larger);
        l.m_MinSoftCount = f.Double("MinSoftCount", l.m_MinSoftCount);
        l.m_CheckOnStart = f.Bool("CheckOnStart", l.m_CheckOnStart);
        l.m_Island = f.IslandOf("Island", l.m_Island);
    });
    Listener<T::CheckStepOldTutorialListener>(b, "CheckStepOldTutorialListener",
                                              [](auto& l, PlugInFields& f) { l.m_StepOldTutorial = f.Int("StepOldTutorial", l.m_StepOldTutorial); });
    Listener<T::CheckTimerListener>(b, "CheckTimerListener", [](auto& l, PlugInFields& f) {
        l.m_SecondsToTimer = f.Number("SecondsToTimer", l.m_SecondsToTimer);
        if (l.m_SecondsToTimer < 0) f.Fail("SecondsToTimer", "below 0");
    });
    Listener<T::CheckTypeBoosterListener>(b, "CheckTypeBoosterListener", [](auto& l, PlugInFields& f) {
        // The lesson writes the member's name and ParseBoosterValue turns it into the value. An
        // absent field keeps the default, but a name the parser does not know fails the entry.
        l.m_BoosterType = f.EnumOf("BoosterType", l.m_BoosterType, ParseBoosterValue);
    });
    Listener<T::CloseAllWindowListener>(b, "CloseAllWindowListener",
                                        [](auto& l, PlugInFields& f) { l.m_CheckOnStart = f.Bool("CheckOnStart", l.m_CheckOnStart); });
    Listener<T::CompleteWorkListener>(b, "CompleteWorkListener", [](auto& l, PlugInFields& f) {
        l.m_TargetLineKey = f.Line("TargetLineKey");
        l.m_OnlyWithCargo = f.Bool("OnlyWithCargo", l.m_OnlyWithCargo);
    });
    Listener<T::ContinentLocationChecker>(b, "ContinentLocationChecker", [](auto& l, PlugInFields& f) {
        l.m_IsCheckChangeLocation = f.Bool("IsCheckChangeLocation", l.m_IsCheckChangeLocation);
    });
    Listener<T::HasMineListener>(b, "HasMineListener", [](auto& l, PlugInFields& f) {
        l.m_LocationKey = f.Location("LocationKey");
        l.m_CheckOnStart = f.Bool("CheckOnStart", l.m_CheckOnStart);
        l.m_CompleteAtNotSuccess = f.Bool("CompleteAtNotSuccess", l.m_CompleteAtNotSuccess);
    });
    Listener<T::HasPrestigeChecker>(b, "HasPrestigeChecker", [](auto& l, PlugInFields& f) {
        l.m_CompleteOnDoesnotHas = f.Bool("CompleteOnDoesnotHas", l.m_CompleteOnDoesnotHas);
    });
    Listener<T::LocationChecker>(b, "LocationChecker", [](auto& l, PlugInFields& f) {
        l.m_TargetLocation = f.Location("TargetLocation");
        l.m_IsEqual = f.Bool("IsEqual", l.m_IsEqual);
        l.m_IsCheckChangeLocation = f.Bool("IsCheckChangeLocation", l.m_IsCheckChangeLocation);
    });
    Listener<T::OpenCloseSpawnWindowListener>(b, "OpenCloseSpawnWindowListener", [](auto& l, PlugInFields& f) {
        // Found when the step starts: the window may be one that is loaded later.
        l.m_NameTypeWindow = f.Text("NameTypeWindow");
        if (l.m_NameTypeWindow.empty()) f.Fail("NameTypeWindow", "empty");
        l.m_ForOpen = f.Bool("ForOpen", l.m_ForOpen);
        l.m_CheckOnStart = f.Bool("CheckOnStart", l.m_CheckOnStart);
    });
    Listener<T::OpenCloseWindowListener>(b, "OpenCloseWindowListener", [](auto& l, PlugInFields& f) {
        // Resolved to a window during the build, so a class with no window to be found by then
        // fails the entry. For a window that comes later the lesson needs
        // OpenCloseSpawnWindowListener, which keeps only the name.
        l.m_TargetWindow = f.WindowOf("TargetWindow", true);
        l.m_ForOpen = f.Bool("ForOpen", l.m_ForOpen);
        l.m_CheckOnStart = f.Bool("CheckOnStart", l.m_CheckOnStart);
    });
    Listener<T::SetMineLineManagerListener>(b, "SetMineLineManagerListener", [](auto& l, PlugInFields& f) {
        l.m_IndexLine = f.Int("IndexLine", l.m_IndexLine);
        if (l.m_IndexLine < 0) f.Fail("IndexLine", "below 0");
        l.m_IsManager = f.Bool("IsManager", l.m_IsManager);
        l.m_IsSubscribe = f.Bool("IsSubscribe", l.m_IsSubscribe);
    });
    Listener<T::ShaftCountListener>(b, "ShaftCountListener", [](auto& l, PlugInFields& f) {
        l.m_CompleteOnSuccess = f.Bool("CompleteOnSuccess", l.m_CompleteOnSuccess);
        l.m_MinesCount = f.Int("MinesCount", l.m_MinesCount);
    });
    Listener<T::SoftCurrencyListenerWithDeterminer>(b, "SoftCurrencyListenerWithDeterminer", [](auto& l, PlugInFields& f) {
        // DeterminerOf returns a plain component and static_cast checks nothing at run time, so
        // whatever is registered under Kind::Determiner has to derive from CurrencyDeterminer.
        l.m_CurrencyDeteminer = static_cast<T::Determiners::CurrencyDeterminer*>(f.DeterminerOf("CurrencyDeteminer", true));
        l.m_CurrencyIsland = f.IslandOf("CurrencyIsland", l.m_CurrencyIsland);
        l.m_IsLess = f.Bool("IsLess", l.m_IsLess);
        l.m_UseDeterminerIsland = f.Bool("UseDeterminerIsland", l.m_UseDeterminerIsland);
    });
    Listener<T::StartWorkListener>(b, "StartWorkListener", [](auto& l, PlugInFields& f) { l.m_TargetLineKey = f.Line("TargetLineKey"); });
    PlainListener<T::TutorialModeExpeditionWindowsChecker>(b, "TutorialModeExpeditionWindowsChecker");
    Listener<T::UpgradeLineListener>(b, "UpgradeLineListener", [](auto& l, PlugInFields& f) {
        l.m_TargetLineKey = f.Line("TargetLineKey");
        l.m_TargetLevel = f.Int("TargetLevel", l.m_TargetLevel);
        l.m_CheckOnStart = f.Bool("CheckOnStart", l.m_CheckOnStart);
        l.m_IsNotTargetLevel = f.Bool("IsNotTargetLevel", l.m_IsNotTargetLevel);
    });

    // The design spells these with a Cyrillic first letter (U+0421).
    for (const char* name : {"CheckActiveObjectListener", "CheckHardMoneyListener", "CheckOpenResearchListener", "CheckResearchListener",
                             "CheckSoftMoneyListener", "CheckStepOldTutorialListener"})
        b.Alias(std::string("\xD0\xA1") + (name + 1), name);

    b.Register("ButtonClickCatcher", Kind::Step, [](GameObject* object, PlugInFields& f) -> Component* {
        // Checked before AddComponent, so a wrong pair fails before the catcher is put on the
        // object.
        OneOf(f, "ButtonListening", "Searcher");
        auto* catcher = object->AddComponent<T::Condition::ButtonClickCatcher>();
        // OneOf has made sure that one of the two is given. Neither read is marked as required,
        // because the other field is rightly absent and leaves its member null.
        catcher->m_ButtonListening = f.ButtonOf("ButtonListening", false);
        catcher->m_Searcher = f.SearcherOf("Searcher", false);
        catcher->m_InfoAboutNextState = f.Then();
        return catcher;
    });
}

void RegisterStarters(TutorialBlocksBuilder& b) {
    namespace A = T::ArrowStarters;
    Starter<A::BuyShaftButtonArrowStarter>(b, "BuyShaftButtonArrowStarter", [](auto& s, PlugInFields& f) { s.m_IsSoft = f.Bool("IsSoft", s.m_IsSoft); });
    Starter<A::ProductionTriggerZoneArrowStarter>(b, "ProductionTriggerZoneArrowStarter",
                                                  [](auto& s, PlugInFields& f) { s.m_TargetLine = f.Line("TargetLine"); });
    Starter<A::StartWorkArrowStarter>(b, "StartWorkArrowStarter", [](auto& s, PlugInFields& f) { s.m_TargetLine = f.Line("TargetLine"); });
    Starter<A::UpgradeButtonArrowStarter>(b, "UpgradeButtonArrowStarter", [](auto& s, PlugInFields& f) { s.m_TargetLine = f.Line("TargetLine"); });
    Starter<A::UIArrowStarter>(b, "UIArrowStarter", [](auto& s, PlugInFields& f) {
        OneOf(f, "Target", "Searcher");
        // Null here means the entry gave "Searcher" instead. A given target must have a
        // RectTransform, the type the starter's member refers to; an object without one fails now
        // and not when the step runs.
        if (GameObject* target = f.Object("Target", false)) {
            auto* rect = target->GetComponent<ui::RectTransform>();
            if (!rect) f.Fail("Target", "the object \"" + target->GetName() + "\" is no place on the interface");
            s.m_Target = engine::Ref<ui::RectTransform>(rect);
        }
        s.m_Searcher = f.SearcherOf("Searcher", false);
    });
    Starter<A::UIButtonArrowStarter>(b, "UIButtonArrowStarter", [](auto& s, PlugInFields& f) {
        OneOf(f, "TargetButton", "Searcher");
        s.m_TargetButton = engine::Ref<ui::Button>(f.ButtonOf("TargetButton", false));
        s.m_Searcher = f.SearcherOf("Searcher", false);
        s.m_HideArrowToStartCloseWindows = engine::Ref<Window>(f.WindowOf("HideArrowToStartCloseWindows", false));
    });
}

void RegisterActions(TutorialBlocksBuilder& b) {
    namespace Act = T::Action;
    Plain<Act::Hider>(b, "Hider", Kind::Step, [](auto& h, PlugInFields& f) {
        h.m_Objects = f.Objects("Objects", true);
        h.m_HideOnStart = f.Bool("HideOnStart", h.m_HideOnStart);
    });
    Plain<Act::ScrollRectMoveTo>(b, "ScrollRectMoveTo", Kind::Step, [](auto& a, PlugInFields& f) {
        GameObject* object = f.Object("ScrollRect", true);
        // The lesson names an object, but the action needs its ScrollRect. GetComponent gives null
        // when there is none, and the next line then refuses the entry.
        a.m_ScrollRect = object->GetComponent<ui::ScrollRect>();
        if (!a.m_ScrollRect) f.Fail("ScrollRect", "the object \"" + object->GetName() + "\" has no scroll view");
        a.m_Value = f.Number("Value", a.m_Value);
        // Both ends are allowed: 0, 0.5 and 1 pass, -0.1 and 1.2 fail.
        if (a.m_Value < 0 || a.m_Value > 1) f.Fail("Value", "not between 0 and 1");
    });
    Plain<Act::ScrollTo>(b, "ScrollTo", Kind::Step, [](auto& a, PlugInFields& f) {
        a.m_Searcher = f.SearcherOf("Searcher", true);
        a.m_Content = f.Object("Content", true);
    });
    Plain<T::Analytic::TutorialAnalytic>(b, "TutorialAnalytic", Kind::Step, [](auto& a, PlugInFields& f) {
        a.m_StateId = f.Text("StateId");
        if (a.m_StateId.empty()) f.Fail("StateId", "empty");
        // The empty string as fallback makes this field optional, unlike "StateId", which must not
        // be empty.
        a.m_Parameter = f.Text("Parameter", std::string());
    });
    b.Register("TargetStep", Kind::Step, [](GameObject* object, PlugInFields& f) -> Component* {
        auto* step = object->AddComponent<::Tutorial::TutorialTargetStep>();
        step->m_StateName = f.StepName();
        const std::string target = f.Text("Target");
        // The name is checked now, but the object itself is not looked up: only its finder is
        // stored, so the target may be absent while the lessons are built. The assignment below
        // copies the function, which frees the step from the builder's map that find points into.
        const TutorialBlocksBuilder::TargetFinder* find = f.Builder().FindLiveTarget(target);
        if (!find) f.Fail("Target", "no known target \"" + target + "\"");
        step->m_FindTarget = *find;
        std::vector<std::function<bool()>> facts;
        const std::vector<std::string> names = f.Texts("Done", true);
        if (names.empty()) f.Fail("Done", "empty: the step would never be done");
        // Each name becomes its function here, so a misspelt fact fails the entry during the
        // build; found out later, it would leave a step waiting for something that cannot come
        // true.
        for (const std::string& name : names) {
            const std::function<bool()>* fact = f.Builder().FindFact(name);
            if (!fact) f.Fail("Done", "no known fact \"" + name + "\"");
            facts.push_back(*fact);
        }
        // The facts are alternatives, tested in the order written: with "Done": ["a", "b"], a
        // false and b true, the step is done. Facts after the first true one are not called.
        step->m_IsDone = [facts] {
            for (const auto& fact : facts)
                if (fact()) return true;
            return false;
        };
        step->m_HintKey = f.Text("Hint", std::string());
        step->m_ArrowSettings = f.Arrow("ArrowSettings");
        step->m_CompleteInfo = f.Then();
        return step;
    });
    Plain<T::Determiners::LocationPriceDeterminer>(b, "LocationPriceDeterminer", Kind::Determiner,
                                                   [](auto& d, PlugInFields& f) { d.m_TargetLocation = f.Location("TargetLocation"); });
    Plain<T::Determiners::PrestigePriceDeterminer>(b, "PrestigePriceDeterminer", Kind::Determiner, [](auto&, PlugInFields&) {});
}

// The conditions of the gates with that save id (two gates may share one: either opens it).
std::vector<::Content::Conditions::ICondition*> Gates(const std::string& id) {
    // Walks the blockers afresh at each call, because a list kept from the build could predate the
    // gates. Gates without a condition are passed over, so the pointers returned are never null.
    // No controller gives an empty list, the same as an unknown id.
    std::vector<::Content::Conditions::ICondition*> conditions;
    if (auto* gates = ::Content::ContentBlockerController::Instance())
        for (const auto& gate : gates->Blockers())
            if (gate->SaveId() == id && gate->Condition()) conditions.push_back(gate->Condition());
    return conditions;
}

// An event factory runs during the build, its closures later. They capture strings by value and
// must not capture the fields object, which only refers to the entry's JSON. subscribe reports
// what happens from then on, while holds tells what is already true; a lesson that starts waiting
// late needs the second.
void RegisterEvents(TutorialBlocksBuilder& b) {
    b.RegisterEvent("WindowShown", [](PlugInFields& f) {
        const std::string name = f.Text("window");
        if (name.empty()) f.Fail("window", "empty");
        TutorialBlocksBuilder::EventSource source;
        // Any window that comes to the front is tested by its class, so a window the game
        // loads later counts as well.
        source.subscribe = [name](std::function<void()> happened) {
            WindowController* windows = Windows();
            // With no window controller there is nothing to subscribe to, so happened is never
            // called through this subscription.
            if (!windows) return engine::Subscription();
            return windows->OnSomeWindowOpened.Subscribe([name, happened, windows] {
                // The event does not say which window opened, so the window now in front is taken
                // and its class compared.
                Window* active = windows->ActiveWindow();
                if (active && IsOfClass(*active, name)) happened();
            });
        };
        source.holds = [name] {
            // Uses the fresh search and not the build's window list, so a window loaded since is
            // found. A class with no window yet counts as not shown.
            Window* window = FindWindowByClass(name);
            return window && window->IsOpen();
        };
        return source;
    });
    b.RegisterEvent("BlockCompleted", [](PlugInFields& f) {
        const std::string block = f.Text("block");
        if (block.empty()) f.Fail("block", "empty");
        TutorialBlocksBuilder::EventSource source;
        source.subscribe = [block](std::function<void()> happened) {
            auto* controller = engine::Engine::Get().FindObjectOfType<Core::Tutorial::HardTutorialController>(true);
            if (!controller) return engine::Subscription();
            // One event serves all blocks and passes the completed one's name, so the others are
            // filtered out here. The names must match exactly, including case.
            return controller->OnBlockCompleted.Subscribe([block, happened](const std::string& name) {
                if (name == block) happened();
            });
        };
        // Asks the controller directly, so a block completed before the subscription was made
        // still counts.
        source.holds = [block] {
            auto* controller = engine::Engine::Get().FindObjectOfType<Core::Tutorial::HardTutorialController>(true);
            return controller && controller->IsTutorialBlockCompleted(block);
        };
        return source;
    });
    b.RegisterEvent("ContentOpened", [](PlugInFields& f) {
        const std::string id = f.Text("content");
        if (id.empty()) f.Fail("content", "empty");
        TutorialBlocksBuilder::EventSource source;
        // The gates are built when their record loads, after the scene: the id is checked when
        // a lesson starts waiting on it. One no gate has is logged; that lesson never starts.
        source.subscribe = [id, where = f.Where()](std::function<void()> happened) {
            // An id can lead to several subscriptions but the caller gets one, so they sit in a
            // shared list owned by the returned subscription's closure. Ending that one clears the
            // list and drops them all. With two gates of the id, happened may be called once for
            // each.
            auto watches = std::make_shared<std::vector<engine::Subscription>>();
            const auto gates = Gates(id);
            // Logged and not thrown, since the entry has already been accepted by the time a
            // lesson waits on it. The empty list then gives a subscription that never reports.
            if (gates.empty()) engine::Debug::LogError("ContentOpened >>> " + where + ": no gate \"" + id + "\"");
            for (auto* condition : gates) watches->push_back(condition->onCompleted().Subscribe(happened));
            return engine::Subscription([watches] { watches->clear(); });
        };
        // One completed condition among the gates of the id is enough; with no such gate the
        // answer is false.
        source.holds = [id] {
            for (auto* condition : Gates(id))
                if (condition->IsCompleted()) return true;
            return false;
        };
        return source;
    });
}

}  // namespace

// Has to run before the builder's Build, which can make only plug-ins registered by then.
// TakeWindows is passed as a function and not called here, so the scene is scanned when a build
// first asks for a window.
void RegisterTutorialPlugIns(TutorialBlocksBuilder& builder) {
    builder.SetWindowFinder(TakeWindows);
    RegisterListeners(builder);
    RegisterStarters(builder);
    RegisterActions(builder);
    RegisterEvents(builder);
}

}  // namespace Tutorial::Content
