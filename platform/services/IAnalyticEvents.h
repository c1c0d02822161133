#pragma once
// The one analytics entry point of the game: every feature reports what the player does here.
#include <string>

#include <nlohmann/json.hpp>

namespace services {

// The channel of an event; only product-analytics events are sent by the facade.
enum class AnalyticType : int { ProductAnalytics = 0, SecondAnalytics = 1, SocialNetwork = 2, Attribution = 3 };

class IAnalyticEvents {
public:
    virtual ~IAnalyticEvents() = default;
    // `parameters` is an object of named values.
    virtual void LogEvent(const std::string& name, const nlohmann::json& parameters, AnalyticType analyticType) = 0;

    // The typed senders of the most common events; by default they are plain events.
    // "CashSpend" with "Type", "Item" and "Cost" (the price as decimal digits): hard currency spent.
    virtual void SendCashSpend(const std::string& type, const std::string& item, const std::string& cost) {
        LogEvent("CashSpend", {{"Type", type}, {"Item", item}, {"Cost", cost}}, AnalyticType::ProductAnalytics);
    }
    // "UseManager" with "Place" (the line's group) and "Type" (the ability's effect): a manager's ability started.
    virtual void SendUseManager(const std::string& place, const std::string& type) {
        LogEvent("UseManager", {{"Place", place}, {"Type", type}}, AnalyticType::ProductAnalytics);
    }
    // "UseSupermanager" with "Place", "Rarity" and "lvl": a super manager's ability started.
    virtual void SendUseSupermanager(const std::string& place, const std::string& rarity, int level) {
        LogEvent("UseSupermanager", {{"Place", place}, {"Rarity", rarity}, {"lvl", level}}, AnalyticType::ProductAnalytics);
    }
    // "OpenWindow" with "Window": a window became the active one.
    virtual void SendOpenWindow(const std::string& window) {
        LogEvent("OpenWindow", {{"Window", window}}, AnalyticType::SecondAnalytics);
    }
    // The revenue of one ad as the ad SDK reports it.
    virtual void SendReportRevenue(const std::string& adFormat, const std::string& adPlacement, const std::string& adUnitIdentifier,
                                   const std::string& countryCode, const std::string& networkName, double revenue,
                                   const std::string& currency) {
        LogEvent("ad_revenue",
                 {{"ad_format", adFormat},
                  {"placement", adPlacement},
                  {"ad_unit", adUnitIdentifier},
                  {"country", countryCode},
                  {"network", networkName},
                  {"value", revenue},
                  {"currency", currency}},
                 AnalyticType::SecondAnalytics);
    }
};

inline std::string ToString(AnalyticType type) {
    switch (type) {
        case AnalyticType::ProductAnalytics: return "ProductAnalytics";
        case AnalyticType::SecondAnalytics: return "SecondAnalytics";
        case AnalyticType::SocialNetwork: return "SocialNetwork";
        case AnalyticType::Attribution: return "Attribution";
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace services
