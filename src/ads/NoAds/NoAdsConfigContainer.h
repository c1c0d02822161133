#pragma once
// Builds the no-ads config from the constants table on first use and keeps it.
#include <optional>

#include "ads/NoAds/NoAdsConfig.h"
#include "ads/NoAds/NoAdsConstants.h"

namespace Common::ConfigsProviding {
class IConfigsProvider;
}

class INoAdsConfigContainer {
public:
    virtual ~INoAdsConfigContainer() = default;
    virtual const NoAdsConfig& GetConfig() = 0;
};

class NoAdsConfigContainer final : public INoAdsConfigContainer {
public:
    NoAdsConfigContainer(const NoAdsConstants& constants, Common::ConfigsProviding::IConfigsProvider* configsProvider)
        : m_Constants(constants), m_ConfigsProvider(configsProvider) {}
    // Without a constants table every switch is off.
    const NoAdsConfig& GetConfig() override;

private:
    std::optional<NoAdsConfig> m_Config;
    NoAdsConstants m_Constants;
    Common::ConfigsProviding::IConfigsProvider* m_ConfigsProvider;
};
