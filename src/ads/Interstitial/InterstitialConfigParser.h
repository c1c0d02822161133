/*
 * Tells the config system which config to fetch and where from, and turns the fetched text into an
 * InterstitialConfig.
 */
#pragma once
// Reads "InterstitialConfig" from the bundle "common/balance"; keys that are missing keep 0.
#include <memory>
#include <string>

#include "ads/Interstitial/InterstitialConfig.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Result.h"
#include "data/Common/ConfigsProviding/IParser.h"

class InterstitialConfigParser final : public Common::ConfigsProviding::ConfigParser<InterstitialConfig> {
public:
    static constexpr const char* m_ConfigName = "InterstitialConfig";
    static constexpr const char* m_ConfigPath = "common/balance";

    std::string GetConfigName() const override { return m_ConfigName; }
    std::string GetSubPath() const override { return m_ConfigPath; }
    bool LoadConfigFromBundle() const override { return true; }

    // The config is shared, so whoever keeps the pointer keeps it alive. The reason for a refused
    // text is logged, except for an empty one.
    Utility::Datas::Result<std::shared_ptr<InterstitialConfig>> Parse(const std::string& text) override;
};

HOLLIN_CLASS(InterstitialConfigParser, .Controller().Implements<Common::ConfigsProviding::IParser>());
