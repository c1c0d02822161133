/*
 * Wraps the config reader for the loader: the reason for a failure goes to the log, and the caller
 * gets only an empty result.
 */
#include "production/ShaftHardPrice/ShaftHardPriceConfigParser.h"

#include "core/DebugExtension.h"

namespace CoreGameplay::ShaftHardPrice {

Utility::Datas::Result<std::shared_ptr<ShaftHardPriceConfig>> ShaftHardPriceConfigParser::Parse(const std::string& text) {
    std::string error;
    auto config = ShaftHardPriceConfig::FromJsonText(text, &error);
    if (!config) {
        DebugExtension::LogError(*this, "ShaftHardPriceConfig: " + error);
        return {};
    }
    return {true, std::move(config)};
}

}  // namespace CoreGameplay::ShaftHardPrice
