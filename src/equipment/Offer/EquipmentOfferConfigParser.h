#pragma once
// Reads "EquipmentOfferConfig" and "EquipmentOfferViewConfig" (bundle "common/balance").
// Asset names in them are taken only when the bundles "equipment/window" and
// "equipment/sprite" list them.
#include <memory>
#include <string>

#include "core/Hollin/ClassInfo.h"
#include "core/Result.h"
#include "data/Common/ConfigsProviding/IParser.h"
#include "equipment/Offer/EquipmentOfferConfig.h"

class EquipmentOfferConfigParser final : public Common::ConfigsProviding::ConfigParser<EquipmentOfferConfigs> {
public:
    std::string GetConfigName() const override { return "EquipmentOfferConfig"; }
    std::string GetSubPath() const override { return "common/balance"; }
    bool LoadConfigFromBundle() const override { return true; }
    Utility::Datas::Result<std::shared_ptr<EquipmentOfferConfigs>> Parse(const std::string& text) override;
};

class EquipmentOfferViewConfigParser final : public Common::ConfigsProviding::ConfigParser<EquipmentOfferViewConfigs> {
public:
    std::string GetConfigName() const override { return "EquipmentOfferViewConfig"; }
    std::string GetSubPath() const override { return "common/balance"; }
    bool LoadConfigFromBundle() const override { return true; }
    Utility::Datas::Result<std::shared_ptr<EquipmentOfferViewConfigs>> Parse(const std::string& text) override;

    // An HTML colour; white, logged, for one that does not read.
    static engine::Color ReadColor(const std::string& text);
    // "upper-lower"; more than two colours are logged and the first two taken.
    static EquipmentColorRange ReadColorRange(const std::string& text);
};

HOLLIN_CLASS(EquipmentOfferConfigParser, .Controller().Implements<Common::ConfigsProviding::IParser>());
HOLLIN_CLASS(EquipmentOfferViewConfigParser, .Controller().Implements<Common::ConfigsProviding::IParser>());
