/*
 * Turns the config's JSON text into an InterstitialConfig. An empty text, broken JSON or a top
 * level that is no object gives a default result instead.
 */
#include "ads/Interstitial/InterstitialConfigParser.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "core/DebugExtension.h"

Utility::Datas::Result<std::shared_ptr<InterstitialConfig>> InterstitialConfigParser::Parse(const std::string& text) {
    if (text.empty()) return {};
    try {
        const nlohmann::json json = nlohmann::json::parse(text);
        if (!json.is_object()) {
            DebugExtension::LogError(*this, std::string(m_ConfigName) + " is not an object");
            return {};
        }
        auto config = std::make_shared<InterstitialConfig>();
        // A missing key takes the fallback 0 or false, but a key of the wrong type, such as
        // minMineShaft given as "5", throws into the catch below, so the whole config is refused
        // and not just that value.
        config->m_MinMineShaft = json.value("minMineShaft", 0);
        config->m_MinSecondsInGame = json.value("minSecondsInGame", 0);
        config->m_SecondsAfterShowReward = json.value("secondsAfterShowReward", 0);
        config->m_SecondsAfterStartSession = json.value("secondsAfterStartSession", 0);
        config->m_SecondsAfterShowInterstitial = json.value("secondsAfterShowInterstitial", 0);
        config->m_AnyInAppDisableInterstitial = json.value("anyInAppDisableInterstitial", false);
        return {true, config};
    } catch (const std::exception& e) {
        DebugExtension::LogError(*this, std::string(m_ConfigName) + " couldn't be parsed: " + e.what());
        return {};
    }
}
