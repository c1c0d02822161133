/*
 * Builds named events with JSON parameters and routes them to the analytics services. Most senders
 * go through LogEvent, which refreshes the player's properties in AnalyticMaster and then submits
 * a node for the chosen channel. Some also call the second analytics service directly, each time
 * only if the controller reports it ready. Window openings, ad revenue and the first launch bypass
 * LogEvent and take their own paths.
 */
#include "services/Analytics/AnalyticEvents.h"

#include <cmath>
#include <ctime>

#include "core/Hollin/Beans.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/services/AnalyticsSdks.h"
#include "services/Analytics/AnalyticController.h"
#include "services/Analytics/AnalyticMaster.h"
#include "services/Player/IPlayerProperties.h"

namespace Analytics {

MasterFSM::OperationStatus AnalyticEvents::PreInit() {
    GetGameObject()->DontDestroyOnLoad();
    return MasterFSM::kDone;
}

MasterFSM::OperationStatus AnalyticEvents::Initing() { return MasterFSM::kDone; }

void AnalyticEvents::PushUserProperties() const {
    // The start scene's profile answers with nothing; the game scene's with the player's own.
    nlohmann::json properties = nlohmann::json::object();
    // Without a player the object stays empty, and the update below is made with that empty
    // object.
    if (const auto* player = Hollin::Beans::Find<IPlayerProperties>())
        for (const auto& [key, value] : player->GetUserProperties()) properties[key] = value;
    AnalyticMaster::UpdatePlayerProps(properties);
}

// Asked anew at each send, so events start reaching the second service as soon as the controller
// marks it ready; earlier ones are not kept for it.
bool AnalyticEvents::SecondAnalyticsReady() const {
    const auto* controller = m_AnalyticController.Get();
    return controller && controller->IsSecondAnalyticsReady();
}

void AnalyticEvents::LogEvent(const std::string& eventName, const nlohmann::json& eventProperties, services::AnalyticType analyticType) {
    // The properties go first, so AnalyticMaster holds the current ones when the node is built and
    // submitted.
    PushUserProperties();
    auto node = AnalyticMaster::Event(eventName, eventProperties);
    // The channel must be set on the node before Submit hands it over.
    node.SetNetwork(analyticType);
    AnalyticMaster::Submit(node);
}

void AnalyticEvents::SendCashSpend(const std::string& type, const std::string& item, const std::string& cost) {
    PushUserProperties();
    const nlohmann::json parameters{{"Type", type}, {"Item", item}, {"Cost", cost}};
    LogEvent("CashSpend", parameters, services::AnalyticType::ProductAnalytics);
    // This copy goes straight to the service and adds no second node to the analytics log. While
    // the service is not ready, only the product event is sent.
    if (SecondAnalyticsReady()) services::AnalyticsSdks::Get().second.LogEvent("CashSpend", parameters);
}

void AnalyticEvents::SendUseManager(const std::string& place, const std::string& type) {
    PushUserProperties();
    const nlohmann::json parameters{{"Place", place}, {"Type", type}};
    LogEvent("UseManager", parameters, services::AnalyticType::ProductAnalytics);
    if (SecondAnalyticsReady()) services::AnalyticsSdks::Get().second.LogEvent("UseManager", parameters);
}

void AnalyticEvents::SendUseSupermanager(const std::string& place, const std::string& rarity, int level) {
    PushUserProperties();
    const nlohmann::json parameters{{"Place", place}, {"Rarity", rarity}, {"lvl", level}};
    LogEvent("UseSupermanager", parameters, services::AnalyticType::ProductAnalytics);
    if (SecondAnalyticsReady()) services::AnalyticsSdks::Get().second.LogEvent("UseSupermanager", parameters);
}

// Makes no node and pushes no properties; while the second service is not ready, the console line
// is the only trace.
void AnalyticEvents::SendOpenWindow(const std::string& window) {
    engine::Debug::Log("Open Window : " + window);
    if (SecondAnalyticsReady()) services::AnalyticsSdks::Get().second.LogEvent("OpenWindow", {{"Window", window}});
}

void AnalyticEvents::SendPlayTime(double totalHours) {
    PushUserProperties();
    // Hours are cut to whole numbers, not rounded: 2.75 is sent as 2, and anything under one hour
    // as 0.
    LogEvent("Playtime", {{"hour", static_cast<long long>(std::trunc(totalHours))}}, services::AnalyticType::ProductAnalytics);
}

void AnalyticEvents::SendViewAds(const std::string& type) {
    PushUserProperties();
    LogEvent("View_ads", {{"Type", type}}, services::AnalyticType::ProductAnalytics);
}

void AnalyticEvents::SendTicketUse(const std::string& source, int count) {
    // LogEvent pushes the player's properties itself, so no separate push is needed here.
    LogEvent("ticket_use", {{"Type", source}, {"amount", count}}, services::AnalyticType::ProductAnalytics);
}

void AnalyticEvents::LogRewardAds(const std::string& source, const std::string& mineId, int shafts, bool noAds) {
    PushUserProperties();
    // The shaft count travels as text, so 3 becomes "3", while no_ads stays a JSON boolean.
    LogEvent("VideoAds", {{"Source", source}, {"MineID", mineId}, {"shaft_id", std::to_string(shafts)}, {"no_ads", noAds}},
             services::AnalyticType::ProductAnalytics);
}

void AnalyticEvents::SendReportRevenue(const std::string& adFormat, const std::string& adPlacement, const std::string& adUnitIdentifier,
                                       const std::string& countryCode, const std::string& networkName, double revenue,
                                       const std::string& currency) {
    (void)adPlacement;
    (void)countryCode;
    // Revenue can arrive in the start scene, before there is a profile to describe.
    if (Hollin::Beans::Find<IPlayerProperties>()) PushUserProperties();
    // A standard exception from the second service is logged and goes no further, so the
    // attribution report after this block is still made.
    try {
        if (SecondAnalyticsReady()) {
            const nlohmann::json parameters{{"ad_platform", AdPlatform}, {"ad_source", networkName}, {"ad_unit_name", adUnitIdentifier},
                                            {"ad_format", adFormat},     {"value", revenue},         {"currency", "USD"}};
            // One impression is sent under two event names with identical parameters, so adding up
            // revenue across both names would count it twice.
            services::AnalyticsSdks::Get().second.LogEvent("ad_impression", parameters);
            services::AnalyticsSdks::Get().second.LogEvent("reportRevenue", parameters);
        }
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("SecondAnalytics >> ad revenue not reported: ") + e.what());
    }
    // Attribution gets the report whether or not the second service is ready, with the caller's
    // own currency.
    services::AnalyticsSdks::Get().attribution.TrackAdRevenue(AdPlatform, revenue, currency, networkName, adUnitIdentifier, adFormat);
}

// Sends the moment as UTC text, independent of the device's time zone. The format always gives 19
// characters for a four-digit year, which with the terminator fits the 32-byte buffer. The event
// is submitted without pushing player properties or choosing a network here.
void AnalyticEvents::SendEventFirstLaunch(engine::WallTime time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &utc);
    AnalyticMaster::Event("first_launch").Where("time", text).Submit();
}

}  // namespace Analytics
