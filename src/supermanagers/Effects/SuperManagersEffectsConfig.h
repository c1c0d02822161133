#pragma once
// The effect value table "ConfigEffectSuperManagers": for each effect kind and rarity, per
// manager level a list of value rows, one per star count (0 first). The engine reads the row
// of a manager's level and stars when an effect starts; the super manager windows read the
// same rows to show how much stronger a star makes an effect.
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/Common/ConfigsProviding/IConfig.h"

// The values of one star row; kinds read the first unless they say otherwise. An effect that
// starts keeps its own copy.
using EffectValueRow = std::vector<float>;

// The star rows of one rarity at every level. The table has thousands of levels, so they are
// kept in one block in level order (a level's star rows one after the other) rather than as a
// list per row.
class EffectLevelValues {
public:
    EffectLevelValues(int starRows, int dataInRow) : m_StarRows(starRows), m_DataInRow(dataInRow) {}

    int StarRows() const { return m_StarRows; }
    int DataInRow() const { return m_DataInRow; }
    // The number of levels.
    std::size_t size() const { return m_Levels.size(); }
    bool empty() const { return m_Levels.empty(); }
    bool Contains(int level) const { return std::binary_search(m_Levels.begin(), m_Levels.end(), level); }
    void Reserve(std::size_t levels) {
        m_Levels.reserve(levels);
        m_Values.reserve(levels * RowsSize());
    }

    // The row of a level and star count; nothing when either is not in the table.
    std::optional<std::span<const float>> Row(int level, int stars) const {
        auto it = std::lower_bound(m_Levels.begin(), m_Levels.end(), level);
        if (it == m_Levels.end() || *it != level || stars < 0 || stars >= m_StarRows) return std::nullopt;
        const std::size_t start = static_cast<std::size_t>(it - m_Levels.begin()) * RowsSize() + static_cast<std::size_t>(stars * m_DataInRow);
        return std::span<const float>(m_Values).subspan(start, static_cast<std::size_t>(m_DataInRow));
    }
    // A level's star rows, StarRows() x DataInRow() values; false, changing nothing, when the
    // level is there already or the values are not that many.
    bool Add(int level, std::span<const float> values) {
        if (values.size() != RowsSize()) return false;
        if (m_Levels.empty() || level > m_Levels.back()) {
            m_Levels.push_back(level);
            m_Values.insert(m_Values.end(), values.begin(), values.end());
            return true;
        }
        auto it = std::lower_bound(m_Levels.begin(), m_Levels.end(), level);
        if (*it == level) return false;
        const auto at = static_cast<std::ptrdiff_t>(static_cast<std::size_t>(it - m_Levels.begin()) * RowsSize());
        m_Levels.insert(it, level);
        m_Values.insert(m_Values.begin() + at, values.begin(), values.end());
        return true;
    }

private:
    std::size_t RowsSize() const { return static_cast<std::size_t>(m_StarRows * m_DataInRow); }

    int m_StarRows;
    int m_DataInRow;
    std::vector<int> m_Levels;    // ascending
    std::vector<float> m_Values;  // m_Levels.size() x StarRows() x DataInRow()
};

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
    std::optional<std::span<const float>> FindValueRow(const std::string& indexEffect, const std::string& rarity, int level, int stars) const {
        const IActiveEffectConfig* config = Find(indexEffect);
        if (!config) return std::nullopt;
        auto byRarity = config->MapValues().find(rarity);
        if (byRarity == config->MapValues().end()) return std::nullopt;
        return byRarity->second.Row(level, stars);
    }

private:
    Map m_MapConfigs;
};
