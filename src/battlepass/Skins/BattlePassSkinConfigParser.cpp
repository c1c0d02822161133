/*
 * Turns the table's text into a shared config or a logged failure; empty text is caught before the
 * JSON reader, so its message differs from a refused table's.
 */
#include "battlepass/Skins/BattlePassSkinConfigParser.h"

#include "core/DebugExtension.h"

Utility::Datas::Result<std::shared_ptr<AllBattlePassSkinConfig>> BattlePassSkinConfigParser::Parse(const std::string& text) {
    if (text.empty()) {
        DebugExtension::LogError(*this, ">> BattlePassSkinConfigs is empty");
        return {};
    }
    std::string error;
    auto config = AllBattlePassSkinConfig::FromJsonText(text, &error);
    if (!config) {
        DebugExtension::LogError(*this, ">> BattlePassSkinConfigs refused: " + error);
        return {};
    }
    return {true, std::move(config)};
}
