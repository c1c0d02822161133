/*
 * Implements four effects that turn ore into money without the usual trip through the chain. Each
 * ActiveEffect call checks the place it works on, stores what it needs and then hooks a worker's
 * finished cycle or starts a timer. The callbacks run later, so they test m_IsActiveEffect again
 * before they sell through m_Services.world. Deactivating clears that flag and gives up the
 * subscriptions or timers, whose callbacks hold a raw pointer to the effect.
 */
#include "supermanagers/Effects/TeleportEffects.h"

#include <cmath>

#include "core/DebugExtension.h"
#include "production/IProductContainer.h"
#include "production/Managers/ManagerController.h"
#include "production/Workers/Worker.h"
#include "supermanagers/Effects/EffectHelpers.h"
#include "supermanagers/Effects/IScientistShot.h"

using Utility::Datas::BigIntegerWrapper;

// ---------------------------------------------------------------- shaft to warehouse

float EffectTeleportToTradeClownNimble::GetValue(const ::ActiveEffect& effect, const LineKey&) {
    // A shaft nobody sells for keeps its loads.
    return m_IsActiveEffect && m_Shafts.contains(effect.Owner()) ? -1.0f : 0.0f;
}

// May run for several shafts, and again for one that is already active: the entry is then reused
// with the new effect, and its subscriptions are replaced.
void EffectTeleportToTradeClownNimble::ActiveEffect(const std::shared_ptr<const ::ActiveEffect>& effect) {
    const LineKey line = effect->Owner();
    if (!m_Services.world || !m_Services.world->HasShaft(line)) return DebugExtension::LogError(*this, "no shaft " + line.ToString());
    auto& shaft = m_Shafts[line];
    if (!shaft) shaft = std::make_unique<Shaft>();
    shaft->effect = effect;
    // The location is kept from the start of the ability, so later sales go there even if the
    // current location has changed.
    shaft->location = m_Services.world->CurrentLocation();
    // Needs the entry to be in m_Shafts already, since Subscribe looks the line up there.
    Subscribe(line);
    if (engine::Event<>* changed = m_Services.world->ShaftWorkerCountChanged(line)) {
        // The right side of an assignment runs first, so without this line the old and the new
        // handler would be subscribed at once for a moment.
        shaft->countChanged = {};
        shaft->countChanged = changed->Subscribe([this, line] { Subscribe(line); });
    }
    m_IsActiveEffect = true;
}

void EffectTeleportToTradeClownNimble::Subscribe(const LineKey& line) {
    auto it = m_Shafts.find(line);
    if (it == m_Shafts.end()) return;
    // The whole list is rebuilt on each change of the miner count. Without the clear, a miner who
    // was there before would be subscribed twice and run the sale twice per cycle.
    it->second->workers.clear();
    for (Worker* worker : m_Services.world->ShaftWorkers(line))
        if (worker)
            it->second->workers.push_back(worker->OnCycleComplete().Subscribe([this, line](Worker& w) { CompleteCycleOfWorker(line, &w); }));
}

void EffectTeleportToTradeClownNimble::CompleteCycleOfWorker(const LineKey& line, Worker* worker) {
    if (!worker) return DebugExtension::LogError(*this, "Worker is null");
    auto it = m_Shafts.find(line);
    if (!m_IsActiveEffect || it == m_Shafts.end()) return;
    // A load of 200 with a value of 1.5 sells for 300. The amount must be worked out before
    // ResetCargo empties the worker.
    const BigIntegerWrapper amount = worker->CargoAmount() * static_cast<double>(it->second->effect->ValueAt(0));
    m_Services.world->Sell(amount, it->second->location);
    worker->ResetCargo();
}

void EffectTeleportToTradeClownNimble::DeactivateEffectOn(const ::ActiveEffect& effect, const std::string&) {
    m_Shafts.erase(effect.Owner());
    // Other shafts may still be running, so the flag falls only with the last one: ending one of
    // two leaves it true.
    m_IsActiveEffect = !m_Shafts.empty();
}

void EffectTeleportToTradeClownNimble::DeactivateEffect(const std::string&) {
    m_Shafts.clear();
    m_IsActiveEffect = false;
}

// ---------------------------------------------------------------- lift to warehouse

float EffectTeleportToTradeDolfVanDerGan::GetValue(const ::ActiveEffect& effect, const LineKey&) {
    // Compares owners, so an effect standing on another line gets 0 and keeps its loads.
    return m_IsActiveEffect && m_Effect && effect.Owner() == m_Effect->Owner() ? -1.0f : 0.0f;
}

void EffectTeleportToTradeDolfVanDerGan::ActiveEffect(const std::shared_ptr<const ::ActiveEffect>& effect) {
    // The lift asks for this bonus on its own line only: a manager elsewhere would sell the
    // loads the lift stores as well.
    if (effect->Owner().group != ProductionGroup::Lift) return DebugExtension::LogError(*this, "the manager does not stand on the lift");
    // A missing world and a missing lift worker end the same way: a log line, with the earlier
    // state left as it was.
    Worker* worker = m_Services.world ? m_Services.world->LiftWorker() : nullptr;
    if (!worker) return DebugExtension::LogError(*this, "Worker is null");
    // Effect and location are set before subscribing because the cycle handler reads both.
    m_Effect = effect;
    m_Location = m_Services.world->CurrentLocation();
    m_Worker = {};
    m_Worker = worker->OnCycleComplete().Subscribe([this](Worker& w) { CompleteCycleOfWorker(&w); });
    m_IsActiveEffect = true;
}

void EffectTeleportToTradeDolfVanDerGan::CompleteCycleOfWorker(Worker* worker) {
    if (!worker) return DebugExtension::LogError(*this, "Worker is null");
    if (!m_IsActiveEffect || !m_Effect) return;
    // What the lift did not sell by itself already (its passive share) is what it brought.
    BigIntegerWrapper amount = worker->CargoAmount().Copy();
    // An empty load makes no sale and leaves the cargo alone.
    if (amount.Sign() <= 0) return;
    m_Services.world->Sell(amount * static_cast<double>(m_Effect->ValueAt(0)), m_Location);
    worker->ResetCargo();
}

void EffectTeleportToTradeDolfVanDerGan::DeactivateEffect(const std::string&) {
    // The subscription goes first, as its handler reads m_Effect.
    m_Worker = {};
    m_Effect.reset();
    m_IsActiveEffect = false;
}

// ---------------------------------------------------------------- production every 5 seconds

void EffectTeleportToTradeEliasPenny::ActiveEffect(const std::shared_ptr<const ::ActiveEffect>& effect) {
    const LineKey line = effect->Owner();
    if (!m_Services.world || !m_Services.world->HasShaft(line)) return DebugExtension::LogError(*this, "no shaft " + line.ToString());
    // Only whole multiples count: 1.9 pays once, 0.5 not at all.
    const int multiplier = static_cast<int>(std::trunc(effect->ValueAt(0)));
    // Set before Start, because the first payment is due at once and Teleport pays nothing while
    // the flag is false.
    m_IsActiveEffect = true;
    // One timer per shaft: a new start on the same line reuses the RepeatingCall. With a
    // multiplier of 0 the timer still runs, but Teleport returns without a sale.
    auto& call = m_CycleSequence[line];
    if (!call) call = std::make_unique<RepeatingCall>();
    call->Start(m_Interval, false, [this, line, multiplier] { Teleport(line, multiplier); }, true);
}

void EffectTeleportToTradeEliasPenny::Teleport(const LineKey& line, int multiplier) {
    if (!m_IsActiveEffect || multiplier <= 0 || !m_Services.world) return;
    // Production is read anew at each payment and is not scaled by the interval: 120 per second
    // with multiplier 3 pays 360 each time, not 1800.
    m_Services.world->Sell(m_Services.world->ShaftProductionPerSecond(line) * static_cast<double>(multiplier), m_Services.world->CurrentLocation());
}

void EffectTeleportToTradeEliasPenny::DeactivateEffectOn(const ::ActiveEffect& effect, const std::string&) {
    m_CycleSequence.erase(effect.Owner());
    // Stays true while another shaft still has a timer.
    m_IsActiveEffect = !m_CycleSequence.empty();
}

void EffectTeleportToTradeEliasPenny::DeactivateEffect(const std::string&) {
    m_CycleSequence.clear();
    m_IsActiveEffect = false;
}

// ---------------------------------------------------------------- lift storage to warehouse

void EffectTeleporLiftResourcesToTrader::ActiveEffect(const std::shared_ptr<const ::ActiveEffect>& effect) {
    m_ValueImprovement = effect->ValueAt(0);
    // Back to the full wait first, since Recount leaves the value untouched when it finds nobody.
    m_CurrentTimeToHit = m_MaxTimeToHit;
    m_CountActiveEffectManager = 0;
    m_ManagerAbilities.Watch(m_Services.managers, [this] {
        if (m_IsActiveEffect) Recount();
    });
    // Called directly because the watcher's callback does nothing until m_IsActiveEffect is set
    // further down.
    Recount();
    m_ShooterFigure = m_Services.world ? engine::Ref<engine::GameObject>(m_Services.world->ManagerFigure(LineKey::Trade())) : nullptr;
    if (IScientistShot* shot = Shot())
        shot->Init(m_Services.world->WarehouseResourceBox());
    else
        DebugExtension::LogError(*this, "m_SuperManagerScientistAttackAnimation is null");
    m_IsActiveEffect = true;
    if (!m_Loop) {
        m_Loop = std::make_shared<bool>(true);
        ScheduleCheck();
    }
}

void EffectTeleporLiftResourcesToTrader::Recount() {
    if (!m_Services.world) return;
    const LocationKey location = m_Services.world->CurrentLocation();
    int count = 0;
    if (m_Services.superManagers)
        count = static_cast<int>(m_Services.superManagers
                                     ->GetAllSuperManagers([&](const SuperManager& manager) {
                                         // Looks at the first active effect only and leaves out
                                         // managers of this same kind, so the shooter does not
                                         // count itself. The empty test guards front().
                                         const auto& entries = manager.ManagerConfig().m_ActiveEffects;
                                         return !entries.empty() && entries.front().IndexEffect != TypeEffect() &&
                                                EffectHelpers::IsWorkingAt(manager, location);
                                     })
                                     .size());
    // With nobody else at work the rhythm keeps its last value.
    if (count == 0) return;
    m_CountActiveEffectManager = std::min(count, m_MaxCounted);
    // Each counted manager takes a tenth off 3000 ms: three give 2100, and eight are capped at
    // five and give 1500.
    m_CurrentTimeToHit = static_cast<int>(static_cast<float>(m_CountActiveEffectManager) * -m_TenPercent * m_MaxTimeToHit + m_MaxTimeToHit);
}

void EffectTeleporLiftResourcesToTrader::ScheduleCheck() {
    // The callback tests this weak copy before it touches the effect. StopLoop, which the
    // destructor also calls, lets it expire, so a late call ends there.
    std::weak_ptr<bool> loop = m_Loop;
    m_Wait = tween::Tween::DelayedCall(static_cast<float>(m_CurrentTimeToHit) / 1000.0f, [this, loop] {
        if (auto alive = loop.lock(); alive && *alive) Check();
    });
}

void EffectTeleporLiftResourcesToTrader::Check() {
    if (!m_IsActiveEffect || !m_Services.world) return StopLoop();
    IProductContainer* storage = m_Services.world->LiftStorage();
    // Copied, because the storage can change while the shot is in flight. A missing storage counts
    // as empty, and the loop simply waits another round.
    const BigIntegerWrapper noted = storage ? storage->ContainerAmount().Copy() : BigIntegerWrapper();
    if (noted.Sign() == 0) return ScheduleCheck();
    if (IScientistShot* shot = Shot()) shot->PlayAttackAnimation(nullptr);
    const LocationKey location = m_Services.world->CurrentLocation();
    std::weak_ptr<bool> loop = m_Loop;
    // The next wait begins only after landing, so a 3 s wait puts shots about 3.8 s apart. Ore
    // stays in the storage during the flight.
    m_Wait = tween::Tween::DelayedCall(m_FlightTime, [this, loop, noted, location] {
        if (auto alive = loop.lock(); !alive || !*alive) return;
        Land(noted, location);
        ScheduleCheck();
    });
}

void EffectTeleporLiftResourcesToTrader::Land(const BigIntegerWrapper& noted, const LocationKey& location) {
    // A shot that lands after the end or on another location takes nothing.
    if (!m_IsActiveEffect || m_Services.world->CurrentLocation() != location) return;
    IProductContainer* storage = m_Services.world->LiftStorage();
    if (!storage) return;
    // With a full load of 100, a noted 250 gives 100 and a noted 40 gives 40, even if more ore
    // arrived during the flight.
    const BigIntegerWrapper target = BigIntegerWrapper::Min(m_Services.world->TradeFullLoad(), noted).Copy();
    const BigIntegerWrapper taken = storage->LoadOutResources(target);
    if (taken.Sign() <= 0) return;
    // Pays for what the storage really gave, which need not be the target: 40 taken at a value of
    // 2.5 pays 100.
    m_Services.world->PayAtWarehouse(taken * static_cast<double>(m_ValueImprovement), location.island);
}

IScientistShot* EffectTeleporLiftResourcesToTrader::Shot() const {
    engine::GameObject* figure = m_ShooterFigure.Get();
    return figure ? figure->GetComponentInChildren<IScientistShot>(true) : nullptr;
}

// Can be called repeatedly, or with no loop running. Clearing the flag and dropping the owner
// stops callbacks, and Kill cancels the pending wait or flight.
void EffectTeleporLiftResourcesToTrader::StopLoop() {
    if (m_Loop) *m_Loop = false;
    m_Loop.reset();
    if (m_Wait) m_Wait->Kill();
    m_Wait.reset();
}

void EffectTeleporLiftResourcesToTrader::DeactivateEffect(const std::string&) {
    // Cleared first, so a watcher callback during the shutdown no longer recounts. A shot in
    // flight is cancelled and its ore stays stored.
    m_IsActiveEffect = false;
    m_ManagerAbilities.Stop();
    StopLoop();
}
