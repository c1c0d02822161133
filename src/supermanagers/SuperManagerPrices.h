#pragma once
// The gem prices of a super manager's next level (and the star table of the same shape):
// one row per level, one price per rarity, each in its own gem colour.
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "data/Common/ConfigsProviding/IConfig.h"
#include "production/Managers/ManagerEnums.h"
#include "world/Currency/ContinentCurrencyPrice.h"

// One row's prices in rarity order: Common, Rarу, Zedo, Legendary.
using SuperManagerPriceRow = std::array<std::shared_ptr<const ContinentCurrencyPrice>, kManagerRarityCount>;

// One row of a price table as written: the level it is meant for (for the designers; rows are
// used by position), and each rarity's gem colour and amount.
class SuperManagerPriceRecord {
public:
    SuperManagerPriceRecord() = default;
    SuperManagerPriceRecord(double level, std::array<std::pair<ContinentCurrencyType, double>, kManagerRarityCount> prices)
        : m_Level(level),
          m_CommonCurrencyType(prices[0].first),
          m_CommonPrice(prices[0].second),
          m_RaryCurrencyType(prices[1].first),
          m_RaryPrice(prices[1].second),
          m_ZedoCurrencyType(prices[2].first),
          m_ZedoPrice(prices[2].second),
          m_LegendaryCurrencyType(prices[3].first),
          m_LegendaryPrice(prices[3].second) {}

    double Level() const { return m_Level; }
    ContinentCurrencyType CommonCurrencyType() const { return m_CommonCurrencyType; }
    double CommonPrice() const { return m_CommonPrice; }
    ContinentCurrencyType RaryCurrencyType() const { return m_RaryCurrencyType; }
    double RaryPrice() const { return m_RaryPrice; }
    ContinentCurrencyType ZedoCurrencyType() const { return m_ZedoCurrencyType; }
    double ZedoPrice() const { return m_ZedoPrice; }
    ContinentCurrencyType LegendaryCurrencyType() const { return m_LegendaryCurrencyType; }
    double LegendaryPrice() const { return m_LegendaryPrice; }

    // The four prices in rarity order, amounts cut to whole gems.
    SuperManagerPriceRow Prices() const;

private:
    double m_Level = 0;
    ContinentCurrencyType m_CommonCurrencyType = ContinentCurrencyType::BlueGems;
    double m_CommonPrice = 0;
    ContinentCurrencyType m_RaryCurrencyType = ContinentCurrencyType::BlueGems;
    double m_RaryPrice = 0;
    ContinentCurrencyType m_ZedoCurrencyType = ContinentCurrencyType::BlueGems;
    double m_ZedoPrice = 0;
    ContinentCurrencyType m_LegendaryCurrencyType = ContinentCurrencyType::BlueGems;
    double m_LegendaryPrice = 0;
};

// A row of "SuperManagersUpdatePrices" and one of "SuperManagersUpdateStarPrices".
class SuperManagerUpdatePrice final : public SuperManagerPriceRecord {
    using SuperManagerPriceRecord::SuperManagerPriceRecord;
};
class SuperManagerStarPrice final : public SuperManagerPriceRecord {
    using SuperManagerPriceRecord::SuperManagerPriceRecord;
};

class SuperManagerPricesTable : public Common::ConfigsProviding::IConfig {
public:
    explicit SuperManagerPricesTable(std::vector<SuperManagerPriceRow> rows) : m_SuperManagerPrices(std::move(rows)) {}
    const std::vector<SuperManagerPriceRow>& SuperManagerPricesList() const { return m_SuperManagerPrices; }

private:
    std::vector<SuperManagerPriceRow> m_SuperManagerPrices;
};

class SuperManagerUpdatePrices final : public SuperManagerPricesTable {
    using SuperManagerPricesTable::SuperManagerPricesTable;
};
class SuperManagerStarPrices final : public SuperManagerPricesTable {
    using SuperManagerPricesTable::SuperManagerPricesTable;
};
