/*
 * Reads the build number from the JSON text of a built-in resource and turns every parsing failure
 * into a logged empty result.
 */
#include "data/Common/Version/VersionConfig.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace Common::Version {

std::optional<VersionConfig> VersionConfig::Load() {
    auto text = engine::Resources::LoadText(kResourceName);
    if (!text) {
        engine::Debug::LogError("VersionConfig >>> no built-in resource " + std::string(kResourceName));
        return std::nullopt;
    }
    try {
        auto tree = nlohmann::json::parse(*text);
        // Both at() and get() throw, so a missing "Version" or a number such as {"Version": 12}
        // ends in the catch as well.
        return VersionConfig{tree.at("Version").get<std::string>()};
    } catch (const std::exception& e) {
        engine::Debug::LogError("VersionConfig >>> unreadable resource " + std::string(kResourceName) + ": " + e.what());
        return std::nullopt;
    }
}

}  // namespace Common::Version
