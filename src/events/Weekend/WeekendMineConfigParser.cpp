/*
 * Refuses empty text, lets WeekendMineConfig read the rest and logs the reason when that fails; a
 * failure comes back as a default-built Result, not as an exception.
 */
#include "events/Weekend/WeekendMineConfigParser.h"

#include "platform/engine/Log.h"

Utility::Datas::Result<std::shared_ptr<WeekendMineConfig>> WeekendMineConfigParser::Parse(const std::string& text) {
    if (text.empty()) {
        engine::Debug::LogError("WeekendMineConfigParser >> \"WeekendMine\" is empty");
        return {};
    }
    std::string error;
    auto config = WeekendMineConfig::FromJsonText(text, &error);
    if (!config) {
        engine::Debug::LogError("WeekendMineConfigParser >> \"WeekendMine\" is not read: " + error);
        return {};
    }
    return {true, std::move(config)};
}
