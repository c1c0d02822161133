/*
 * Shows the second analytics SDK through the common diagnostics interface, and adds a fixed entry
 * that depends on no SDK. Name and log tag are constants, while the key and the started state are
 * read from the service on each call, so they follow the outcome of its dependency check.
 */
#pragma once
// The second analytics SDK as the developer page shows it.
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "services/Statistics/IDiagnostics.h"
#include "services/Statistics/SecondAnalyticsService.h"

namespace Statistics {

class SecondAnalyticsDiagnostics final : public IDiagnostics, public Hollin::Injectable {
public:
    static constexpr const char* SdkName = "Second Analytics";
    static constexpr const char* LogTag = "SecondAnalytics";

    // The pointer is not owned: the service given has to outlive its use here. Passing null goes
    // back to the injected one.
    void SetService(SecondAnalyticsService* service) { m_Own = service; }

    std::string Name() const override { return SdkName; }
    // None until the dependency check has succeeded, and also afterwards when the setting held no
    // key.
    std::optional<std::string> SdkKey() const override {
        SecondAnalyticsService* service = Service();
        return service ? service->GetApiKey() : std::nullopt;
    }
    bool IsInitialized() const override {
        SecondAnalyticsService* service = Service();
        return service && service->IsInitialized();
    }
    bool IsLogsAvailable() const override { return false; }
    std::optional<std::string> GetLogsFilter() const override { return std::string(LogTag); }
    // Verbose, or only assertions.
    void SetVerboseLogging(bool verbose) override;

private:
    SecondAnalyticsService* Service() const { return m_Own ? m_Own : m_Service.Get(); }
    SecondAnalyticsService* m_Own = nullptr;
    Hollin::Inject<SecondAnalyticsService> m_Service{this};
};

HOLLIN_CLASS(SecondAnalyticsDiagnostics, .Controller());

// A stand-by entry of the developer page.
class DiagnosticsStub final : public IDiagnostics {
public:
    static constexpr const char* PlaceholderKey = "0123456789";
    std::string Name() const override { return "Statistics"; }
    std::optional<std::string> SdkKey() const override { return std::string(PlaceholderKey); }
    bool IsInitialized() const override { return true; }
    bool IsLogsAvailable() const override { return false; }
    std::optional<std::string> GetLogsFilter() const override { return std::nullopt; }
    void SetVerboseLogging(bool) override {}
};

}  // namespace Statistics
