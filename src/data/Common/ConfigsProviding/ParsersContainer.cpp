/*
 * Finds the parser of a config type and turns its possible outcomes, a config, a refusal or a
 * standard exception, into success or failure.
 */
#include "data/Common/ConfigsProviding/ParsersContainer.h"

#include <exception>

#include "core/DebugExtension.h"

namespace Common::ConfigsProviding {

Utility::Datas::Result<std::shared_ptr<IConfig>> ParsersContainer::TryParse(const std::type_info& type, const std::string& text) {
    auto it = m_ParsersMap.find(type);
    if (it == m_ParsersMap.end() || !it->second) return {};
    IParser& parser = *it->second;
    try {
        auto parsed = parser.TryParse(text);
        // A success flag with a null config counts as a refusal, so callers can use the value of a
        // success untested.
        if (parsed.Success && parsed.Value) return parsed;
        DebugExtension::LogError(*this, "config [" + parser.GetConfigName() + "] could not be read");
    } catch (const std::exception& e) {
        DebugExtension::LogError(*this, "config [" + parser.GetConfigName() + "] is malformed: " + e.what());
    }
    return {};
}

}  // namespace Common::ConfigsProviding
