#pragma once
// The table "BattlePassConfig": one entry per pass.
#include <memory>
#include <string>
#include <vector>

#include "battlepass/Config/BattlePassConfig.h"
#include "data/Common/ConfigsProviding/IConfig.h"

class AllBattlePassesConfig final : public Common::ConfigsProviding::IConfig {
public:
    std::vector<BattlePassConfig> m_Configs;

    // Null with the reason in `error` for a text that is not such a table: not JSON, no
    // object at the root, a value of the wrong kind, an entry without "pass_id", a negative
    // length or threshold. A pass id listed twice keeps its first entry (logged).
    static std::shared_ptr<AllBattlePassesConfig> FromJsonText(const std::string& text, std::string* error);
};
