#pragma once
// Prepares the second analytics SDK: once its dependency check says "available" the SDK's
// application object is known, with the API key from the setting
// "MINE_SECOND_ANALYTICS_API_KEY" (never from code, never logged).
#include <functional>
#include <optional>
#include <string>

#include "core/Hollin/ClassInfo.h"
#include "services/Statistics/IService.h"

namespace Statistics {

// The SDK's default application object.
struct SecondAnalyticsApp {
    std::optional<std::string> apiKey;
};

class SecondAnalyticsService final : public ProjectConfig::IService {
public:
    static constexpr const char* ApiKeySetting = "MINE_SECOND_ANALYTICS_API_KEY";

    int Order() const override { return ProjectConfig::ServiceInitOrder::Statistics; }
    void Init(std::function<void()> completion) override;
    // The continuation of the dependency check, with its status.
    void OnFinished(const std::string& status);
    void InvokeCompletionHandler();
    std::optional<std::string> GetApiKey() const;
    bool IsInitialized() const { return m_SecondAnalytics.has_value(); }

private:
    std::function<void()> m_CompletionHandler;
    std::optional<SecondAnalyticsApp> m_SecondAnalytics;
};

HOLLIN_CLASS(SecondAnalyticsService, .Controller().Implements<ProjectConfig::IService>());

}  // namespace Statistics
