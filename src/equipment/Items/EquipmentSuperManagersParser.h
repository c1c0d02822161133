/*
 * Tells the config system where the item table lies and declares the parser that turns its text
 * into items grouped by name and rarity.
 */
#pragma once
// Reads the table "EquipmentSuperManagers" (bundle "common/balance"); a repeated key fails the table.
#include <memory>
#include <string>

#include "core/Hollin/ClassInfo.h"
#include "core/Result.h"
#include "data/Common/ConfigsProviding/IParser.h"
#include "equipment/Items/EquipmentDefinitions.h"
#include "equipment/Items/EquipmentSuperManagersConstants.h"

class EquipmentSuperManagersParser final : public Common::ConfigsProviding::ConfigParser<EquipmentSuperManagersConfig> {
public:
    std::string GetConfigName() const override { return EquipmentSuperManagersConstants::EquipmentTable; }
    std::string GetSubPath() const override { return EquipmentSuperManagersConstants::ConfigsSubPath; }
    bool LoadConfigFromBundle() const override { return true; }
    // A failed result carries a null config, so the flag must be checked before the pointer is
    // used. Rows without a usable name are skipped and do not fail the table.
    Utility::Datas::Result<std::shared_ptr<EquipmentSuperManagersConfig>> Parse(const std::string& text) override;
};

HOLLIN_CLASS(EquipmentSuperManagersParser, .Controller().Implements<Common::ConfigsProviding::IParser>());
