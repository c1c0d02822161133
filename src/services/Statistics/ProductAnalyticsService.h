#pragma once
// Prepares the product-analytics SDK: its key is the US project's for a US geo-IP country and
// the second project's otherwise; the keys are settings, never code. Verbose logging echoes
// the SDK's events into the game's log.
#include <functional>
#include <string>

#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/InjectOptional.h"
#include "core/Hollin/Injectable.h"
#include "services/Analytics/AnalyticController.h"
#include "services/Analytics/AnalyticsKeys.h"
#include "services/Analytics/RegionManager.h"
#include "services/Statistics/IService.h"

namespace Statistics {

class ProductAnalyticsService final : public ProjectConfig::IService, public Hollin::Injectable {
public:
    ProductAnalyticsService();

    int Order() const override { return ProjectConfig::ServiceInitOrder::Statistics; }
    void Init(std::function<void()> completion) override;
    // Starts only with a known geo-IP region of the US group.
    void TryInit();
    void DoInit();
    void SetVerboseLogging(bool verbose);
    static void UpdateVerboseLogging(bool verbose);

    std::string ApiKey;
    bool IsInitialized = false;
    bool IsVerboseLogging() const { return m_IsVerboseLogging; }

    // Tests give the region and the keys; the game takes the analytics controller's region
    // and the keys from its settings.
    void SetRegionManager(std::function<const Analytics::RegionManager*()> regions) { m_RegionManager = std::move(regions); }
    void SetKeys(Analytics::AnalyticsKeys keys) { m_Keys = std::move(keys); }
    const Analytics::RegionManager* RegionManager() const { return m_RegionManager ? m_RegionManager() : nullptr; }

private:
    bool m_IsVerboseLogging = false;
    std::function<const Analytics::RegionManager*()> m_RegionManager;
    Hollin::InjectOptional<Analytics::AnalyticController> m_Analytics{this};
    Analytics::AnalyticsKeys m_Keys;
};

HOLLIN_CLASS(ProductAnalyticsService, .Controller().Implements<ProjectConfig::IService>());

}  // namespace Statistics
