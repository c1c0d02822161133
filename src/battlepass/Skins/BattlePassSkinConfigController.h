#pragma once
// Serves the entries of "BattlePassSkinConfigs" by pass id. The table is asked for again while
// it could not be read.
#include <map>
#include <memory>
#include <string>

#include "battlepass/Skins/BattlePassSkinConfig.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"

class BattlePassSkinConfigController final : public Hollin::Injectable {
public:
    BattlePassSkinConfigController() = default;
    // Tests: a provider of their own.
    explicit BattlePassSkinConfigController(Common::ConfigsProviding::IConfigsProvider* provider) : m_Provider(provider) {}

    // Null for a pass without an entry (logged once the table is read) or no table.
    const BattlePassSkinConfig* GetConfig(const std::string& index);

private:
    Hollin::Inject<Common::ConfigsProviding::IConfigsProvider> m_ConfigsProvider{this};
    Common::ConfigsProviding::IConfigsProvider* m_Provider = nullptr;
    std::shared_ptr<AllBattlePassSkinConfig> m_Table;
    std::map<std::string, const BattlePassSkinConfig*> m_Map;
};

HOLLIN_CLASS(BattlePassSkinConfigController, .Controller());
