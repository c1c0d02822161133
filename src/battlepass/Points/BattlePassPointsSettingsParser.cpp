/*
 * Connects the config reader to the config system: empty or unreadable text is logged and gives a
 * default result, good text gives true with the config.
 */
#include "battlepass/Points/BattlePassPointsSettingsParser.h"

#include "platform/engine/Log.h"

Utility::Datas::Result<std::shared_ptr<BattlePassPointsSettingsConfig>> BattlePassPointsSettingsParser::Parse(const std::string& text) {
    static const std::string head = "BattlePass >> couldn't parse BattlePassPointsSettingsConfig, because";
    // Tested apart, so the log tells an empty text from a malformed one.
    if (text.empty()) {
        engine::Debug::LogError(head + "string is empty");
        return {};
    }
    std::string error;
    auto config = BattlePassPointsSettingsConfig::FromJsonText(text, &error);
    if (!config) {
        engine::Debug::LogError(head + " " + error);
        return {};
    }
    return {true, std::move(config)};
}
