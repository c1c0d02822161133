#pragma once
// The running entries of the effects and the two managers over them: the activate manager
// starts and ends a super manager's entries, the bonus manager answers the readers.
//
// Line entries are kept per line and parameter name, at most one each. Mass entries are kept
// per parameter name and kind, one per manager line: a start reported again for an ability
// that already runs (the game start reports running abilities twice) finds its entry and
// changes nothing, and an end removes the entry of its own line whatever level or stars the
// manager has gained meanwhile.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "production/LocationKeys.h"
#include "supermanagers/Effects/IEffect.h"
#include "supermanagers/Effects/SuperManagersEffectsConfig.h"

class SuperManager;
struct ActiveEffectSuperManager;

using EffectEntryPtr = std::shared_ptr<const ActiveEffect>;

class IActiveEffectLogicParameters {
public:
    using LineEntries = std::map<std::string, EffectEntryPtr, std::less<>>;
    using MassEntries = std::map<std::string, std::map<std::string, std::vector<EffectEntryPtr>, std::less<>>, std::less<>>;
    using LogicMap = std::map<std::string, std::unique_ptr<IEffect>, std::less<>>;

    virtual ~IActiveEffectLogicParameters() = default;
    virtual std::map<LineKey, LineEntries>& MapCurrentActiveEffects() = 0;
    virtual MassEntries& MapCurrentAllLineActiveEffects() = 0;
    virtual LogicMap& MapLogicEffects() = 0;
    virtual const SuperManagersEffectsConfig::Map* MapBalanceEffect() const = 0;
};

class ActiveEffectLogicParameters final : public IActiveEffectLogicParameters {
public:
    ActiveEffectLogicParameters(LogicMap logic, std::shared_ptr<const SuperManagersEffectsConfig> config)
        : m_MapLogicEffects(std::move(logic)), m_Config(std::move(config)) {}

    std::map<LineKey, LineEntries>& MapCurrentActiveEffects() override { return m_MapCurrentActiveEffects; }
    MassEntries& MapCurrentAllLineActiveEffects() override { return m_MapCurrentAllLineActiveEffects; }
    LogicMap& MapLogicEffects() override { return m_MapLogicEffects; }
    const SuperManagersEffectsConfig::Map* MapBalanceEffect() const override { return m_Config ? &m_Config->MapConfigs() : nullptr; }

private:
    std::map<LineKey, LineEntries> m_MapCurrentActiveEffects;
    MassEntries m_MapCurrentAllLineActiveEffects;
    LogicMap m_MapLogicEffects;
    std::shared_ptr<const SuperManagersEffectsConfig> m_Config;
};

class IActiveEffectLogicBonusManager {
public:
    virtual ~IActiveEffectLogicBonusManager() = default;
    virtual float GetBonus(const std::string& type, const LineKey& lineKey) const = 0;
};

class IActiveEffectLogicActivateManager {
public:
    virtual ~IActiveEffectLogicActivateManager() = default;
    virtual void AddEffect(const LineKey& lineKey, const SuperManager& manager) = 0;
    virtual void RemoveEffect(const LineKey& lineKey, const SuperManager& manager, const std::string& reasonDeactivateEffect) = 0;
    virtual void RemoveAllEffect() = 0;
};

class ActiveEffectLogicBonusManager final : public IActiveEffectLogicBonusManager {
public:
    explicit ActiveEffectLogicBonusManager(IActiveEffectLogicParameters& parameters) : m_Parameters(&parameters) {}
    // 1 + the line's entry of that name + every mass entry of that name; allocates nothing.
    float GetBonus(const std::string& type, const LineKey& lineKey) const override;

private:
    IActiveEffectLogicParameters* m_Parameters;
};

class ActiveEffectLogicActivateManager final : public IActiveEffectLogicActivateManager {
public:
    explicit ActiveEffectLogicActivateManager(IActiveEffectLogicParameters& parameters) : m_Parameters(&parameters) {}

    void AddEffect(const LineKey& lineKey, const SuperManager& manager) override;
    void RemoveEffect(const LineKey& lineKey, const SuperManager& manager, const std::string& reasonDeactivateEffect) override;
    void RemoveAllEffect() override;

    // The manager's value row of an entry now; empty (logged) when the table lacks it.
    EffectValueRow GetValueRow(const std::string& indexEffect, const std::string& rarity, const SuperManager& manager) const;

private:
    // The entries the manager's level has opened, with the kind that runs each, in table order.
    // The walk stops at the first entry without a kind; `logMissing` logs a named kind the
    // engine does not know.
    void ForEachOpenEffect(const SuperManager& manager, bool logMissing,
                           const std::function<void(const ActiveEffectSuperManager& entry, IEffect& logic)>& act) const;
    void AddEffectLine(const LineKey& lineKey, IEffect& logic, const EffectValueRow& value, int managerId);
    void AddEffectMass(const LineKey& lineKey, IEffect& logic, const EffectValueRow& value, int managerId);
    void RemoveEffectLine(const LineKey& lineKey, const std::string& reason);
    void RemoveEffectMass(const LineKey& lineKey, IEffect& logic, const std::string& reason);

    IActiveEffectLogicParameters* m_Parameters;
};

class ActiveEffectLogicController {
public:
    void Init(std::unique_ptr<IActiveEffectLogicParameters> parameters);
    bool IsInit() const { return m_Parameters != nullptr; }
    void EffectStart(const LineKey& lineKey, const SuperManager& manager);
    void EffectStop(const LineKey& lineKey, const SuperManager& manager, const std::string& reasonDeactivateEffect);
    // 1 before Init.
    float GetBonus(const std::string& type, const LineKey& lineKey) const;
    void RemoveAllEffect();
    IActiveEffectLogicParameters* Parameters() const { return m_Parameters.get(); }

private:
    std::unique_ptr<IActiveEffectLogicParameters> m_Parameters;
    std::unique_ptr<ActiveEffectLogicBonusManager> m_ActiveEffectLogicBonusManager;
    std::unique_ptr<ActiveEffectLogicActivateManager> m_ActiveEffectLogicActivateManager;
};
