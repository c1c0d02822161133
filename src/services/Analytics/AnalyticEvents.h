#pragma once
// The game's analytics facade: every event is stamped with the player's user properties,
// becomes a node of the analytics log and, on the product-analytics channel, goes to that
// service. A few senders build the most common events.
#include <string>

#include <nlohmann/json.hpp>

#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/InjectOptional.h"
#include "core/Hollin/Injectable.h"
#include "core/MasterFSM/MasterMachine.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Component.h"
#include "platform/services/IAnalyticEvents.h"
#include "services/Analytics/AnalyticController.h"

namespace Analytics {

class AnalyticEvents final : public engine::Component,
                             public MasterFSM::IControlEntity,
                             public services::IAnalyticEvents,
                             public Hollin::Injectable {
public:
    // The mediation platform named in ad-revenue events.
    static constexpr const char* AdPlatform = "Desktop Mediation";

    MasterFSM::OperationStatus PreInit() override;
    MasterFSM::OperationStatus Initing() override;

    void LogEvent(const std::string& eventName, const nlohmann::json& eventProperties, services::AnalyticType analyticType) override;

    void SendCashSpend(const std::string& type, const std::string& item, const std::string& cost) override;
    // Both also go to the second analytics service, the names as text and the level as a number.
    void SendUseManager(const std::string& place, const std::string& type) override;
    void SendUseSupermanager(const std::string& place, const std::string& rarity, int level) override;
    // Only the second analytics service hears of windows.
    void SendOpenWindow(const std::string& window) override;
    void SendPlayTime(double totalHours);
    void SendViewAds(const std::string& type);
    void SendTicketUse(const std::string& source, int count);
    void LogRewardAds(const std::string& source, const std::string& mineId, int shafts, bool noAds);
    // To the second analytics service, then to attribution's ad-revenue report.
    void SendReportRevenue(const std::string& adFormat, const std::string& adPlacement, const std::string& adUnitIdentifier,
                           const std::string& countryCode, const std::string& networkName, double revenue, const std::string& currency) override;
    void SendEventFirstLaunch(engine::WallTime time);

    AnalyticController* Controller() const { return m_AnalyticController.Get(); }

private:
    void PushUserProperties() const;
    bool SecondAnalyticsReady() const;

    // Without it the second analytics service counts as not ready.
    Hollin::InjectOptional<AnalyticController> m_AnalyticController{this};
};

HOLLIN_CLASS(AnalyticEvents, .MonoController()
                                 .InContext<Hollin::GlobalContext>()
                                 .Implements<MasterFSM::IControlEntity, services::IAnalyticEvents>()
                                 .Stage("StartScenePhase1", 400)
                                 .IgnoreOtherStages());

}  // namespace Analytics
