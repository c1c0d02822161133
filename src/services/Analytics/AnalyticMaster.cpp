/*
 * A node from Event is filled through chained Where and SetNetwork calls, and nothing is recorded
 * until its own Submit runs the stored callback, which leads to the static Submit. That one stores
 * a copy in the deque shared by the whole process, then forwards the node only if its network is
 * product analytics; nodes for other networks end in the log. UpdatePlayerProps bypasses nodes and
 * log altogether.
 */
#include "services/Analytics/AnalyticMaster.h"

#include "platform/engine/Log.h"
#include "platform/services/AnalyticsSdks.h"

namespace Analytics {

namespace {

// Strings are taken as they are because dump() would wrap them in quotes; other values become
// their JSON text, so 5 gives "5" and true gives "true".
std::string Text(const nlohmann::json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

}  // namespace

// Anything but a JSON object, null and arrays included, is replaced by an empty object, because
// Where indexes by key and that throws on an array.
AnalyticMaster::EventNode::EventNode(std::string id, nlohmann::json parameters, std::function<void(EventNode&)> submit)
    : m_EventID(std::move(id)), m_Parametres(parameters.is_object() ? std::move(parameters) : nlohmann::json::object()),
      m_SubmitCallback(std::move(submit)) {}

AnalyticMaster::EventNode& AnalyticMaster::EventNode::Where(const std::string& key, nlohmann::json value) {
    // The first value wins: after Event(id, {"level": 3}), Where("level", 5) leaves 3.
    if (!m_Parametres.contains(key)) m_Parametres[key] = std::move(value);
    return *this;
}

AnalyticMaster::EventNode& AnalyticMaster::EventNode::SetNetwork(services::AnalyticType network) {
    m_AnalyticNetwork = network;
    return *this;
}

void AnalyticMaster::EventNode::Submit() {
    if (m_SubmitCallback) m_SubmitCallback(*this);
}

std::map<std::string, std::string> AnalyticMaster::EventNode::StringParameters() const {
    std::map<std::string, std::string> result;
    for (auto it = m_Parametres.begin(); it != m_Parametres.end(); ++it) result[it.key()] = Text(it.value());
    return result;
}

std::string AnalyticMaster::EventNode::ToString() const {
    std::string text = "Key: " + m_EventID + " In " + services::ToString(m_AnalyticNetwork);
    for (auto it = m_Parametres.begin(); it != m_Parametres.end(); ++it) text += ", [" + it.key() + ": " + Text(it.value()) + "]";
    return text;
}

AnalyticMaster::EventNode AnalyticMaster::Event(const std::string& id) { return Event(id, nlohmann::json::object()); }

AnalyticMaster::EventNode AnalyticMaster::Event(const std::string& id, nlohmann::json parameters) {
    return EventNode(id, std::move(parameters), [](EventNode& node) { Submit(node); });
}

std::deque<AnalyticMaster::EventNode>& AnalyticMaster::LogsStore() {
    static std::deque<EventNode> logs;
    return logs;
}

void AnalyticMaster::Submit(EventNode& node) {
    auto& logs = LogsStore();
    // The log holds a copy, so later changes to the caller's node don't reach it.
    logs.push_back(node);
    while (logs.size() > MaxLogs) logs.pop_front();
    if (!node.IsProductAnalytics()) return;
    engine::Debug::Log("ProductAnalytics >> event " + node.EventID());
    services::AnalyticsSdks::Get().product.LogEvent(node.EventID(), node.Parametres());
}

void AnalyticMaster::UpdatePlayerProps(const nlohmann::json& userProps) { services::AnalyticsSdks::Get().product.SetUserProperties(userProps); }

void AnalyticMaster::LogLast() {
    const auto& logs = LogsStore();
    if (!logs.empty()) engine::Debug::Log(logs.back().ToString());
}

}  // namespace Analytics
