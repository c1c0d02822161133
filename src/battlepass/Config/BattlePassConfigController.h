#pragma once
// Serves the entries of "BattlePassConfig" by pass id. The table is asked for again while it
// could not be read.
#include <map>
#include <memory>
#include <string>

#include "battlepass/Config/AllBattlePassesConfig.h"
#include "battlepass/Config/IBattlePassConfigController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"

class BattlePassConfigController final : public IBattlePassConfigController, public Hollin::Injectable {
public:
    BattlePassConfigController() = default;
    // Tests: a provider of their own.
    explicit BattlePassConfigController(Common::ConfigsProviding::IConfigsProvider* provider) : m_Provider(provider) {}

    const BattlePassConfig* GetConfig(const std::string& index) override;
    Common::ConfigsProviding::IConfigsProvider* GetConfigsProvider() const;

private:
    Hollin::Inject<Common::ConfigsProviding::IConfigsProvider> m_ConfigsProvider{this};
    Common::ConfigsProviding::IConfigsProvider* m_Provider = nullptr;
    std::shared_ptr<AllBattlePassesConfig> m_Table;
    std::map<std::string, const BattlePassConfig*> m_Map;
};

HOLLIN_CLASS(BattlePassConfigController, .Controller().Implements<IBattlePassConfigController>());
