#include "services/Statistics/ProductAnalyticsService.h"

#include "core/Hollin/Beans.h"
#include "platform/services/AnalyticsSdks.h"
#include "services/Analytics/AnalyticController.h"

namespace Statistics {

ProductAnalyticsService::ProductAnalyticsService()
    : m_RegionManager([]() -> const Analytics::RegionManager* {
          auto* analytics = Hollin::Beans::Find<Analytics::AnalyticController>();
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
    UpdateVerboseLogging(m_IsVerboseLogging);
}

void ProductAnalyticsService::SetVerboseLogging(bool verbose) {
    m_IsVerboseLogging = verbose;
    if (IsInitialized) UpdateVerboseLogging(verbose);
}

void ProductAnalyticsService::UpdateVerboseLogging(bool verbose) { services::AnalyticsSdks::Get().product.SetConsoleLogging(verbose); }

}  // namespace Statistics
