/*
 * Carries out the kinds that do more than return a number: they refresh shafts, boost an island,
 * pay money, animate crystals or start a party. ActiveEffect begins the work, GetValue answers
 * each bonus read in between, and DeactivateEffect ends it, though some kinds look at the reason
 * first. One object serves all entries of its kind, so its active flag and other state are shared
 * by them, while owner and values come from the entry passed in. Services may be null and are
 * checked before use.
 */
#include "supermanagers/Effects/BehaviourEffects.h"

#include <cmath>
#include <cstdlib>

#include "core/DebugExtension.h"
#include "core/Hollin/Beans.h"
#include "core/Timer/TimeMaster.h"
#include "production/Managers/ManagerController.h"
#include "supermanagers/Effects/EffectHelpers.h"
#include "supermanagers/Effects/IGolemCrystal.h"
#include "supermanagers/SuperManagersController.h"

EffectServices EffectServices::FromContainer() {
    // The order must match the fields of EffectServices: world, super managers, managers. The
    // lookup happens once, when the kind is created.
    return {Hollin::Beans::Find<IEffectWorld>(), SuperManagersController::Instance(), ManagerController::Instance()};
}

// ---------------------------------------------------------------- cargo

float CargoEffect::GetValue(const ::ActiveEffect& effect, const LineKey&) {
    // A table value of 50 gives 0.5 with a divisor of 100, which GetBonus turns into a factor of
    // 1.5 when nothing else applies.
    return m_IsActiveEffect ? effect.ValueAt(0) / m_Divisor : 0.0f;
}

void CargoEffect::ActiveEffect(const std::shared_ptr<const ::ActiveEffect>& effect) {
    // Set before the shaft is updated, because GetValue answers 0 while the flag is off and the
    // new load would miss the bonus.
    m_IsActiveEffect = true;
    m_Lines.insert(effect->Owner());
    if (m_Services.world) m_Services.world->UpdateShaftMaxCargo(effect->Owner());
}

void CargoEffect::DeactivateEffect(const std::string&) {
    // Cleared before the updates below, so loads recomputed there read 0 from this kind.
    m_IsActiveEffect = false;
    // The kind is off for every shaft it raised, so all of them go back.
    if (m_Services.world)
        for (const LineKey& line : m_Lines) m_Services.world->UpdateShaftMaxCargo(line);
    m_Lines.clear();
}

// ---------------------------------------------------------------- island productivity

IslandProductivityEffect::~IslandProductivityEffect() {
    // The delayed call captures this object and must not fire after it is gone.
    if (m_MethodTween) m_MethodTween->Kill();
}

void IslandProductivityEffect::ActiveEffect(const std::shared_ptr<const ::ActiveEffect>& effect) {
    // The first start holds: a repeated start, or one from another manager of this kind, neither
    // extends the time nor changes the island.
    if (m_IsActiveEffect) return;
    auto manager = m_Services.superManagers ? m_Services.superManagers->GetSuperManager(effect->ManagerId()) : nullptr;
    if (!manager || !manager->Data()->GetLocationKey()) return DebugExtension::LogError(*this, "m_SuperManager is null");
    m_Effect = effect;
    // Remembered from the start, so End addresses the right island even if the manager has been
    // moved since.
    m_Island = manager->Data()->GetLocationKey()->island;
    m_IsActiveEffect = true;
    if (m_MethodTween) m_MethodTween->Kill();
    if (m_Services.world) m_Services.world->ActivateIslandProductivity(m_Effect, *m_Island);
    // Its own time from the start: leaving the location does not cut it short.
    m_MethodTween = tween::Tween::DelayedCall(manager->GetManagerTypeParams().active_time, [this] { End(); });
}

// Reached from the timer or from a discard. Clearing the island makes a second run harmless: a
// discard after the time has run out tells the world nothing. The world call comes first because
// it needs the island.
void IslandProductivityEffect::End() {
    if (m_Island && m_Services.world) m_Services.world->DeactivateIslandProductivity(*m_Island);
    m_Island.reset();
    m_Effect.reset();
    m_IsActiveEffect = false;
}

void IslandProductivityEffect::DeactivateEffect(const std::string& reason) {
    if (reason != EffectEndReasons::DiscardManager) return;
    // Killed before ending, so the old call cannot fire later and cut short a boost started
    // afterwards.
    if (m_MethodTween) m_MethodTween->Kill();
    m_MethodTween.reset();
    End();
}

// ---------------------------------------------------------------- instant cash

void EffectInstantCash::ActiveEffect(const std::shared_ptr<const ::ActiveEffect>& effect) {
    const float value = effect->ValueAt(0);
    // An empty value row reads 0 here and so ends in the error below. The test is written as a
    // negation so that NaN is refused too.
    const float interval = effect->ValueAt(1);
    // A zero interval would pay every frame.
    if (!(interval > 0)) return DebugExtension::LogError(*this, "interval " + std::to_string(interval) + " is not positive");
    m_IsActiveEffect = true;
    m_Tween.Start(interval, true, [this, value, interval] { Pay(value, interval); });
}

void EffectInstantCash::Pay(float value, float interval) {
    if (!m_Services.world) return;
    // Read at each payment, so the money follows the player to another location. With an income of
    // 30 over a 10 second interval and a value of 2, the grant is 60.
    const LocationKey location = m_Services.world->CurrentLocation();
    const DateTime now = Utils::Timer::TimeMaster::Now();
    auto income = m_Services.world->LocationIncomeForTime(location, now - SecondsToSpan(interval), interval);
    m_Services.world->GrantSoft(income * static_cast<double>(value), location);
}

void EffectInstantCash::DeactivateEffect(const std::string&) {
    m_IsActiveEffect = false;
    m_Tween.Stop();
}

// ---------------------------------------------------------------- miners around

float EffectMiningSpeedCapacityMinersAround::GetValue(const ::ActiveEffect& effect, const LineKey& line) {
    if (!m_IsActiveEffect) return 0;
    // Around the line of the entry's own manager, so two such managers each reach their own.
    const LineKey& own = effect.Owner();
    // Compared as a whole key and before the range, which contains the own index too and would
    // answer the neighbours' value. For a manager on shaft 3, shafts 2 and 4 get the second value
    // and shaft 5 gets 0.
    if (line == own) return effect.ValueAt(0);
    if (line.id >= own.id - m_ActivationLinesBelow && line.id <= own.id + m_ActivationLinesAbove) return effect.ValueAt(1);
    return 0;
}

// ---------------------------------------------------------------- lift, warehouse, deepest shaft

float EffectSpeedWorkAndMoveForTradeAndLiftAndDeepestMine::GetValue(const ::ActiveEffect& effect, const LineKey& line) {
    if (!m_IsActiveEffect) return 0;
    if (line.group == ProductionGroup::Lift || line.group == ProductionGroup::Trade) return effect.ValueAt(0);
    if (!m_Services.world) return 0;
    // Shaft indices start at 0, so with 5 open shafts the deepest is 4. The count is taken on each
    // read, so a newly opened shaft takes over the bonus.
    return line.id == m_Services.world->CountOpenShafts(m_Services.world->CurrentLocation()) - 1 ? effect.ValueAt(0) : 0.0f;
}

// ---------------------------------------------------------------- elementals

float ElementalEffect::GetValue(const ::ActiveEffect& effect, const LineKey&) {
    if (!m_IsActiveEffect) return 0;
    const float v = effect.ValueAt(0);
    // With a value of 0.2, no other elemental gives 0.2, one gives 0.4 and two give 0.6.
    return m_CountActiveEffectManager == 0 ? v : v * static_cast<float>(m_CountActiveEffectManager + 1);
}

namespace {

IGolemCrystal* CrystalOf(engine::GameObject* figure) { return figure ? figure->GetComponentInChildren<IGolemCrystal>(true) : nullptr; }

}  // namespace

// The order matters. The watch's callback does nothing until the flag is set, the crystal must be
// found before the count is shown on it, and the flag must be on before Recount, or ShowCount
// would stop the colours instead of playing them.
void ElementalEffect::ActiveEffect(const std::shared_ptr<const ::ActiveEffect>&) {
    m_CountActiveEffectManager = 0;
    m_ManagerAbilities.Watch(m_Services.managers, [this] {
        if (m_IsActiveEffect) Recount();
    });
    FindCrystal();
    m_IsActiveEffect = true;
    Recount();
}

// The figure is kept and the crystal looked up on each use, so no crystal pointer is held between
// calls.
IGolemCrystal* ElementalEffect::Crystal() const { return CrystalOf(m_CrystalFigure.Get()); }

void ElementalEffect::FindCrystal() {
    if (!m_Services.world) return;
    if (TypeEffect() == m_TypeEffectRed) {
        // The red golem works the warehouse.
        m_CrystalFigure = engine::Ref<engine::GameObject>(m_Services.world->ManagerFigure(LineKey::Trade()));
        if (!Crystal()) DebugExtension::LogError(*this, "SuperManagerGolemCrystalAnimation of the warehouse manager is null");
        return;
    }
    const auto own = EffectHelpers::Working(m_Services.superManagers, TypeEffect(), m_Services.world->CurrentLocation(), false);
    // Only a single match identifies the golem's own figure; with none or several the stored
    // figure is left as it was.
    if (own.size() == 1) m_CrystalFigure = engine::Ref<engine::GameObject>(m_Services.world->ManagerFigure(own.front()->Data()->Line()));
    if (!Crystal()) DebugExtension::LogError(*this, "SuperManagerGolemCrystalAnimation is null");
}

// Counts from scratch each time, so repeated or merged notifications cannot make the number drift.
void ElementalEffect::Recount() {
    if (!m_Services.world) return;
    const LocationKey location = m_Services.world->CurrentLocation();
    int count = 0;
    for (const std::string* other : {&m_TypeEffectRed, &m_TypeEffectGreen, &m_TypeEffectBlue})
        if (*other != TypeEffect()) count += static_cast<int>(EffectHelpers::Working(m_Services.superManagers, *other, location, true).size());
    // The picture is touched only on a change, so a running colour sequence is not restarted by
    // each notification.
    const bool changed = count != m_CountActiveEffectManager;
    m_CountActiveEffectManager = count;
    if (changed) ShowCount(count);
}

void ElementalEffect::ShowCount(int count) {
    IGolemCrystal* crystal = Crystal();
    // Limits the picture only: the stored count has already been updated and GetValue goes on
    // using it.
    if (count > 2 || count < 0) {
        DebugExtension::LogError(*this, "m_CountActiveEffectManager cannot be such a number");
        return;
    }
    if (!crystal) return;
    if (count == 0 || !m_IsActiveEffect) return crystal->StopColorsSeq();
    if (count == 2) return crystal->PlayThreeColorsSeq();
    // One other elemental: between the two colours.
    const auto otherCrystal = [this]() -> IGolemCrystal* {
        // The world is used unchecked here because ShowCount is called only from Recount, which
        // returns early without one.
        const LocationKey location = m_Services.world->CurrentLocation();
        for (const std::string* type : {&m_TypeEffectRed, &m_TypeEffectGreen, &m_TypeEffectBlue})
            if (*type != TypeEffect())
                for (const auto& manager : EffectHelpers::Working(m_Services.superManagers, *type, location, true))
                    if (IGolemCrystal* found = CrystalOf(m_Services.world->ManagerFigure(manager->Data()->Line()))) return found;
        return nullptr;
    };
    IGolemCrystal* other = otherCrystal();
    // The counted manager may have no figure or no crystal; the picture then stays as it is.
    if (!other) {
        DebugExtension::LogError(*this, "otherSuperManager is null");
        return;
    }
    crystal->PlayTwoColorsSeq(other->ElementalColor());
}

void ElementalEffect::DeactivateEffect(const std::string&) {
    m_IsActiveEffect = false;
    // Stopped so that changes among other managers no longer reach an ended effect.
    m_ManagerAbilities.Stop();
    m_CountActiveEffectManager = 0;
    // A running transition would paint over the reset.
    if (IGolemCrystal* crystal = Crystal()) {
        crystal->StopColorsSeq();
        crystal->ResetColor();
    }
}

// ---------------------------------------------------------------- rob party

void EffectEmergenceMoleParty::ActiveEffect(const std::shared_ptr<const ::ActiveEffect>&) {
    if (!m_IsCanShow) return;
    // Spent before the party is tried, so a failed start is logged once and not tried again until
    // the flag is re-armed.
    m_IsCanShow = false;
    if (!m_Services.world || !m_Services.world->StartRobParty()) DebugExtension::LogError(*this, "no rob party to start");
}

void EffectEmergenceMoleParty::DeactivateEffect(const std::string& reason) {
    // Leaving the location or discarding the manager does not re-arm it.
    if (reason == EffectEndReasons::TimeIsOver) m_IsCanShow = true;
}
