/*
 * Works out the values of the three effect types that depend on the state of the game, and builds
 * them through their creators. Two scale the row's value by a count, of open shafts or of running
 * super managers, and the third leaves out lines that have a super manager. The shaft count is
 * read at each query, while the manager count is cached and refreshed by ability events.
 */
#include "equipment/Effects/EquipmentEffectTypes.h"

#include "production/ILocationsState.h"
#include "production/IMinesState.h"
#include "production/Managers/ManagerController.h"
#include "supermanagers/SuperManagersController.h"

namespace equipment_effects {

float EffectActiveAbilityTimeToCountLine::GetValue(const EquipmentEffect& effect, const LineKey&) const {
    if (!m_Mines || !m_Locations) return 0.0f;
    return effect.Value * static_cast<float>(m_Mines->GetCountOpenShaftInMine(m_Locations->CurrentKey()));
}

void EffectRssPerSecToCountActiveSuperManager::SetActiveEffect(bool active) {
    m_Active = active;
    // The old subscriptions are replaced before new ones are made, so switching on twice does not
    // stack handlers.
    m_Activated = {};
    m_Ended = {};
    if (!active) {
        // Forgetting the count here keeps a figure from one activation out of the next.
        m_CountActiveEffectManager.reset();
        return;
    }
    if (m_Managers) {
        // The event's arguments are ignored and the whole location is recounted, so the result
        // does not depend on pairing starts with ends.
        m_Activated = m_Managers->OnEffectActivated().Subscribe([this](LineKey, const ProductionEffect*) {
            if (m_Active) Count();
        });
        m_Ended = m_Managers->OnEffectEnded().Subscribe([this](LineKey, const ProductionEffect*, std::string) {
            if (m_Active) Count();
        });
    }
    // Abilities already running raise no new event, so the first count is taken at once.
    Count();
}

void EffectRssPerSecToCountActiveSuperManager::Count() {
    if (!m_SuperManagers || !m_Locations) return;
    const LocationKey here = m_Locations->CurrentKey();
    int count = 0;
    for (const auto& manager : m_SuperManagers->AllSuperManagers()) {
        const auto& data = manager ? manager->Data() : nullptr;
        if (data && data->GetLocationKey() && *data->GetLocationKey() == here && data->GetTimerState() == TimerState::Active) ++count;
    }
    if (count >= 1) m_CountActiveEffectManager = count;
}

float EffectRssPerSecToCountActiveSuperManager::GetValue(const EquipmentEffect& effect, const LineKey& line) const {
    // As a mass effect this is asked about other lines too, hence the test for the shaft group.
    // With a value of 0.1 and two managers counted, a shaft gets 0.2.
    if (line.group != ProductionGroup::Mine || !m_Active || !m_CountActiveEffectManager || *m_CountActiveEffectManager < 1) return 0.0f;
    return effect.Value * static_cast<float>(*m_CountActiveEffectManager);
}

float EffectSpeedCooldownAllRegularManagers::GetValue(const EquipmentEffect& effect, const LineKey& line) const {
    if (m_SuperManagers && m_SuperManagers->FindSuperManagerByLineKey(line)) return 0.0f;
    return effect.Value;
}

std::unique_ptr<IEffect> EffectActiveAbilityTimeToCountLineCreator::GetEffect() const {
    return std::make_unique<EffectActiveAbilityTimeToCountLine>(m_Mines.Get(), m_Locations.Get());
}
std::unique_ptr<IEffect> EffectRssPerSecToCountActiveSuperManagerCreator::GetEffect() const {
    // The controllers are looked up once, when the effect is built, and the effect keeps those
    // pointers.
    return std::make_unique<EffectRssPerSecToCountActiveSuperManager>(SuperManagersController::Instance(), m_Locations.Get(),
                                                                      ManagerController::Instance());
}
std::unique_ptr<IEffect> EffectSpeedCooldownAllRegularManagersCreator::GetEffect() const {
    return std::make_unique<EffectSpeedCooldownAllRegularManagers>(SuperManagersController::Instance());
}

}  // namespace equipment_effects
