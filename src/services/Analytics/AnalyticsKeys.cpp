/*
 * Reads the three settings and lets through only values of the right length and alphabet, so a
 * caller gets either a well-formed key or an empty text.
 */
#include "services/Analytics/AnalyticsKeys.h"

#include <algorithm>
#include <cstdlib>

#include "platform/engine/Log.h"

namespace Analytics {

namespace {

std::string Setting(const char* name, bool (*valid)(const std::string&)) {
    const char* value = std::getenv(name);
    // An unset variable and an empty one are both a quiet "no key"; only a malformed value is
    // reported, by its name alone.
    if (!value || !*value) return {};
    std::string text(value);
    if (valid(text)) return text;
    engine::Debug::LogError(std::string("AnalyticsKeys >> the setting ") + name + " is not a key of the expected shape; ignored");
    return {};
}

}  // namespace

bool AnalyticsKeys::IsProductKey(const std::string& key) {
    return key.size() == 32 && std::all_of(key.begin(), key.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

bool AnalyticsKeys::IsAttributionToken(const std::string& token) {
    return token.size() == 12 && std::all_of(token.begin(), token.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); });
}

AnalyticsKeys AnalyticsKeys::FromEnvironment() {
    // The order must follow the struct's fields: the first two pass the same check, so a swap
    // would go unnoticed.
    return {Setting("MINE_PRODUCT_ANALYTICS_KEY_US", &IsProductKey), Setting("MINE_PRODUCT_ANALYTICS_KEY", &IsProductKey),
            Setting("MINE_ATTRIBUTION_APP_TOKEN", &IsAttributionToken)};
}

}  // namespace Analytics
