/*
 * Picks the SDK key by the geo-IP country, while Init marks the service as started only for an
 * IP-based region of the US group. Init reports completion before it returns in either case, so an
 * unknown region does not hold up the services that wait for this group.
 */
#include "services/Statistics/ProductAnalyticsService.h"

#include "platform/services/AnalyticsSdks.h"

namespace Statistics {

// The lambda looks the controller up on each call, not here: m_Analytics is declared after
// m_RegionManager, so it is not constructed yet.
ProductAnalyticsService::ProductAnalyticsService()
    : m_RegionManager([this]() -> const Analytics::RegionManager* {
          Analytics::AnalyticController* analytics = m_Analytics.Get();
          return analytics ? &analytics->Regions() : nullptr;
      }),
      m_Keys(Analytics::AnalyticsKeys::FromEnvironment()) {}

void ProductAnalyticsService::Init(std::function<void()> completion) {
    TryInit();
    const Analytics::RegionManager* regions = RegionManager();
    const bool us = regions && regions->IPBasedRegion() && *regions->IPBasedRegion() == Analytics::RegionManager::KeyUSRegion;
    ApiKey = us ? m_Keys.productUS : m_Keys.productSecond;
    if (completion) completion();
}

void ProductAnalyticsService::TryInit() {
    const Analytics::RegionManager* regions = RegionManager();
    if (!regions || !regions->IsIPBased() || !regions->IsUSRegion()) return;
    DoInit();
}

void ProductAnalyticsService::DoInit() {
    IsInitialized = true;
    // Applies a verbosity chosen before the start, which SetVerboseLogging had only stored.
    UpdateVerboseLogging(m_IsVerboseLogging);
}

void ProductAnalyticsService::SetVerboseLogging(bool verbose) {
    m_IsVerboseLogging = verbose;
    if (IsInitialized) UpdateVerboseLogging(verbose);
}

void ProductAnalyticsService::UpdateVerboseLogging(bool verbose) { services::AnalyticsSdks::Get().product.SetConsoleLogging(verbose); }

}  // namespace Statistics
