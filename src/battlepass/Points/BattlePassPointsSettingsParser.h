/*
 * Tells the config system where the point settings lie and how to read them: name, sub-path and
 * bundle flag locate the text, Parse turns it into a config, and the registration at the end
 * offers the class as an IParser.
 */
#pragma once
// Reads the JSON object "BattlePassPopintsSettings" (bundle "common/balance").
#include <memory>
#include <string>

#include "battlepass/Points/BattlePassPointsSettingsConfig.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Result.h"
#include "data/Common/ConfigsProviding/IParser.h"

class BattlePassPointsSettingsParser final : public Common::ConfigsProviding::ConfigParser<BattlePassPointsSettingsConfig> {
public:
    static constexpr const char* m_ConfigName = "BattlePassPopintsSettings";
    static constexpr const char* m_SubPath = "common/balance";

    std::string GetConfigName() const override { return m_ConfigName; }
    std::string GetSubPath() const override { return m_SubPath; }
    bool LoadConfigFromBundle() const override { return true; }

    // Failure shows in the log and in a default Result.
    Utility::Datas::Result<std::shared_ptr<BattlePassPointsSettingsConfig>> Parse(const std::string& text) override;
};

HOLLIN_CLASS(BattlePassPointsSettingsParser, .Controller().Implements<Common::ConfigsProviding::IParser>());
