#pragma once
// Reads the JSON table "BattlePassSkinConfigs" (bundle "common/balance").
#include <memory>
#include <string>

#include "battlepass/Skins/BattlePassSkinConfig.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Result.h"
#include "data/Common/ConfigsProviding/IParser.h"

class BattlePassSkinConfigParser final : public Common::ConfigsProviding::ConfigParser<AllBattlePassSkinConfig> {
public:
    static constexpr const char* m_ConfigName = "BattlePassSkinConfigs";
    static constexpr const char* m_SubPath = "common/balance";

    std::string GetConfigName() const override { return m_ConfigName; }
    std::string GetSubPath() const override { return m_SubPath; }
    bool LoadConfigFromBundle() const override { return true; }

    // Failure (logged) for no text or a text that is not such a table.
    Utility::Datas::Result<std::shared_ptr<AllBattlePassSkinConfig>> Parse(const std::string& text) override;
};

HOLLIN_CLASS(BattlePassSkinConfigParser, .Controller().Implements<Common::ConfigsProviding::IParser>());
