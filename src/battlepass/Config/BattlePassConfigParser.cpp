/*
 * Wraps AllBattlePassesConfig::FromJsonText for callers that expect a Result: an empty or refused
 * text is logged with its reason and gives a default Result without a table.
 */
#include "battlepass/Config/BattlePassConfigParser.h"

#include "core/DebugExtension.h"

Utility::Datas::Result<std::shared_ptr<AllBattlePassesConfig>> BattlePassConfigParser::Parse(const std::string& text) {
    if (text.empty()) {
        DebugExtension::LogError(*this, ">> BattlePassConfig is empty");
        return {};
    }
    std::string error;
    auto config = AllBattlePassesConfig::FromJsonText(text, &error);
    if (!config) {
        DebugExtension::LogError(*this, ">> BattlePassConfig refused: " + error);
        return {};
    }
    return {true, std::move(config)};
}
