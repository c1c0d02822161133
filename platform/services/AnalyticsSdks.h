#pragma once
// The outside analytics services as the desktop build has them: each keeps the contract the
// game codes against (start, events, user properties, push token, ad revenue) and journals
// what it was given to its own file in the data folder. Nothing leaves the device. Keys
// themselves are never journalled: a start names the project or environment only.
#include <string>

#include <nlohmann/json.hpp>

#include "platform/services/AnalyticsLogFile.h"

namespace services {

// The product-analytics service: events with the player's user properties.
class ProductAnalyticsSdk {
public:
    ProductAnalyticsSdk() : m_File("product_analytics") {}
    void SetConsoleLogging(bool enabled) { m_ConsoleLogging = enabled; }
    // `project` names the API key's project ("us" or "second"); `hasKey` whether a key is set.
    void Init(const std::string& project, bool hasKey);
    void SetUserProperties(nlohmann::json properties) { m_UserProperties = std::move(properties); }
    void LogEvent(const std::string& name, const nlohmann::json& parameters);

    bool IsStarted() const { return m_StartCount > 0; }
    int StartCount() const { return m_StartCount; }
    const std::string& Project() const { return m_Project; }
    const nlohmann::json& UserProperties() const { return m_UserProperties; }
    AnalyticsLogFile& File() { return m_File; }

private:
    AnalyticsLogFile m_File;
    nlohmann::json m_UserProperties = nlohmann::json::object();
    std::string m_Project;
    int m_StartCount = 0;
    bool m_ConsoleLogging = false;
};

// The second analytics service: a dependency check, then plain events.
class SecondAnalyticsSdk {
public:
    static constexpr const char* Available = "available";
    SecondAnalyticsSdk() : m_File("second_analytics") {}
    // The status of the service's dependencies; the desktop build has them all.
    std::string CheckDependencies();
    void SetLogLevel(const std::string& level) { m_LogLevel = level; }
    void LogEvent(const std::string& name, const nlohmann::json& parameters);

    int CheckCount() const { return m_CheckCount; }
    const std::string& LogLevel() const { return m_LogLevel; }
    AnalyticsLogFile& File() { return m_File; }

private:
    AnalyticsLogFile m_File;
    std::string m_LogLevel = "info";
    int m_CheckCount = 0;
};

// The attribution service: install source, push token and ad revenue.
class AttributionSdk {
public:
    AttributionSdk() : m_File("attribution") {}
    // `environment` is "sandbox" or "production"; `logLevel` as chosen for it.
    void Start(const std::string& environment, const std::string& logLevel, bool hasAppToken, bool sendInBackground);
    // The token itself is an address of this device and stays out of the journal.
    void SetPushToken(const std::string& token);
    void TrackEvent(const std::string& name);
    void TrackAdRevenue(const std::string& source, double revenue, const std::string& currency, const std::string& network,
                        const std::string& adUnit, const std::string& adFormat);

    int StartCount() const { return m_StartCount; }
    int PushTokenCount() const { return m_PushTokenCount; }
    const std::string& Environment() const { return m_Environment; }
    AnalyticsLogFile& File() { return m_File; }

private:
    AnalyticsLogFile m_File;
    std::string m_Environment;
    int m_StartCount = 0;
    int m_PushTokenCount = 0;
};

// The social-network service: only started.
class SocialNetworkSdk {
public:
    SocialNetworkSdk() : m_File("social_network") {}
    void Init();
    int StartCount() const { return m_StartCount; }
    AnalyticsLogFile& File() { return m_File; }

private:
    AnalyticsLogFile m_File;
    int m_StartCount = 0;
};

// The one set of outside analytics services of the process.
struct AnalyticsSdks {
    ProductAnalyticsSdk product;
    SecondAnalyticsSdk second;
    AttributionSdk attribution;
    SocialNetworkSdk social;

    static AnalyticsSdks& Get();
    // A fresh, unstarted set (tests start every case from here).
    static void Reset();
};

}  // namespace services
