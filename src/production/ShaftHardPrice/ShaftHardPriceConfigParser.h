#pragma once
// Reads the JSON document "ShaftHardPriceConfig" (bundle "common/balance").
#include <memory>
#include <string>

#include "core/Result.h"
#include "production/ShaftHardPrice/ShaftHardPriceConfig.h"

namespace CoreGameplay::ShaftHardPrice {

class ShaftHardPriceConfigParser {
public:
    static constexpr const char* m_ConfigName = "ShaftHardPriceConfig";
    static constexpr const char* m_SubPath = "common/balance";

    std::string GetConfigName() const { return m_ConfigName; }
    std::string GetSubPath() const { return m_SubPath; }
    bool LoadConfigFromBundle() const { return m_LoadConfigFromBundle; }

    // Failure (logged) for a text that is not such a document.
    Utility::Datas::Result<std::shared_ptr<ShaftHardPriceConfig>> Parse(const std::string& text);

private:
    bool m_LoadConfigFromBundle = true;
};

}  // namespace CoreGameplay::ShaftHardPrice
