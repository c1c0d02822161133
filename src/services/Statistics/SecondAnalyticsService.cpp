#include "services/Statistics/SecondAnalyticsService.h"

#include <cstdlib>

#include "platform/engine/Log.h"
#include "platform/services/AnalyticsSdks.h"

namespace Statistics {

void SecondAnalyticsService::Init(std::function<void()> completion) {
    m_CompletionHandler = std::move(completion);
    // The desktop SDK answers its check at once, on the main thread.
    OnFinished(services::AnalyticsSdks::Get().second.CheckDependencies());
}

void SecondAnalyticsService::OnFinished(const std::string& status) {
    if (status == services::SecondAnalyticsSdk::Available) {
        SecondAnalyticsApp app;
        if (const char* key = std::getenv(ApiKeySetting); key && *key) app.apiKey = key;
        m_SecondAnalytics = std::move(app);
        // A desktop has no crash reporter to hand uncaught exceptions to.
    } else {
        engine::Debug::LogError("SecondAnalyticsService >> could not resolve all dependencies: " + status);
    }
    InvokeCompletionHandler();
}

void SecondAnalyticsService::InvokeCompletionHandler() {
    if (auto handler = std::exchange(m_CompletionHandler, nullptr)) handler();
}

std::optional<std::string> SecondAnalyticsService::GetApiKey() const {
    if (!m_SecondAnalytics) return std::nullopt;
    return m_SecondAnalytics->apiKey;
}

}  // namespace Statistics
