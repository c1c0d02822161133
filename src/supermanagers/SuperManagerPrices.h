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
