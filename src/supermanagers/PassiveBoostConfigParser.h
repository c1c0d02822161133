#pragma once
// Reads the built-in table "PassiveBoosts" (columns id, type_boost, level, boost_value).
#include <memory>
#include <string>

#include "core/Hollin/ClassInfo.h"
#include "core/Result.h"
#include "data/Common/ConfigsProviding/IParser.h"
#include "supermanagers/PassiveBoostConfig.h"

class PassiveBoostConfigParser final : public Common::ConfigsProviding::ConfigParser<PassiveBoostsConfig> {
public:
    static constexpr const char* m_ConfigName = "PassiveBoosts";

    std::string GetConfigName() const override { return m_ConfigName; }
    std::string GetSubPath() const override { return ""; }
    bool LoadConfigFromBundle() const override { return false; }

    // An unknown boost kind would change an unrelated quantity: such a row is left out, logged.
    Utility::Datas::Result<std::shared_ptr<PassiveBoostsConfig>> Parse(const std::string& text) override;
};

HOLLIN_CLASS(PassiveBoostConfigParser, .Controller().Implements<Common::ConfigsProviding::IParser>());
