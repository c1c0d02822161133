#pragma once
// The effect value table "ConfigEffectSuperManagers": for each effect kind and rarity, per
// manager level a list of value rows, one per star count (0 first). The engine reads the row
// of a manager's level and stars when an effect starts; the super manager windows read the
// same rows to show how much stronger a star makes an effect.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/Common/ConfigsProviding/IConfig.h"

// The values of one star row; kinds read the first unless they say otherwise.
using EffectValueRow = std::vector<float>;
// Level -> star rows (index = stars).
using EffectLevelValues = std::map<int, std::vector<EffectValueRow>>;

struct EffectSuperManagersConstants {
    static inline const std::string ConfigEffectSuperManagers = "ConfigEffectSuperManagers";
    static inline const std::string EquipmentConfigsNamePath = "common/balance";
    static inline const std::string Effect = "Effect";
    static inline const std::string Rarity = "Rarity";
    static inline const std::string RowCount = "Row";
    static inline const std::string DataInRow = "DataInRow";
    static inline const std::string SimpleText = "SimpleText";
    static inline const std::string Level = "level";
};

class IActiveEffectConfig {
public:
    virtual ~IActiveEffectConfig() = default;
    virtual const std::string& IndexEffect() const = 0;
    // How the windows show the value, "{0}" standing for it; may be empty.
    virtual const std::string& SimpleText() const = 0;
    // Rarity text -> its levels.
    virtual const std::map<std::string, EffectLevelValues>& MapValues() const = 0;
    // False, keeping the earlier values, when the rarity is there already.
    virtual bool AddValues(const std::string& rarity, EffectLevelValues levels) = 0;
};

class ActiveEffectConfig final : public IActiveEffectConfig {
public:
    ActiveEffectConfig(std::string indexEffect, std::string simpleText) : m_IndexEffect(std::move(indexEffect)), m_SimpleText(std::move(simpleText)) {}

    const std::string& IndexEffect() const override { return m_IndexEffect; }
    const std::string& SimpleText() const override { return m_SimpleText; }
    const std::map<std::string, EffectLevelValues>& MapValues() const override { return m_MapValues; }
    bool AddValues(const std::string& rarity, EffectLevelValues levels) override { return m_MapValues.emplace(rarity, std::move(levels)).second; }

private:
    std::string m_IndexEffect;
    std::string m_SimpleText;
    std::map<std::string, EffectLevelValues> m_MapValues;
};

class SuperManagersEffectsConfig final : public Common::ConfigsProviding::IConfig {
public:
    using Map = std::map<std::string, std::shared_ptr<IActiveEffectConfig>, std::less<>>;

    explicit SuperManagersEffectsConfig(Map configs) : m_MapConfigs(std::move(configs)) {}

    const Map& MapConfigs() const { return m_MapConfigs; }
    // Nothing for a kind the table does not have.
    const IActiveEffectConfig* Find(const std::string& indexEffect) const {
        auto it = m_MapConfigs.find(indexEffect);
        return it == m_MapConfigs.end() ? nullptr : it->second.get();
    }
    // The row of a kind at a rarity, level and star count; nothing when any of them is not in
    // the table.
    const EffectValueRow* FindValueRow(const std::string& indexEffect, const std::string& rarity, int level, int stars) const {
        const IActiveEffectConfig* config = Find(indexEffect);
        if (!config) return nullptr;
        auto byRarity = config->MapValues().find(rarity);
        if (byRarity == config->MapValues().end()) return nullptr;
        auto byLevel = byRarity->second.find(level);
        if (byLevel == byRarity->second.end() || stars < 0 || static_cast<std::size_t>(stars) >= byLevel->second.size()) return nullptr;
        return &byLevel->second[static_cast<std::size_t>(stars)];
    }

private:
    Map m_MapConfigs;
};
