#pragma once
// The outside analytics services' keys are settings of the build, read from the environment
// ("MINE_PRODUCT_ANALYTICS_KEY_US", "MINE_PRODUCT_ANALYTICS_KEY", "MINE_ATTRIBUTION_APP_TOKEN"),
// never held in the code and never logged. A value of the wrong shape counts as none.
#include <string>

namespace Analytics {

struct AnalyticsKeys {
    std::string productUS;      // 32 lowercase hex digits
    std::string productSecond;  // 32 lowercase hex digits
    std::string attribution;    // 12 lowercase letters and digits

    static AnalyticsKeys FromEnvironment();
    static bool IsProductKey(const std::string& key);
    static bool IsAttributionToken(const std::string& token);
};

}  // namespace Analytics
