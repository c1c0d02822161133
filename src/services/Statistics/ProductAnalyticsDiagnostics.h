#pragma once
// The product-analytics SDK as the developer page shows it.
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "services/Statistics/IDiagnostics.h"
#include "services/Statistics/ProductAnalyticsService.h"

namespace Statistics {

class ProductAnalyticsDiagnostics final : public IProductAnalyticsDiagnostics, public Hollin::Injectable {
public:
    static constexpr const char* m_KeyUSRegion = "US";
    static constexpr const char* SdkName = "Product Analytics";
    // What the SDK's lines in the game's log start with.
    static constexpr const char* LogTag = "ProductAnalytics";

    // Tests give the service; otherwise the container's is used.
    void SetService(ProductAnalyticsService* service) { m_Own = service; }

    std::string Name() const override { return SdkName; }
    std::optional<std::string> SdkKey() const override;
    bool IsInitialized() const override;
    bool IsLogsAvailable() const override { return true; }
    std::optional<std::string> GetLogsFilter() const override { return std::string(LogTag); }
    void SetVerboseLogging(bool verbose) override;
    std::optional<std::string> GetIPBasedRegion() const override;
    static const char* KeyUSRegion() { return m_KeyUSRegion; }

private:
    ProductAnalyticsService* Service() const { return m_Own ? m_Own : m_Service.Get(); }
    ProductAnalyticsService* m_Own = nullptr;
    Hollin::Inject<ProductAnalyticsService> m_Service{this};
};

HOLLIN_CLASS(ProductAnalyticsDiagnostics, .Controller().Implements<IProductAnalyticsDiagnostics>());

}  // namespace Statistics
