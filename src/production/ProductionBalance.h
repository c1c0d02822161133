#pragma once
// The level rows of one line as the remote balance loader delivers them and the balance
// record keeps them.
#include <vector>

#include <nlohmann/json.hpp>

#include "production/LocationKeys.h"
#include "production/ProdInfo.h"

struct ProductionBalance {
    LineKey key;
    std::vector<::ProdInfo> prodInfo;

    ProductionBalance() = default;
    ProductionBalance(std::vector<::ProdInfo> rows, LineKey line) : key(line), prodInfo(std::move(rows)) {}
    ProductionGroup Group() const { return key.group; }
    const LineKey& Key() const { return key; }
    const std::vector<::ProdInfo>& ProdInfo() const { return prodInfo; }
    bool operator==(const ProductionBalance&) const = default;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ProductionBalance, key, prodInfo)
