#pragma once
// Makes each pass's time generator: the weekend pass follows the weekend mine, every other
// pass its own start date and lengths.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battlepass/Config/BattlePassConfig.h"
#include "battlepass/Data/BattlePassData.h"
#include "battlepass/Timing/IBattlePassTimeGenerator.h"

class BattlePassTimeGeneratorsController {
public:
    using Creator = std::function<std::shared_ptr<IBattlePassTimeGenerator>(const BattlePassData&, const BattlePassConfig&)>;

    // The two creators of the game: "default" and "weekend_pass".
    BattlePassTimeGeneratorsController();
    // A key already known is logged and skipped.
    void AddCreator(const std::string& key, Creator creator);
    // The creator of `key`, else the default one.
    std::shared_ptr<IBattlePassTimeGenerator> TryGetGenerator(const std::string& key, const BattlePassData& data, const BattlePassConfig& config) const;

private:
    std::map<std::string, Creator> m_Map;
};
