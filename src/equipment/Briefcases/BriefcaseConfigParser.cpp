/*
 * Hands the text to BriefcaseConfig::FromJsonText and turns a null config into a logged failure
 * that carries no config.
 */
#include "equipment/Briefcases/BriefcaseConfigParser.h"

#include "core/DebugExtension.h"

Utility::Datas::Result<std::shared_ptr<BriefcaseConfig>> BriefcaseConfigParser::Parse(const std::string& text) {
    std::string error;
    auto config = BriefcaseConfig::FromJsonText(text, &error);
    if (!config) {
        DebugExtension::LogError(*this, ">> BriefcaseConfig refused: " + error);
        return {};
    }
    return {true, std::move(config)};
}
