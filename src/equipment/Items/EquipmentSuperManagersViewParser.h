/*
 * Tells the config system where the view table lies and declares the parser that builds the look
 * of each rarity from it.
 */
#pragma once
// Reads the table "EquipmentSuperManagersViewConfig" (bundle "common/balance"); a repeated key fails the table.
#include <memory>
#include <string>

#include "core/Hollin/ClassInfo.h"
#include "core/Result.h"
#include "data/Common/ConfigsProviding/IParser.h"
#include "equipment/Items/EquipmentDefinitions.h"
#include "equipment/Items/EquipmentSuperManagersConstants.h"

class EquipmentSuperManagersViewParser final : public Common::ConfigsProviding::ConfigParser<EquipmentSuperManagersViewConfig> {
public:
    std::string GetConfigName() const override { return EquipmentSuperManagersConstants::ViewTable; }
    std::string GetSubPath() const override { return EquipmentSuperManagersConstants::ConfigsSubPath; }
    bool LoadConfigFromBundle() const override { return true; }
    // Unreadable colours do not make the result fail; they come out white. On failure the config
    // is null, so the flag has to be checked first.
    Utility::Datas::Result<std::shared_ptr<EquipmentSuperManagersViewConfig>> Parse(const std::string& text) override;
};

HOLLIN_CLASS(EquipmentSuperManagersViewParser, .Controller().Implements<Common::ConfigsProviding::IParser>());
