/*
 * Answers the developer page from the product-analytics service, which is looked up anew on each
 * call. Without a service the answers are none or false, and a change of verbosity is dropped.
 */
#include "services/Statistics/ProductAnalyticsDiagnostics.h"

namespace Statistics {

std::optional<std::string> ProductAnalyticsDiagnostics::SdkKey() const {
    ProductAnalyticsService* service = Service();
    // No key set: none to show.
    if (!service || service->ApiKey.empty()) return std::nullopt;
    return service->ApiKey;
}

bool ProductAnalyticsDiagnostics::IsInitialized() const {
    ProductAnalyticsService* service = Service();
    return service && service->IsInitialized;
}

void ProductAnalyticsDiagnostics::SetVerboseLogging(bool verbose) {
    if (ProductAnalyticsService* service = Service()) service->SetVerboseLogging(verbose);
}

std::optional<std::string> ProductAnalyticsDiagnostics::GetIPBasedRegion() const {
    ProductAnalyticsService* service = Service();
    // Either the service or its region manager may be missing; both cases give none, the same
    // answer as a country not yet known.
    const Analytics::RegionManager* regions = service ? service->RegionManager() : nullptr;
    if (!regions) return std::nullopt;
    return regions->IPBasedRegion();
}

}  // namespace Statistics
