#pragma once
// Builds event nodes, keeps the latest of them for debugging and hands the product-analytics
// ones to that service. The log is bounded: a long session would otherwise grow it by one
// node per event until the process ends.
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/services/IAnalyticEvents.h"

namespace Analytics {

class AnalyticMaster {
public:
    // How many of the latest nodes the log keeps.
    static constexpr std::size_t MaxLogs = 512;

    class EventNode {
    public:
        EventNode(std::string id, nlohmann::json parameters, std::function<void(EventNode&)> submit);

        // Adds a parameter; a key already present keeps its value.
        EventNode& Where(const std::string& key, nlohmann::json value);
        EventNode& SetNetwork(services::AnalyticType network);
        void Submit();

        const std::string& EventID() const { return m_EventID; }
        const nlohmann::json& Parametres() const { return m_Parametres; }
        services::AnalyticType AnalyticsNetwork() const { return m_AnalyticNetwork; }
        bool IsProductAnalytics() const { return m_AnalyticNetwork == services::AnalyticType::ProductAnalytics; }
        bool IsSecondAnalytics() const { return m_AnalyticNetwork == services::AnalyticType::SecondAnalytics; }
        bool IsSocialNetwork() const { return m_AnalyticNetwork == services::AnalyticType::SocialNetwork; }
        bool IsAttribution() const { return m_AnalyticNetwork == services::AnalyticType::Attribution; }
        // Each value as text.
        std::map<std::string, std::string> StringParameters() const;
        // "Key: {name} In {channel}, [{key}: {value}]..."
        std::string ToString() const;

    private:
        std::string m_EventID;
        nlohmann::json m_Parametres;
        services::AnalyticType m_AnalyticNetwork = services::AnalyticType::ProductAnalytics;
        std::function<void(EventNode&)> m_SubmitCallback;
    };

    static EventNode Event(const std::string& id);
    static EventNode Event(const std::string& id, nlohmann::json parameters);
    static void Submit(EventNode& node);
    static void UpdatePlayerProps(const nlohmann::json& userProps);
    static void LogLast();

    // Oldest first.
    static const std::deque<EventNode>& Logs() { return LogsStore(); }
    static void ClearLogs() { LogsStore().clear(); }

private:
    static std::deque<EventNode>& LogsStore();
};

}  // namespace Analytics
