/*
 * Runs the managers of the active location: hiring, placing, starting abilities, timing their
 * phases and filling the windows. The records hold the state, the seats display it, m_Timers calls
 * back when a phase runs out, and the effect events tell listeners what to switch on or off.
 * Preload comes first because it creates the timers; Initing fills the module map that lookups
 * consult; PostInit applies the location and replays the abilities still running. A manager type
 * with a module is described by that module, the others by ManagerBigConfig.
 */
#include "production/Managers/ManagerController.h"

#include <sstream>

#include "core/DebugExtension.h"
#include "core/RandomSource.h"
#include "production/IMinesState.h"
#include "production/IResearchBoosts.h"
#include "production/Locations.h"
#include "production/Managers/IManagerEquipmentEffects.h"
#include "production/Managers/IManagerHirePriceBonus.h"
#include "production/Managers/IManagersReviewWindow.h"
#include "production/Managers/IManagersWindows.h"
#include "production/Managers/ManagerListExtension.h"
#include "core/Hollin/Beans.h"
#include "platform/services/IAnalyticEvents.h"
#include "production/Interfaces/ISoftCurrencyController.h"
#include "core/Hollin/Beans.h"

namespace {


// Gives log lines a readable name; records that are not regular managers are named by their id.
std::string NameOf(const IManagerData& manager) {
    if (auto* regular = dynamic_cast<const ManagerData*>(&manager)) return regular->Name();
    return "manager " + std::to_string(manager.Id());
}

}  // namespace

ManagerController::ManagerController() : m_Data(std::make_unique<::GlobalData<LocationManagersData>>()) {}

ManagerController::~ManagerController() {
    // The subscription is dropped before the timer manager that owns the event, so it is not
    // released against a destroyed object.
    m_TimerSubscription = {};
    m_Timers.reset();
}

// ---------------------------------------------------------------- start-up and saves

void ManagerController::Preload() {
    // Makes the object reachable for the static GetName, which reads the config through the
    // instance.
    SetInstance(this);
    // On a repeated call the old timer manager is destroyed by the next statement, so its
    // subscription has to go first.
    m_TimerSubscription = {};
    m_Timers = std::make_unique<TimerManager<ManagerPtr>>();
    m_TimerSubscription = m_Timers->OnTimerCompleted.Subscribe([this](ManagerPtr manager) { ListenManagerTimerCompleted(manager); });
    CreateConfigurator();
}

void ManagerController::CreateConfigurator() {
    // Wraps a member function into a callback of manager and line, so the cards can call the
    // controller without knowing its type. The closures hold this, and the configurator is owned
    // by the controller.
    auto operation = [this](void (ManagerController::*call)(const ManagerPtr&, const LineKey&)) {
        return [this, call](const ManagerPtr& manager, const LineKey& line) { (this->*call)(manager, line); };
    };
    // The callbacks are passed by position, and the last three share one signature in the order
    // lift, trade, mine. Swapping them would still compile and show the figures under the wrong
    // group.
    m_ViewSettingsConfigurator = std::make_unique<WindowManagersViewSettingsConfigurator>(
        m_EffectButtonSprite, operation(&ManagerController::ActivateManager), operation(&ManagerController::HireManager),
        operation(&ManagerController::DiscardManager), operation(&ManagerController::SellManager),
        [this](const IManagerData& manager) { return GetManagerIcon(&manager); }, [this](const IManagerData& manager) { return GetInfo(manager); },
        [this](ManagerType type) { return GetEffectIcon(type); }, [this] { return ProductivityText(ProductionGroup::Lift); },
        [this] { return ProductivityText(ProductionGroup::Trade); }, [this] { return ProductivityText(ProductionGroup::Mine); });
}

// The first production controller of the group answers; a group without one shows the text of a
// default number.
std::string ManagerController::ProductivityText(ProductionGroup group) const {
    for (IProductionController* production : m_ProductionController.Items())
        if (production->Group() == group) return production->GetProductivity(Locations::Current()).ToShortValue();
    return BigIntegerWrapper().ToShortValue();
}

MasterFSM::OperationStatus ManagerController::PreInit() {
    Preload();
    return MasterFSM::kDone;
}

MasterFSM::OperationStatus ManagerController::Initing() {
    // Clearing first lets the step run again without reporting the modules as their own
    // duplicates.
    m_ModulesMap.clear();
    for (IManagersModule* module : m_ManagersModule.Items()) {
        // emplace does not overwrite, so the first module of a type stays in charge and a later
        // one is reported.
        if (!m_ModulesMap.emplace(module->ManagerType(), module).second)
            DebugExtension::LogError(*this, "a second module for " + ToString(module->ManagerType()) + " is left out");
    }
    return MasterFSM::kDone;
}

MasterFSM::OperationStatus ManagerController::PostInit() {
    const LocationKey current = Locations::Current();
    // Makes the location active and ensures it has a record, which the steps below read.
    LocationChanged(current);
    // The seats have to be set up before AfterLocationChanged looks them up by line.
    manager_views.Init();
    if (IManagersWindows* windows = m_Windows.Get())
        windows->Init([this](const LineKey& line) { ListenBuyManager(line); }, [this](ManagerType type) { SwitchManagersType(type); });
    AfterLocationChanged(current);
    SubscribeViews();
    // Comes last, once windows and seats are connected: abilities found running by
    // AfterLocationChanged are announced a second time for the start-up listeners.
    InvokeInitPool();
    return MasterFSM::kDone;
}

// Hands out a copy, so later changes to the live records do not alter a save that is being
// written.
std::unique_ptr<Data> ManagerController::GetSave() { return m_Data->Clone(); }

void ManagerController::Load(std::unique_ptr<Data> data) {
    if (auto* record = dynamic_cast<::GlobalData<LocationManagersData>*>(data.get())) {
        // Ownership moves in two steps: the base pointer lets go before m_Data takes the same
        // object, otherwise both would delete it.
        data.release();
        m_Data.reset(record);
        return;
    }
    // No data at all is a normal first start and stays silent; a record of another type is logged.
    // Both continue with an empty record.
    if (data) DebugExtension::LogError(*this, std::string("not a managers record: ") + data->RecordTypeName());
    m_Data = std::make_unique<::GlobalData<LocationManagersData>>();
}

void ManagerController::OnDestroy() {
    m_ViewSubscriptions.clear();
    m_TimerSubscription = {};
    // The timers do not exist if Preload never ran.
    if (m_Timers) m_Timers->Clear();
}

void ManagerController::SubscribeViews() {
    // Dropping the old subscriptions first keeps a second call from handling one press twice.
    m_ViewSubscriptions.clear();
    for (IManagerSeat* view : manager_views.AllManagers()) {
        m_ViewSubscriptions.push_back(view->OnClick().Subscribe([this](IManagerSeat& seat) { ListenManagerClick(seat); }));
        m_ViewSubscriptions.push_back(
            view->OnActivated().Subscribe([this](ManagerPtr manager, LineKey line) { ActivateManager(manager, line); }));
    }
}

// ---------------------------------------------------------------- locations and focus

void ManagerController::LocationChanged(const LocationKey& key) {
    // The countdowns belong to managers of the location being left. Completed timers look up their
    // seat by line alone, so one that fired later would reach a seat of the new location.
    m_Timers->Clear();
    if (auto* equipment = m_Equipment.Get()) equipment->RemoveAllEffect();
    m_Data->SetActiveLocation(key);
    // On a first visit an empty record is added, so that lookups by this key find one.
    if (!m_Data->HasLocation(key)) m_Data->AddLocation(LocationManagersData(key));
}

void ManagerController::AfterLocationChanged(const LocationKey& key) {
    // Fills the seats first. This can already announce running abilities, because ValidateManager
    // settles the timer of a manager new to its seat.
    UpdateViews();
    // Clears whatever effects are present, including those just announced, so the loop below
    // rebuilds them from the records without doubling.
    RemoveAllEffects();
    for (const ManagerPtr& manager : GetAllManagersAtLocation(key)) {
        if (!manager->IsUse()) continue;
        if (manager->IsItemEquipped())
            if (auto* equipment = m_Equipment.Get()) equipment->AddEffect(*manager);
        IManagerSeat* view = GetManager(manager->Line());
        // The seat normally holds this manager already from UpdateViews; then no second character
        // is built and just the state is refreshed.
        ValidateManager(view, manager);
        ValidateTimer(manager);
        if (view) view->DeactiveEffect();
        // Starts the callback again with the time that is left, since the timers were cleared on
        // the switch. The phase itself stays as ValidateTimer settled it.
        if (!manager->Timer().Ready()) SetTimer(manager, manager->Timer().GetTimeLeft());
    }
}

void ManagerController::OnFocus(bool focused) {
    // Losing focus needs no work; the phases are brought up to date on return.
    if (!focused) return;
    LocationManagersData* local = LocalData();
    if (!local) return;
    for (const auto& manager : local->AllManagers()) {
        if (!manager->in_use) continue;
        // The timer is settled before the seat is refreshed, because the seat displays the phase
        // it finds in the record. A cooldown that ran out in the meantime thus shows as ready.
        ValidateTimer(manager);
        ValidateManager(GetManager(manager->Line()), manager);
    }
}

void ManagerController::UpdateViews() {
    // Visits the seats rather than the managers, so a seat without a manager is emptied as well.
    for (IManagerSeat* view : manager_views.AllManagers()) {
        if (ManagerPtr manager = GetManagerData(view->Key())) ValidateManager(view, manager);
        else view->SetFree();
    }
}

void ManagerController::ValidateManager(IManagerSeat* view, const ManagerPtr& manager) {
    if (!view || !manager) return;
    // Building a character is needed just when the seat changes its manager; otherwise the call
    // comes down to the state at the end.
    if (view->Data() != manager) {
        // A manager that no longer stands anywhere must not take the seat, so it is freed and
        // listeners hear that the line is empty.
        if (!manager->IsUse()) {
            view->SetFree();
            m_OnManagerPlaced.Invoke(view->Key(), false);
            return;
        }
        std::string sprite = GetEffectSprite(*manager);
        Character* character = CreateCharacter(*manager);
        // The phase is settled before the seat takes the manager, so it does not start out with a
        // phase that has already run out.
        ValidateTimer(manager);
        view->SetManager(manager, sprite, character);
    }
    // Reads the phase afresh, since ValidateTimer may have changed it just above.
    view->SetState(manager->Timer().TimerState());
}

void ManagerController::ResetPrestige(const LocationKey& location) {
    LocationManagersData* record = m_Data->GetLocationData(location);
    if (!record) return;
    // A separate list of shared pointers, so discarding managers in the loop does not disturb the
    // iteration.
    std::vector<ManagerPtr> managers = GetAllManagersAtLocation(location);
    // Seats and running effects belong to the active location, so managers are taken off their
    // lines there alone; elsewhere resetting the data is enough.
    if (location == m_Data->ActiveLocation())
        for (const ManagerPtr& manager : managers)
            if (manager->IsUse()) DiscardManager(manager, manager->Line());
    // The modules and the record are reset after the discards, which still need the managers'
    // lines and timers.
    for (const auto& [type, module] : m_ModulesMap) module->ResetManagersAtLocation(location);
    record->ResetDataForPrestige();
}

// ---------------------------------------------------------------- placing

void ManagerController::HireManager(const ManagerPtr& manager, const LineKey& line) {
    // The order is: leave the old line, send the present manager away, write the new placement,
    // drop double claims, then refresh seat, listeners and window. A null manager is logged and
    // changes nothing.
    if (!manager) return DebugExtension::LogError(*this, "manager is null");
    // A manager standing elsewhere leaves that line first, so no line keeps a manager that
    // has walked off it.
    if (manager->IsUse() && !(manager->Line() == line)) DiscardManager(manager, manager->Line());

    ManagerPtr current;
    if (HasPlacedManager(line, current)) {
        // A running ability is cut short before its manager leaves. The effect is built from the
        // manager's line, so it has to be ended while the record still holds that line.
        if (current->Timer().Active()) {
            // GetManagerData prefers a module's manager while the test above prefers a regular
            // one, so the two can differ. The one found by this lookup has its effect ended.
            ManagerPtr onLine = GetManagerData(line);
            if (!onLine) onLine = current;
            SetTimer(onLine, CooldownTime(*onLine, line), TimerState::Cooldown);
            RaiseEnded(line, *GetManagerEffect(*onLine), "DiscardManager", onLine);
            if (IManagerSeat* view = GetManager(line)) view->DeactiveEffect();
        }
        manager->SetIsAnimationNeeded(true);
        // The cooldown goes along with the manager, so moving him away does not make his ability
        // ready sooner.
        current->SetNotInUse(CooldownTime(*current, line));
        // Listeners hear that the line was vacated before they hear below that it is taken again.
        m_OnManagerPlaced.Invoke(line, false);
    }
    // Written before the equipment and the seat are handled: ValidateManager frees the seat of a
    // manager who is not in use.
    manager->SetIsUse(line, Locations::Current());
    if (manager->IsItemEquipped())
        if (auto* equipment = m_Equipment.Get()) equipment->AddEffect(*manager);
    ValidateIsUsing(*manager, line);
    if (IManagerSeat* view = GetManager(line)) ValidateManager(view, manager);
    else if (!manager->Timer().Ready()) ValidateTimer(manager);  // no seat to do it: keep the phase running
    m_OnManagerPlaced.Invoke(line, true);
    SendAnalitic(line, "HireManager", true);
    // Redraws the window for the line and category last selected, which need not be the line of
    // this hire.
    SetManagersWindow(m_SelectedLineKey, m_SelectedCategory);
}

void ManagerController::DiscardManager(const ManagerPtr& manager, const LineKey& line) {
    if (!manager) return DebugExtension::LogError(*this, "manager is null");
    // Tells whether the manager stands on this line at the current location. A super manager can
    // be placed at another one, and then seat, effects and listeners here must stay untouched;
    // regular managers count as here.
    bool here = true;
    if (manager->ManagerType() == ManagerType::Super)
        if (IManagersModule* module = Module(ManagerType::Super))
            here = module->GetPlacedManager(Locations::Current(), line) == manager;
    // Taken once, so the running timer and the record are given the same length.
    const float cooldown = CooldownTime(*manager, line);
    IManagerSeat* view = here ? GetManager(line) : nullptr;
    if (manager->Timer().Active()) {
        // Moving from active to cooldown also happens for a manager placed elsewhere, while the
        // end of the effect is announced just for one standing here.
        SetTimer(manager, cooldown, TimerState::Cooldown);
        if (here) {
            RaiseEnded(line, *GetManagerEffect(*manager), "DiscardManager", manager);
            if (view) view->DeactiveEffect();
        }
    }
    if (manager->IsItemEquipped())
        if (auto* equipment = m_Equipment.Get()) equipment->RemoveEffect(*manager);
    // Comes after the effect was ended, because GetManagerEffect reads the line from the record.
    manager->SetNotInUse(cooldown);
    manager->SetIsAnimationNeeded(true);
    if (here) {
        if (view) view->SetFree();
        m_OnManagerPlaced.Invoke(line, false);
    }
    SendAnalitic(line, "HireManager", false);
    SetManagersWindow(m_SelectedLineKey, m_SelectedCategory);
}

void ManagerController::SellManager(const ManagerPtr&, const LineKey&) {}

std::shared_ptr<ManagerViewSettings> ManagerController::ConfigureViewSettings(const ManagerPtr& manager) {
    if (!manager) {
        DebugExtension::LogError(*this, "manger data is null");
        return nullptr;
    }
    // A module knows its own card layout and goes first; what remains must be a ManagerData record
    // to get a regular card.
    if (IManagersModule* module = Module(manager->ManagerType())) return module->ConfigureManagerViewSettings(*manager);
    auto regular = std::dynamic_pointer_cast<ManagerData>(manager);
    if (!regular || !m_ViewSettingsConfigurator) return nullptr;
    return m_ViewSettingsConfigurator->Configure(regular);
}

void ManagerController::ValidateIsUsing(const IManagerData& manager, const LineKey& line) {
    // Runs here on the main thread: the records are read and written by the main thread
    // alone (placing, saving, window cards), so a worker thread would race with them.
    LocationManagersData* local = LocalData();
    // Without a record for the active location there are no claims to compare.
    if (!local) return;
    // Collects the regular managers of the group who claim this line. One is the normal case; two
    // or more mean that an earlier holder was not released.
    std::vector<std::shared_ptr<ManagerData>> placed;
    for (const auto& other : local->AllGroupManagers(line.group))
        if (other->in_use && other->line_id == line.id) placed.push_back(other);
    if (placed.size() < 2) return;
    // Keeps the record whose name_id equals the given manager's id and clears the flag of the
    // others. Their timers are left as they are.
    for (const auto& other : placed)
        if (other->name_id != manager.Id()) other->in_use = false;
}

// ---------------------------------------------------------------- abilities

void ManagerController::ActivateManager(const ManagerPtr& manager, const LineKey& line) {
    // The guard against presses at the wrong time: the button reports a press in any state, and
    // one during an active or cooldown phase ends here.
    if (!manager || !manager->Timer().Ready()) return;
    ManagerInfo info = GetInfo(*manager);
    SendAnalitic(line, "ActivateManager", true);
    // Built before the timer starts, and the same object is handed to the listeners.
    std::shared_ptr<ProductionEffect> effect = GetManagerEffect(*manager);
    // The phase is set before the event, so a listener that asks the manager finds him active. If
    // a listener's bonus raises 30 seconds to 45, the second call below starts the countdown again
    // with 45.
    SetTimer(manager, m_ManagerDataCalculator.GetActiveTime(info, line), TimerState::Active);
    RaiseActivated(line, *effect, manager);
    // Once more: effects that the start just switched on may lengthen the ability.
    SetTimer(manager, m_ManagerDataCalculator.GetActiveTime(info, line), TimerState::Active);
    IManagerSeat* view = GetManager(manager->Line());
    // The ability is already running at this point; without a seat, the visuals, the window
    // refresh and the usage report are skipped.
    if (!view) return DebugExtension::LogError(*this, "failed to get manager");
    view->SetState(TimerState::Active);
    ViewManagerEffect(view);
    SetManagersWindow(m_SelectedLineKey, m_SelectedCategory);
    if (auto* analytics = Hollin::Beans::Find<services::IAnalyticEvents>()) {
        // Super managers are reported by rarity and level, the others by the parameter they raise.
        if (manager->ManagerType() == ManagerType::Super)
            analytics->SendUseSupermanager(ToString(line.group), ToString(manager->Rarity()), manager->Level());
        else
            analytics->SendUseManager(ToString(line.group), ToString(info.EffectType));
    }
}

// Changes the time and keeps the phase, as needed when a countdown is taken up again after a
// switch.
void ManagerController::SetTimer(const ManagerPtr& manager, float seconds) {
    SetTimer(manager, seconds, manager->Timer().TimerState());
}

void ManagerController::SetTimer(const ManagerPtr& manager, float seconds, TimerState state) {
    // Two clocks are set together: the one in the record, which knows phase and time left, and the
    // one in m_Timers, which delivers the callback. Setting just one would let the phase and its
    // end drift apart.
    manager->Timer().SetTimer(state, seconds);
    m_Timers->StartTimer(manager, seconds, false);
}

// Ready has no end to wait for, so the record is changed and no callback is started.
void ManagerController::SetTimer(const ManagerPtr& manager) { manager->Timer().SetTimer(TimerState::Ready, 0.0f); }

// Moves a manager one phase on: active becomes cooldown, and anything else becomes ready.
void ManagerController::ListenManagerTimerCompleted(const ManagerPtr& manager) {
    if (!manager) return;
    const LineKey line = manager->Line();
    DebugExtension::Log(*this, line.ToString());
    IManagerTimer& timer = manager->Timer();
    // The record's clock decides. With 1.5 seconds left the callback came too early and is started
    // again for 1.5; with 0.8 left the phase counts as finished.
    if (timer.GetTimeLeft() > 1.0f) {
        m_Timers->StartTimer(manager, timer.GetTimeLeft(), false);
        DebugExtension::Log(*this, "timer not expired");
        return;
    }
    IManagerSeat* view = GetManager(line);
    if (timer.Active()) {
        if (view) view->DeactiveEffect();
        // Starting the cooldown here also arms the next callback, which later leads to the ready
        // state.
        SetTimer(manager, CooldownTime(*manager, line), TimerState::Cooldown);
        // A manager who left his line meanwhile still cools down, but the line's effect and seat
        // are no longer his to change.
        if (manager->IsUse()) {
            RaiseEnded(line, *GetManagerEffect(*manager), "ListenManagerTimerCompleted", manager);
            if (view) view->SetState(TimerState::Cooldown);
        }
        DebugExtension::Log(*this, NameOf(*manager) + " on cooldown");
        return;
    }
    // Reached after a cooldown; the seat is told separately, and just while the manager is still
    // placed.
    SetTimer(manager);
    if (manager->IsUse() && view) view->SetState(TimerState::Ready);
    DebugExtension::Log(*this, NameOf(*manager) + " cd completed");
}

// Settles a phase against the time that has passed, for instance after a restart, a location
// switch or a return to the game. Afterwards the record, the callback and the announced effect
// agree.
void ManagerController::ValidateTimer(const ManagerPtr& manager) {
    if (!manager) return;
    IManagerTimer& timer = manager->Timer();
    // A ready manager has no effect to give, so a leftover from an earlier state is ended and no
    // timer is started.
    if (timer.Ready()) return DeactivateEffectManager(manager);
    // Time left is used while the phase still runs; the overtime is what has passed since its end.
    const float left = timer.GetTimeLeft();
    const float over = timer.GetOverTime();
    const LineKey line = manager->Line();
    const float cd = CooldownTime(*manager, line);
    if (timer.TimerState() == TimerState::Cooldown) {
        // A resting manager must not keep an effect either, so its end is announced whether or not
        // any cooldown is left.
        DeactivateEffectManager(manager);
        if (left > 0) SetTimer(manager, left, TimerState::Cooldown);
        else SetTimer(manager, 0.0f, TimerState::Ready);
        return;
    }
    // The ability is still running, so its effect is announced again and the countdown goes on
    // with the rest.
    if (left > 0) {
        ActivateManagerOnChangeLocation(manager, line, left);
        return;
    }
    DeactivateEffectManager(manager);
    // The ability ended unnoticed, and the overtime counts towards the cooldown. With a cooldown
    // of 120 and an end 50 seconds ago, 70 remain; from 120 seconds on the manager is ready.
    if (over < cd) SetTimer(manager, cd - over, TimerState::Cooldown);
    else SetTimer(manager, 0.0f, TimerState::Ready);
}

// Takes up a running ability again. It uses the remaining time and not a fresh active time, so
// switching locations cannot lengthen an ability.
void ManagerController::ActivateManagerOnChangeLocation(const ManagerPtr& manager, const LineKey& line, float timeLeft) {
    std::shared_ptr<ProductionEffect> effect = GetManagerEffect(*manager);
    SetTimer(manager, timeLeft, TimerState::Active);
    RaiseActivated(line, *effect, manager);
    // Listeners that connect later during start-up would miss the event just raised, so it is kept
    // for the replay.
    AddToInitEventPool(line, effect, manager);
    ViewManagerEffect(GetManager(line));
}

void ManagerController::AddToInitEventPool(const LineKey& line, std::shared_ptr<ProductionEffect> effect, const ManagerPtr& manager) {
    // The pool serves start-up only: it is replayed once, and later switches would only
    // pile up entries that nobody replays.
    if (m_InitPoolReplayed) return;
    // The effect is kept as a shared pointer, so it stays alive until the replay.
    m_InitEventPool.push_back({line, std::move(effect), manager});
}

void ManagerController::InvokeInitPool() {
    // Moved to a local list first, so a handler that reaches the pool cannot change the vector
    // being walked.
    std::vector<InitEvent> pool = std::move(m_InitEventPool);
    m_InitEventPool.clear();
    // Set before the replay, so abilities taken up by a handler are no longer pooled.
    m_InitPoolReplayed = true;
    for (const InitEvent& entry : pool) RaiseActivated(entry.line, *entry.effect, entry.manager);
}

// This overload switches off the look on the seat and leaves the production effect alone.
void ManagerController::DeactivateEffectManager(IManagerSeat* view) {
    if (view) view->DeactiveEffect();
}

// Ends both sides: the look on the seat and the effect on the line. It raises the end event even
// if nothing was running, so listeners have to cope with an end that has no start.
void ManagerController::DeactivateEffectManager(const ManagerPtr& manager) {
    const LineKey line = manager->Line();
    std::shared_ptr<ProductionEffect> effect = GetManagerEffect(*manager);
    DeactivateEffectManager(GetManager(line));
    RaiseEnded(line, *effect, "", manager);
}

// Reads the manager from the seat itself, so the look appears after the seat has been given its
// manager.
void ManagerController::ViewManagerEffect(IManagerSeat* view) {
    if (!view) return;
    ManagerPtr data = view->Data();
    if (!data) return;
    view->SetEffect(GetEffectConfig(*data));
}

namespace {
// The line's current group of that parameter, as its controller reports it now.
const EffectsGroup* FindGroup(const std::vector<EffectAtLine>& lines, const LineKey& line, ProdParamType type) {
    // Returns a pointer into the list it was given, so the caller must keep that list alive while
    // using the result.
    for (const auto& entry : lines) {
        if (!(entry.lineKey == line)) continue;
        for (const auto& [kind, group] : entry.effects)
            if (kind == type) return &group;
    }
    return nullptr;
}
}  // namespace

// Removes effects indirectly: it announces the end of one and asks the production controller again
// what is left, until a group is empty.
void ManagerController::RemoveAllEffects() {
    for (IProductionController* production : m_ProductionController.Items()) {
        // A snapshot to iterate over, since the handlers change the controller's groups during the
        // loop.
        const std::vector<EffectAtLine> lines = production->GetAllEffects();
        for (const EffectAtLine& line : lines) {
            for (const auto& [type, group] : line.effects) {
                // Each end takes every effect of its source off the group, so the drain needs
                // at most one round per effect; a group that keeps an ended source would never
                // empty, so the drain of that group stops there.
                std::vector<ProductionEffect> remaining = group.effects;
                // Three effects from two sources are gone after two rounds, so their number is an
                // upper limit.
                std::size_t rounds = remaining.size();
                // Without a handler nobody would take the effect off, so the loop does not start.
                while (!remaining.empty() && rounds-- > 0 && m_OnEffectEnded.HandlerCount() > 0) {
                    // A copy, because the handlers get its address, its source is compared after
                    // the event, and the list it came from is replaced at the end of the round.
                    const ProductionEffect first = remaining.front();
                    m_OnEffectEnded.Invoke(line.lineKey, &first, "");
                    // Kept in a named variable because current points into it.
                    const std::vector<EffectAtLine> now = production->GetAllEffects();
                    const EffectsGroup* current = FindGroup(now, line.lineKey, type);
                    if (!current) break;
                    bool removed = true;
                    // Compares by source, since one end is meant to remove the source's effects
                    // together; a single one left over counts as not removed.
                    for (const auto& effect : current->effects) removed = removed && effect.source != first.source;
                    if (!removed) {
                        DebugExtension::LogError(*this, "an ended effect stays on " + line.lineKey.ToString() + " (" + ToString(type) + ")");
                        break;
                    }
                    remaining = current->effects;
                }
            }
        }
    }
}

// Raises two events in a fixed order: the first carries the effect, the second the manager. The
// first passes the address of the caller's object, which is certain to be valid just during the
// call.
void ManagerController::RaiseActivated(const LineKey& line, const ProductionEffect& effect, const ManagerPtr& manager) {
    if (m_OnEffectActivated.HandlerCount() > 0) m_OnEffectActivated.Invoke(line, &effect);
    if (OnEffectItemActivated.HandlerCount() > 0) OnEffectItemActivated.Invoke(line, manager);
}

// The counterpart of RaiseActivated, in the same order; the reason goes to the first event alone.
void ManagerController::RaiseEnded(const LineKey& line, const ProductionEffect& effect, const std::string& reason, const ManagerPtr& manager) {
    if (m_OnEffectEnded.HandlerCount() > 0) m_OnEffectEnded.Invoke(line, &effect, reason);
    if (OnEffectItemEnded.HandlerCount() > 0) OnEffectItemEnded.Invoke(line, manager);
}

// Combines the manager's own values with the line, so the result depends on where he stands and is
// worked out anew each time.
float ManagerController::CooldownTime(const IManagerData& manager, const LineKey& line) const {
    return m_ManagerDataCalculator.GetEffectCooldownTime(GetInfo(manager), line);
}

// ---------------------------------------------------------------- hiring

float ManagerController::GetResearchDiscount(ProductionGroup group) const {
    // Other groups have no such research, and asking for them is treated as a programming error
    // rather than answered with a neutral value.
    if (group != ProductionGroup::Mine && group != ProductionGroup::Lift && group != ProductionGroup::Trade)
        throw std::out_of_range("ManagerController >> no hire price research for group " + std::to_string(static_cast<int>(group)));
    auto* research = m_HirePriceBonus.Get();
    // The result is a factor on the price, so 1 leaves it unchanged when no research is available.
    return research ? research->GetManagerHirePriceBonus(group) : 1.0f;
}

Utility::Datas::BigIntegerWrapper ManagerController::GetManagerPrice(ProductionGroup group) const {
    const LocationManagersData* local = LocalData();
    // Counts the regular managers of the group at the active location, placed or not; this number
    // is the position in the price table, so the next one gets dearer as the group grows.
    const int count = local ? static_cast<int>(local->AllGroupManagers(group).size()) : 0;
    const ManagerBigConfig* config = Config();
    const double base = config ? config->GetPrice(group, count) : -1.0;
    const double research = GetResearchDiscount(group);
    auto* boosts = m_ResearchBoosts.Get();
    // A share to take off, unlike the research factor, so its neutral value is 0.
    const float cheaper = boosts ? boosts->GetBoostInteract(TypeBoostInteract::CheapeningManagers, group) : 0.0f;
    // A base of 1000, a research factor of 0.9 and a boost of 0.2 give 1000 * 0.9 * 0.8 = 720.
    const double price = base * research * static_cast<double>(1.0f - cheaper);
    if (price < 0)
        DebugExtension::LogError(*this, "price is less zero [group " + ToString(group) + "] [count " + std::to_string(count) + "]");
    return BigIntegerWrapper(price);
}

// Charges first and creates the manager afterwards; record and wallet are checked before any money
// moves.
void ManagerController::ListenBuyManager(const LineKey& line) {
    LocationManagersData* local = LocalData();
    if (!local) return DebugExtension::LogError(*this, "no managers record for the active location");
    auto* wallet = m_Wallet.Get();
    if (!wallet) return DebugExtension::LogError(*this, "no soft wallet to pay for a manager");
    // Worked out before the new manager joins the list, because he would otherwise raise his own
    // price by one step.
    BigIntegerWrapper price = GetManagerPrice(line.group);
    // A negative price neither charges nor hires.
    if (price.Sign() < 0) return;
    // A balance short of the price charges nothing and opens the shortage popup.
    if (!wallet->CanBuy(price)) return wallet->Buy(price);
    wallet->Buy(price);

    std::shared_ptr<ManagerData> manager = GenerateManagerData(line.group);
    // The manager joins the group's list in any case. If the line is taken, he stays there
    // unplaced and can be assigned from the window later.
    local->AllGroupManagers(line.group).push_back(manager);
    // The test includes the modules, so a super manager on the line also keeps the new one from
    // being placed.
    if (!HasPlacedManager(line)) {
        manager->in_use = true;
        manager->line_id = line.id;
        manager->group = line.group;
        ValidateIsUsing(*manager, line);
        if (IManagerSeat* view = GetManager(line)) ValidateManager(view, manager);
        m_OnManagerPlaced.Invoke(line, true);
        SendAnalitic(line, "HireManager", true);
    }
    // Opens on the category of the new manager, so the buyer sees what was drawn.
    SetManagersWindow(line, manager->manager_type);
}

std::shared_ptr<ManagerData> ManagerController::GenerateManagerData(ProductionGroup group) {
    std::vector<ManagerType> types = GetGroupTypes(group);
    const ManagerType type = types[static_cast<std::size_t>(RandomSource::Shared().Range(0, static_cast<int>(types.size())))];
    // Drawn in tutorial mode too, so the rarity counters advance even though the result is
    // replaced below.
    const ManagerRarity rarity = GetRarity(group, type);
    const float roll = RandomSource::Shared().Value();
    auto manager = std::make_shared<ManagerData>();
    manager->group = group;
    // In tutorial mode the result is fixed to a common MineSpeed manager, whatever was drawn and
    // whichever group was asked for.
    manager->manager_type = m_IsTutorMode ? ManagerType::MineSpeed : type;
    manager->rarity = m_IsTutorMode ? ManagerRarity::Common : rarity;
    // A roll of exactly 0.5 gives Female.
    manager->sex = roll > 0.5f ? Sex::Male : Sex::Female;
    manager->timer_state = TimerState::Ready;
    if (const ManagerBigConfig* config = Config())
        if (const ManagerName* name = config->GetRandomName(manager->sex)) manager->name_id = name->id;
    manager->SetIsAnimationNeeded(true);
    return manager;
}

// Draws a rarity with a guarantee against long runs of bad luck. The two counters belong to the
// controller, so draws of all groups and types feed them together.
ManagerRarity ManagerController::GetRarity(ProductionGroup group, ManagerType type) {
    const std::vector<ManagerPtr> all = GetAllManagersAtLocation(m_Data->ActiveLocation());
    // A first hire of a kind has nothing to count: that is no error to log.
    const auto typed = all.empty() ? all : ManagerListExtension::GetManagersByManagerType(all, type, group);
    // Counts the epic managers of this type and group, not those of the whole location.
    const int epics = typed.empty() ? 0 : ManagerListExtension::GetCountManagersByRarity(typed, ManagerRarity::Zedo);
    // After nine draws in a row without an epic one the tenth is epic, provided this kind has none
    // yet. This test precedes the rare one, so it wins when both are due.
    if (epics == 0 && m_CountNoZedo >= 9) {
        m_CountNoZedo = 0;
        return ManagerRarity::Zedo;
    }
    // After four draws without a rare one the fifth is rare. The epic counter is left as it is
    // here.
    if (m_CountNoRary >= 4) {
        m_CountNoRary = 0;
        return ManagerRarity::Rarу;
    }
    // With fewer than nine managers at the location the common table is used. From nine on it is
    // the epic table while this kind has no epic one, and the rare table otherwise: 12 managers
    // with one epic of the kind use the rare table.
    ManagerRarity table = all.size() < 9 ? ManagerRarity::Common : (epics == 0 ? ManagerRarity::Zedo : ManagerRarity::Rarу);
    const ManagerBigConfig* config = Config();
    const ManagerRarity drawn = config ? config->GenerateRarity(table) : ManagerRarity::Common;
    // A draw resets the counter of its own rarity and raises the other; a common one raises both.
    switch (drawn) {
        case ManagerRarity::Rarу:
            m_CountNoRary = 0;
            ++m_CountNoZedo;
            break;
        case ManagerRarity::Zedo:
            ++m_CountNoRary;
            m_CountNoZedo = 0;
            break;
        default:
            ++m_CountNoRary;
            ++m_CountNoZedo;
            break;
    }
    return drawn;
}

// ---------------------------------------------------------------- queries

IManagersModule* ManagerController::Module(ManagerType type) const {
    // Null means that no module handles the type, and callers then fall back on the regular
    // config.
    auto it = m_ModulesMap.find(type);
    return it == m_ModulesMap.end() ? nullptr : it->second;
}

bool ManagerController::HasPlacedManager(const LineKey& line) const {
    ManagerPtr manager;
    return HasPlacedManager(line, manager);
}

bool ManagerController::HasPlacedManager(const LineKey& line, ManagerPtr& manager) const {
    // Cleared first, so a caller who reuses a variable does not keep the manager of an earlier
    // query.
    manager = nullptr;
    const LocationManagersData* local = LocalData();
    if (!local) return false;
    // Regular managers are asked before the modules; GetManagerData below does it the other way
    // round.
    if (auto regular = local->GetPlacedManager(line)) {
        manager = regular;
        return true;
    }
    for (const auto& [type, module] : m_ModulesMap)
        if (auto placed = module->GetPlacedManager(line)) {
            manager = placed;
            return true;
        }
    return false;
}

bool ManagerController::HasPlacedManager(const LineKey& line, std::shared_ptr<ManagerViewSettings>& card) {
    ManagerPtr manager;
    card = HasPlacedManager(line, manager) ? ConfigureViewSettings(manager) : nullptr;
    // Reports the manager, not the card: the result can be true while card is null, if no settings
    // could be built.
    return manager != nullptr;
}

// Asks about a given location, which need not be the active one; without a regular record there
// the modules are not asked.
bool ManagerController::HasPlacedManager(const LocationKey& location, const LineKey& line) const {
    const LocationManagersData* record = m_Data->GetLocationData(location);
    if (!record) return false;
    if (record->HasPlacedManager(line)) return true;
    for (const auto& [type, module] : m_ModulesMap)
        if (module->GetPlacedManager(location, line)) return true;
    return false;
}

bool ManagerController::GetActiveSuperManagersStatus() const {
    if (m_SuperManagersButtonValidator && m_SuperManagersButtonValidator->ValidateInteractiveButton()) return true;
    // The callback may be unset, and calling an empty std::function would throw.
    return m_IsSuperManagerBought && m_IsSuperManagerBought(m_IndexShopManager);
}

bool ManagerController::HasManagerAtLevel(ProductionGroup group, int level) const {
    const LocationManagersData* local = LocalData();
    if (!local || level < 0) return false;
    const auto& managers = local->AllGroupManagers(group);
    // The level is the position in the group's list, to which new hires are appended: level 2 asks
    // whether the third manager exists and is placed.
    return static_cast<std::size_t>(level) < managers.size() && managers[static_cast<std::size_t>(level)]->in_use;
}

ManagerController::ManagerPtr ManagerController::GetManagerData(const LineKey& line) const {
    ManagerPtr fromModule;
    // Modules take precedence over regular managers, and if several claim the line, the last in
    // the map's order is returned.
    for (const auto& [type, module] : m_ModulesMap)
        if (auto placed = module->GetPlacedManager(line)) fromModule = placed;
    if (fromModule) return fromModule;
    const LocationManagersData* local = LocalData();
    return local ? local->GetPlacedManager(line) : nullptr;
}

IManagerSeat* ManagerController::GetManager(const LineKey& line) const { return manager_views.GetManager(line); }

// Builds a new list of shared records, regular ones first. Changing the list leaves the location
// alone, while changing a manager in it affects the real record.
std::vector<ManagerController::ManagerPtr> ManagerController::GetAllManagersAtLocation(const LocationKey& location) const {
    std::vector<ManagerPtr> all;
    const LocationManagersData* record = m_Data->GetLocationData(location);
    if (!record) return all;
    for (const auto& manager : record->AllManagers()) all.push_back(manager);
    for (const auto& [type, module] : m_ModulesMap)
        for (auto& manager : module->GetAllManagersAtLocation(location))
            if (manager) all.push_back(std::move(manager));
    return all;
}

ManagerInfo ManagerController::GetInfo(const IManagerData& manager) const {
    // A type with a module never reaches the config, which knows regular managers alone.
    if (IManagersModule* module = Module(manager.ManagerType())) return module->GetInfo(manager);
    const ManagerBigConfig* config = Config();
    return config ? config->GetManagerInfo(manager) : ManagerInfo{};
}

// Built from the current values and the manager's own line, so a manager who has moved gives an
// effect for his new place.
std::shared_ptr<ProductionEffect> ManagerController::GetManagerEffect(const IManagerData& manager) const {
    return GetInfo(manager).GetEffect(m_ManagerDataCalculator, manager.Line());
}

std::shared_ptr<EffectConfig> ManagerController::GetEffectConfig(const IManagerData& manager) {
    if (IManagersModule* module = Module(manager.ManagerType())) return module->GetEffectConfig(manager);
    const ManagerBigConfig* config = Config();
    if (!config) return nullptr;
    const ManagerRarity rarity = manager.Rarity();
    // Sprite and colour follow the rarity, the material follows the type.
    return std::make_shared<EffectConfig>(rarity, config->GetSpriteByRarity(rarity), config->GetColorByRarity(rarity),
                                          config->GetMaterialByType(manager.ManagerType()));
}

std::string ManagerController::GetManagerIcon(const IManagerData* manager) const {
    if (!manager) return {};
    if (IManagersModule* module = Module(manager->ManagerType())) return module->GetIcon(*manager);
    const ManagerBigConfig* config = Config();
    // A missing look has already been logged by the config, so the icon just stays empty.
    const ManagerViewConfig* view = config ? config->GetViewConfig(Locations::Current(), manager) : nullptr;
    return view ? view->icon : std::string();
}

std::string ManagerController::GetEffectSprite(const IManagerData& manager) const {
    if (IManagersModule* module = Module(manager.ManagerType())) return module->GetEffectIcon(manager);
    const ManagerBigConfig* config = Config();
    // The group comes from the manager's line, because kinds are stored by group and type
    // together.
    const ManagerTypeConfig* kind = config ? config->GetConfig(manager.Line().group, manager.ManagerType()) : nullptr;
    return kind ? kind->effect_sprite : std::string();
}

std::string ManagerController::GetEffectIcon(ManagerType type) const {
    const auto index = static_cast<std::size_t>(type);
    // The icon list is indexed by the enum's number, so its order has to follow ManagerType; a
    // type without an icon is logged.
    if (static_cast<int>(type) < 0 || index >= m_EffectIcons.size()) {
        DebugExtension::LogError(*this, "index out of range effect icons [" + std::to_string(static_cast<int>(type)) + "]");
        return {};
    }
    return m_EffectIcons[index];
}

Character* ManagerController::CreateCharacter(const IManagerData& manager, engine::GameObject* parent) const {
    if (IManagersModule* module = Module(manager.ManagerType())) return module->CreateCharacter(manager, parent);
    const ManagerBigConfig* config = Config();
    // The look depends on the location, so the same manager can appear as a different figure
    // elsewhere.
    return config ? config->CreateCharacter(m_Data->ActiveLocation(), &manager, parent) : nullptr;
}

std::string ManagerController::GetName(int id) {
    // Prefers the config of the running controller, which may have been set to another one than
    // the default asset.
    if (ManagerController* controller = Instance())
        if (const ManagerBigConfig* config = controller->Config()) return config->GetName(id);
    auto config = ManagerBigConfig::Default();
    return config ? config->GetName(id) : std::string();
}

// The categories the window offers, in display order: SetManagersWindow takes the first as its
// default. An unknown group gives an empty list.
std::vector<ManagerType> ManagerController::GetAllGroupTypes(ProductionGroup group) {
    switch (group) {
        case ProductionGroup::Mine: return {std::begin(MineAllTypes), std::end(MineAllTypes)};
        case ProductionGroup::Lift: return {std::begin(LiftAllTypes), std::end(LiftAllTypes)};
        case ProductionGroup::Trade: return {std::begin(TradeAllTypes), std::end(TradeAllTypes)};
    }
    return {};
}

// The types a purchase can produce. It throws for an unknown group, since GenerateManagerData
// would have nothing to draw from in an empty list.
std::vector<ManagerType> ManagerController::GetGroupTypes(ProductionGroup group) {
    switch (group) {
        case ProductionGroup::Mine: return {std::begin(MineTypesForCreate), std::end(MineTypesForCreate)};
        case ProductionGroup::Lift: return {std::begin(LiftTypesForCreate), std::end(LiftTypesForCreate)};
        case ProductionGroup::Trade: return {std::begin(TradeTypesForCreate), std::end(TradeTypesForCreate)};
    }
    throw std::out_of_range("ManagerController >> no manager types of group " + std::to_string(static_cast<int>(group)));
}

const ManagerBigConfig* ManagerController::Config() const {
    // Fetched on first use and kept, so a config assigned beforehand takes precedence. The cast is
    // needed because const queries also go through here.
    if (!big_config) const_cast<ManagerController*>(this)->big_config = ManagerBigConfig::Default();
    return big_config.get();
}

// ---------------------------------------------------------------- windows

void ManagerController::SetManagersWindow(const LineKey& line, std::optional<ManagerType> type) {
    // Line and category are remembered, since placing, discarding and starting an ability redraw
    // the window from them.
    m_SelectedLineKey = line;
    std::vector<ManagerType> categories = GetAllGroupTypes(line.group);
    m_SelectedCategory = type ? *type : (categories.empty() ? ManagerType::MineSpeed : categories.front());
    // The visible category starts out equal to the selected one. Switching categories later
    // changes just this one, so the next redraw of the selection returns to the selected category.
    m_WindowCategory = m_SelectedCategory;
    if (IManagersWindows* windows = m_Windows.Get())
        windows->SetManagersWindow(ConfigureWindowViewSettings(m_SelectedCategory, line), m_SelectedCategory, false);
}

void ManagerController::OpenManagersWindow(const LineKey& line, std::optional<ManagerType> type) {
    // Stores the selection first; the call below then uses the category settled there, including
    // the default when no type was given.
    SetManagersWindow(line, type);
    if (IManagersWindows* windows = m_Windows.Get())
        windows->SetManagersWindow(ConfigureWindowViewSettings(m_SelectedCategory, line), m_SelectedCategory, true);
}

// Refreshes the category now visible, while SetManagersWindow goes by the selected one.
void ManagerController::UpdateManagersWindow() { SwitchManagersType(m_WindowCategory); }

void ManagerController::SwitchManagersType(ManagerType type) {
    m_WindowCategory = type;
    if (IManagersWindows* windows = m_Windows.Get())
        windows->UpdateManagersWindow(ConfigureWindowViewSettings(type, m_SelectedLineKey), type, type == ManagerType::Super);
}

std::shared_ptr<ManagersWindowViewSettings> ManagerController::ConfigureWindowViewSettings(ManagerType type, const LineKey& line) {
    // A module lays out its own category; the regular categories are built from the saved records.
    if (IManagersModule* module = Module(type)) return module->ConfigureWindowSettings(type, line);
    return m_ViewSettingsConfigurator ? m_ViewSettingsConfigurator->Configure(m_Data.get(), type, line) : nullptr;
}

std::shared_ptr<ManagersWindowViewSettings> ManagerController::ListenManagerReview() {
    // Covers the regular managers, as the configurator is given the records and no line.
    auto review = m_ViewSettingsConfigurator ? m_ViewSettingsConfigurator->Configure(m_Data.get()) : nullptr;
    if (!review) return review;
    // The other kinds of manager standing at this location show in the review as well.
    std::vector<std::shared_ptr<ManagerViewSettings>> cards = review->GroupViewManagersSettings().Views();
    // Remembers how many cards there were, to see below whether the modules added any.
    const std::size_t regular = cards.size();
    for (const auto& [type, module] : m_ModulesMap)
        for (const ManagerPtr& manager : module->GetAllManagersAtLocation(Locations::Current()))
            if (manager && manager->IsUse())
                if (auto card = module->ConfigureManagerViewSettings(*manager)) cards.push_back(std::move(card));
    if (cards.size() == regular) return review;
    // Cards were added to a copy, so new settings are built around it; selected line and
    // productivity figures are carried over.
    return std::make_shared<ManagersWindowViewSettings>(
        review->SelectedLine(), GroupManagersViewSettings(std::move(cards), review->GroupViewManagersSettings().ProductivityMap()));
}

void ManagerController::ShowReviewWindow() {
    IManagersReviewWindow* windows = m_ReviewWindow.Get();
    auto* mines = m_Mines.Get();
    // Without a mines state the window is told 0 mines.
    if (windows) windows->SetReviewWindow(ListenManagerReview(), mines ? mines->MinesCount() : 0, true);
}

void ManagerController::SetReviewWindow() {
    IManagersReviewWindow* windows = m_ReviewWindow.Get();
    auto* mines = m_Mines.Get();
    // The same data as in ShowReviewWindow, with false as the last argument.
    if (windows) windows->SetReviewWindow(ListenManagerReview(), mines ? mines->MinesCount() : 0, false);
}

void ManagerController::ListenManagerClick(IManagerSeat& view) {
    ManagerPtr data = view.Data();
    // A taken seat opens the window on its manager's category, an empty one on the first category
    // of the group.
    if (data) OpenManagersWindow(view.Key(), data->ManagerType());
    else OpenManagersWindow(view.Key());
}

// ---------------------------------------------------------------- analytics and logs

void ManagerController::SendAnalitic(const LineKey& line, const std::string& name, bool hire) const {
    auto* analytics = Hollin::Beans::Find<services::IAnalyticEvents>();
    if (!analytics) return;
    std::string text;
    if (line.group == ProductionGroup::Mine) text = "Shaft" + std::to_string(hire ? line.id : line.id + 1);
    else text = ToString(line.group) + (hire ? "" : " None");
    // The name is used twice: "HireManager" becomes the key of the text here and part of the event
    // name "ManagersHireManager" below.
    nlohmann::json parameters{{"MineID", static_cast<int>(Locations::Current().location)}, {name, text}};
    analytics->LogEvent("Managers" + name, parameters, services::AnalyticType::ProductAnalytics);
}

void ManagerController::LogAllLocalData() const {
    const LocationManagersData* local = LocalData();
    if (!local) return;
    std::ostringstream out;
    // Lists the regular managers of the active location, one per line; those of the modules do not
    // appear.
    for (const auto& manager : local->AllManagers())
        out << manager->Line().ToString() << " " << manager->line_id << " " << ToString(manager->manager_type) << " "
            << (manager->in_use ? "True" : "False") << " " << manager->name_id << "\n";
    DebugExtension::Log(*this, out.str());
}
