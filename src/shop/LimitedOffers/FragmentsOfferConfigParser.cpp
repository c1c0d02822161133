/*
 * Turns config text into a Result: a null from FromJsonText is logged with its reason and becomes
 * an empty Result, otherwise the config is moved in.
 */
#include "shop/LimitedOffers/FragmentsOfferConfigParser.h"

#include "core/DebugExtension.h"

Utility::Datas::Result<std::shared_ptr<FragmentsOfferConfig>> FragmentsOfferConfigParser::Parse(const std::string& text) {
    std::string error;
    auto config = FragmentsOfferConfig::FromJsonText(text, &error);
    if (!config) {
        DebugExtension::LogError(*this, ">> FragmentsOfferConfig refused: " + error);
        return {};
    }
    return {true, std::move(config)};
}
