/*
 * Tells the config loader which document to fetch and from where, and turns its text into the
 * shared config that the price controller later asks the provider for.
 */
#pragma once
// Reads the JSON document "ShaftHardPriceConfig" (bundle "common/balance").
#include <memory>
#include <string>

#include "core/Hollin/ClassInfo.h"
#include "core/Result.h"
#include "data/Common/ConfigsProviding/IParser.h"
#include "production/ShaftHardPrice/ShaftHardPriceConfig.h"

namespace CoreGameplay::ShaftHardPrice {

class ShaftHardPriceConfigParser final : public Common::ConfigsProviding::ConfigParser<ShaftHardPriceConfig> {
public:
    static constexpr const char* m_ConfigName = "ShaftHardPriceConfig";
    static constexpr const char* m_SubPath = "common/balance";

    std::string GetConfigName() const override { return m_ConfigName; }
    std::string GetSubPath() const override { return m_SubPath; }
    bool LoadConfigFromBundle() const override { return m_LoadConfigFromBundle; }

    // Failure (logged) for a text that is not such a document.
    Utility::Datas::Result<std::shared_ptr<ShaftHardPriceConfig>> Parse(const std::string& text) override;

private:
    // Nothing in this class changes the flag, so the loader is told to use the bundle.
    bool m_LoadConfigFromBundle = true;
};

// Registered under the general parser interface, so it can be found without naming this class.
HOLLIN_CLASS(ShaftHardPriceConfigParser, .Controller().Implements<Common::ConfigsProviding::IParser>());

}  // namespace CoreGameplay::ShaftHardPrice
