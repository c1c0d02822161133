/*
 * Turns a super manager's config entries into running effects and answers what they add up to for
 * a line. Starts and stops walk the entries the manager's level has opened, and each kind decides
 * whether its entry goes to the per-line map or the mass map; GetBonus sums values from those same
 * maps. The controller owns the maps and lends them to both managers, so starts and stops before
 * Init are dropped. Kinds may ask for bonuses while they are being called, so the maps are brought
 * up to date before a kind hears of a start or an end.
 */
#include "supermanagers/Effects/ActiveEffectLogic.h"

#include <algorithm>

#include "core/DebugExtension.h"
#include "supermanagers/SuperManager.h"

// ---------------------------------------------------------------- bonus

float ActiveEffectLogicBonusManager::GetBonus(const std::string& type, const LineKey& lineKey) const {
    // The maps hold entries, not sums: the kind is asked anew on each read, so a bonus can change
    // while its entry stays the same.
    float sum = 0;
    auto& lines = m_Parameters->MapCurrentActiveEffects();
    if (auto line = lines.find(lineKey); line != lines.end())
        if (auto entry = line->second.find(type); entry != line->second.end() && entry->second->EffectLogic())
            sum = entry->second->EffectLogic()->GetValue(*entry->second, lineKey);
    // Mass entries of all owners are asked, with the reader's line passed on, so a kind can answer
    // 0 for a line it does not reach.
    auto& mass = m_Parameters->MapCurrentAllLineActiveEffects();
    if (auto byName = mass.find(type); byName != mass.end())
        for (const auto& [kind, entries] : byName->second)
            for (const EffectEntryPtr& entry : entries)
                if (entry->EffectLogic()) sum += entry->EffectLogic()->GetValue(*entry, lineKey);
    // The result is a factor, so no entries means 1. A line entry worth 0.5 and two mass entries
    // worth 0.25 each give 1 + 0.5 + 0.5 = 2.
    return 1.0f + sum;
}

// ---------------------------------------------------------------- start and end

EffectValueRow ActiveEffectLogicActivateManager::GetValueRow(const std::string& indexEffect, const std::string& rarity,
                                                             const SuperManager& manager) const {
    const int level = manager.Data()->Level();
    const int stars = manager.Data()->Stars();
    // Null when there is no config; that case ends in the same log and empty row as a missing
    // effect, rarity or level.
    const SuperManagersEffectsConfig::Map* configs = m_Parameters->MapBalanceEffect();
    if (configs)
        if (auto config = configs->find(indexEffect); config != configs->end() && config->second) {
            const auto& byRarity = config->second->MapValues();
            if (auto levels = byRarity.find(rarity); levels != byRarity.end())
                if (auto row = levels->second.Row(level, stars)) return EffectValueRow(row->begin(), row->end());
        }
    // The entry still runs, answering from an empty row (every kind reads 0 then), so the
    // ability's start and end stay paired.
    DebugExtension::LogError(*this, "no values for " + indexEffect + ", rarity " + rarity + ", level " + std::to_string(level) + ", stars " +
                                        std::to_string(stars));
    return {};
}

// Start and end share this walk, so both choose entries by the same rules. It reads the manager's
// level at the time of the call: an end after a level-up may visit entries that were never
// started, and the remove methods have to cope with finding nothing.
void ActiveEffectLogicActivateManager::ForEachOpenEffect(const SuperManager& manager, bool logMissing,
                                                         const std::function<void(const ActiveEffectSuperManager&, IEffect&)>& act) const {
    const int level = manager.Data()->Level();
    auto& logic = m_Parameters->MapLogicEffects();
    for (const ActiveEffectSuperManager& entry : manager.ManagerConfig().m_ActiveEffects) {
        // Skipped, not ended, so the table need not be sorted by level: with entries opening at 1,
        // 10 and 5, a manager of level 7 gets the first and the third.
        if (entry.Level > level) continue;
        // An opened entry without an index ends the walk, and nothing after it is acted on.
        if (entry.IndexEffect.empty()) break;
        auto found = logic.find(entry.IndexEffect);
        if (found == logic.end() || !found->second) {
            if (logMissing) DebugExtension::LogError(*this, "m_MapLogicEffects does not contain " + entry.IndexEffect);
            break;
        }
        act(entry, *found->second);
    }
}

void ActiveEffectLogicActivateManager::AddEffect(const LineKey& lineKey, const SuperManager& manager) {
    ForEachOpenEffect(manager, true, [&](const ActiveEffectSuperManager& entry, IEffect& logic) {
        // The row is read once here and kept in the entry, so a line entry already running does
        // not follow later gains in level or stars.
        const EffectValueRow value = GetValueRow(entry.IndexEffect, entry.Rarity, manager);
        if (logic.IsMassEffect())
            AddEffectMass(lineKey, logic, value, manager.Data()->Id());
        else
            AddEffectLine(lineKey, logic, value, manager.Data()->Id());
    });
}

// Makes one entry per parameter name of the kind, all with the same row. The kind hears a start
// for each new entry, and RemoveEffectLine likewise reports an end for each.
void ActiveEffectLogicActivateManager::AddEffectLine(const LineKey& lineKey, IEffect& logic, const EffectValueRow& value, int managerId) {
    auto& entries = m_Parameters->MapCurrentActiveEffects()[lineKey];
    for (const std::string& parameter : logic.ParameterEffects()) {
        // A start reported again for the running ability: the running entry stays in force.
        if (entries.contains(parameter)) continue;
        auto entry = std::make_shared<const ActiveEffect>(logic.TypeEffect(), parameter, value, &logic, lineKey, managerId);
        // Stored first: a kind starting may have the line recompute what it reads of it.
        entries.emplace(parameter, entry);
        logic.ActiveEffect(entry);
    }
}

void ActiveEffectLogicActivateManager::AddEffectMass(const LineKey& lineKey, IEffect& logic, const EffectValueRow& value, int managerId) {
    auto& mass = m_Parameters->MapCurrentAllLineActiveEffects();
    for (const std::string& parameter : logic.ParameterEffects()) {
        // Creates the name and kind levels on demand; RemoveEffectMass erases them again once they
        // are empty.
        auto& entries = mass[parameter][logic.TypeEffect()];
        auto own = std::find_if(entries.begin(), entries.end(), [&](const EffectEntryPtr& e) { return e->Owner() == lineKey; });
        // The same ability reported again counts once; one whose manager has grown since its
        // entry was made takes the new values.
        if (own != entries.end() && (*own)->Value() == value && (*own)->ManagerId() == managerId) continue;
        auto entry = std::make_shared<const ActiveEffect>(logic.TypeEffect(), parameter, value, &logic, lineKey, managerId);
        // Replacing in place keeps one entry per owner line, so grown values do not add to the old
        // ones. The kind hears the new start without an end for the old entry.
        if (own != entries.end())
            *own = entry;
        else
            entries.push_back(entry);
        logic.ActiveEffect(entry);
    }
}

// Missing kinds are not logged here, since the start has already walked the table with logging on.
void ActiveEffectLogicActivateManager::RemoveEffect(const LineKey& lineKey, const SuperManager& manager, const std::string& reasonDeactivateEffect) {
    ForEachOpenEffect(manager, false, [&](const ActiveEffectSuperManager&, IEffect& logic) {
        if (logic.IsMassEffect())
            RemoveEffectMass(lineKey, logic, reasonDeactivateEffect);
        else
            RemoveEffectLine(lineKey, reasonDeactivateEffect);
    });
}

// Takes all entries of the line, whichever kind made them. For a manager with two line kinds the
// first call ends both, and the second finds no line and returns.
void ActiveEffectLogicActivateManager::RemoveEffectLine(const LineKey& lineKey, const std::string& reason) {
    auto& lines = m_Parameters->MapCurrentActiveEffects();
    auto line = lines.find(lineKey);
    if (line == lines.end()) return;
    // Taken out first: a kind ending may ask for bonuses again.
    IActiveEffectLogicParameters::LineEntries entries = std::move(line->second);
    lines.erase(line);
    for (const auto& [parameter, entry] : entries)
        if (entry->EffectLogic()) entry->EffectLogic()->DeactivateEffectOn(*entry, reason);
}

void ActiveEffectLogicActivateManager::RemoveEffectMass(const LineKey& lineKey, IEffect& logic, const std::string& reason) {
    auto& mass = m_Parameters->MapCurrentAllLineActiveEffects();
    // Keeps the entry alive after it has left the maps, because the kind is told last. It is set
    // once, so a kind with several parameter names hears a single end.
    EffectEntryPtr removed;
    for (const std::string& parameter : logic.ParameterEffects()) {
        auto byName = mass.find(parameter);
        if (byName == mass.end()) continue;
        auto byKind = byName->second.find(logic.TypeEffect());
        if (byKind == byName->second.end()) continue;
        // The line's own entry, whatever values it started with.
        std::erase_if(byKind->second, [&](const EffectEntryPtr& e) {
            if (e->Owner() != lineKey) return false;
            if (!removed) removed = e;
            return true;
        });
        // The inner map is tidied first, as that may be what empties the outer one.
        if (byKind->second.empty()) byName->second.erase(byKind);
        if (byName->second.empty()) mass.erase(byName);
    }
    if (removed) logic.DeactivateEffectOn(*removed, reason);
}

// Only empties the maps: no kind hears an end, so flags and timers the kinds hold themselves are
// not touched here.
void ActiveEffectLogicActivateManager::RemoveAllEffect() {
    m_Parameters->MapCurrentActiveEffects().clear();
    m_Parameters->MapCurrentAllLineActiveEffects().clear();
}

// ---------------------------------------------------------------- controller

void ActiveEffectLogicController::Init(std::unique_ptr<IActiveEffectLogicParameters> parameters) {
    // Must not be null: it is dereferenced just below. Both managers keep plain pointers to it, so
    // all three are replaced together.
    m_Parameters = std::move(parameters);
    m_ActiveEffectLogicBonusManager = std::make_unique<ActiveEffectLogicBonusManager>(*m_Parameters);
    m_ActiveEffectLogicActivateManager = std::make_unique<ActiveEffectLogicActivateManager>(*m_Parameters);
}

void ActiveEffectLogicController::EffectStart(const LineKey& lineKey, const SuperManager& manager) {
    if (m_ActiveEffectLogicActivateManager) m_ActiveEffectLogicActivateManager->AddEffect(lineKey, manager);
}

void ActiveEffectLogicController::EffectStop(const LineKey& lineKey, const SuperManager& manager, const std::string& reasonDeactivateEffect) {
    if (m_ActiveEffectLogicActivateManager) m_ActiveEffectLogicActivateManager->RemoveEffect(lineKey, manager, reasonDeactivateEffect);
}

float ActiveEffectLogicController::GetBonus(const std::string& type, const LineKey& lineKey) const {
    return m_ActiveEffectLogicBonusManager ? m_ActiveEffectLogicBonusManager->GetBonus(type, lineKey) : 1.0f;
}

void ActiveEffectLogicController::RemoveAllEffect() {
    if (m_ActiveEffectLogicActivateManager) m_ActiveEffectLogicActivateManager->RemoveAllEffect();
}
