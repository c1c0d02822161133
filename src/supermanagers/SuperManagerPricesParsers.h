#pragma once
// Read "SuperManagersUpdatePrices" and "SuperManagersUpdateStarPrices" (bundle
// "common/balance"): columns level, then for each rarity its gem colour and amount
// (common_currency_type, common_price, rary_..., zedo_..., legendary_...). Rows are used by
// position; the level column is read for the designers only.
#include <memory>
#include <string>

#include "core/Hollin/ClassInfo.h"
#include "core/Result.h"
#include "data/Common/ConfigsProviding/IParser.h"
#include "supermanagers/SuperManagerPrices.h"

// The rows of a price table; a missing or unreadable amount is a broken price and fails it.
Utility::Datas::Result<std::vector<SuperManagerPriceRow>> ParseSuperManagerPriceRows(const std::string& text, const std::string& table);

class SuperManagersUpdatePricesParser final : public Common::ConfigsProviding::ConfigParser<SuperManagerUpdatePrices> {
public:
    std::string GetConfigName() const override { return "SuperManagersUpdatePrices"; }
    std::string GetSubPath() const override { return "common/balance"; }
    bool LoadConfigFromBundle() const override { return true; }
    Utility::Datas::Result<std::shared_ptr<SuperManagerUpdatePrices>> Parse(const std::string& text) override;
};

class SuperManagersStarPricesParser final : public Common::ConfigsProviding::ConfigParser<SuperManagerStarPrices> {
public:
    std::string GetConfigName() const override { return "SuperManagersUpdateStarPrices"; }
    std::string GetSubPath() const override { return "common/balance"; }
    bool LoadConfigFromBundle() const override { return true; }
    Utility::Datas::Result<std::shared_ptr<SuperManagerStarPrices>> Parse(const std::string& text) override;
};

HOLLIN_CLASS(SuperManagersUpdatePricesParser, .Controller().Implements<Common::ConfigsProviding::IParser>());
HOLLIN_CLASS(SuperManagersStarPricesParser, .Controller().Implements<Common::ConfigsProviding::IParser>());
