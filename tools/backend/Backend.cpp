#include "Backend.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace backend {

const std::vector<std::string>& Backend::Endpoints() {
    static const std::vector<std::string> endpoints = {GeoIp, GeoIpRegional, Probe, LiveOps, BalanceVersion, Balance, EventDates};
    return endpoints;
}

Backend::Backend(Options options) : m_Options(std::move(options)), m_Server(std::make_unique<httplib::Server>()), m_Country(m_Options.country) {
    for (const std::string& endpoint : Endpoints()) m_Faults[endpoint] = {};
    std::ifstream file(m_Options.assets / "Backend" / "geoip.json");
    std::stringstream text;
    text << file.rdbuf();
    auto reply = nlohmann::json::parse(text.str(), nullptr, false);
    if (reply.is_object() && reply.contains("data") && reply["data"].is_object()) m_GeoIpTemplate = reply.dump();
    else std::fprintf(stderr, "backend: %s is missing or not a geo-IP reply; using a built-in one\n", (m_Options.assets / "Backend" / "geoip.json").c_str());
    std::ifstream valuesFile(m_Options.values);
    std::stringstream valuesText;
    valuesText << valuesFile.rdbuf();
    std::string error;
    m_Values = R"({"liveops": {}, "liveops_envelope": {"status": "200", "error": ""}, "balance_version": {}, "balance_table": "", "event_dates": {}})";
    if (!SetValues(valuesText.str(), &error))
        std::fprintf(stderr, "backend: %s: %s; serving empty values\n", m_Options.values.c_str(), error.c_str());
    // One request per connection, so stopping never waits on an idle client.
    m_Server->set_keep_alive_max_count(1);
    m_Server->set_payload_max_length(1u << 20);
    if (m_Options.logRequests)
        m_Server->set_pre_routing_handler([](const httplib::Request& req, httplib::Response&) {
            std::printf("%s %s\n", req.method.c_str(), req.path.c_str());
            std::fflush(stdout);
            return httplib::Server::HandlerResponse::Unhandled;
        });
    Route();
}

Backend::~Backend() { Stop(); }

bool Backend::Start() {
    if (m_Thread.joinable()) return true;
    m_Port = m_Options.port == 0 ? m_Server->bind_to_any_port(m_Options.host) : (m_Server->bind_to_port(m_Options.host, m_Options.port) ? m_Options.port : -1);
    if (m_Port <= 0) {
        m_Port = 0;
        return false;
    }
    m_Thread = std::thread([this] { m_Server->listen_after_bind(); });
    while (!m_Server->is_running()) std::this_thread::yield();
    return true;
}

void Backend::Stop() {
    {
        std::lock_guard lock(m_Mutex);
        m_Stopping = true;
    }
    m_Wake.notify_all();
    if (m_Thread.joinable()) {
        m_Server->stop();
        m_Thread.join();
    }
}

std::string Backend::Url() const { return "http://" + m_Options.host + ":" + std::to_string(m_Port); }

bool Backend::SetFault(const std::string& endpoint, Fault fault) {
    std::lock_guard lock(m_Mutex);
    auto it = m_Faults.find(endpoint);
    if (it == m_Faults.end()) return false;
    it->second = fault;
    return true;
}

Fault Backend::GetFault(const std::string& endpoint) const {
    std::lock_guard lock(m_Mutex);
    auto it = m_Faults.find(endpoint);
    return it == m_Faults.end() ? Fault{} : it->second;
}

void Backend::SetCountry(std::string country) {
    std::lock_guard lock(m_Mutex);
    m_Country = std::move(country);
}

void Backend::SetCountry(const std::string& endpoint, std::string country) {
    std::lock_guard lock(m_Mutex);
    m_Countries[endpoint] = std::move(country);
}

std::string Backend::LastBody(const std::string& endpoint) const {
    std::lock_guard lock(m_Mutex);
    auto it = m_LastBodies.find(endpoint);
    return it == m_LastBodies.end() ? std::string() : it->second;
}

int Backend::Hits(const std::string& endpoint) const {
    std::lock_guard lock(m_Mutex);
    auto it = m_Hits.find(endpoint);
    return it == m_Hits.end() ? 0 : it->second;
}

bool Backend::Wait(int milliseconds) {
    std::unique_lock lock(m_Mutex);
    return !m_Wake.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return m_Stopping; });
}

bool Backend::SetValues(const std::string& values, std::string* error) {
    auto fail = [error](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    auto given = nlohmann::json::parse(values, nullptr, false);
    if (!given.is_object()) return fail("expected a JSON object");
    for (auto& [key, value] : given.items()) {
        if (key == "balance_table") {
            if (!value.is_string()) return fail("\"balance_table\" must be text");
        } else if (key == "liveops" || key == "liveops_envelope" || key == "balance_version" || key == "event_dates") {
            if (!value.is_object()) return fail("\"" + key + "\" must be an object");
        } else {
            return fail("unknown section \"" + key + "\"");
        }
    }
    std::lock_guard lock(m_Mutex);
    auto current = nlohmann::json::parse(m_Values);
    for (auto& [key, value] : given.items()) current[key] = value;
    m_Values = current.dump();
    return true;
}

std::string Backend::LiveOpsData() const {
    std::lock_guard lock(m_Mutex);
    return nlohmann::json::parse(m_Values)["liveops"].dump();
}

std::string Backend::LastLiveOpsVersion() const {
    std::lock_guard lock(m_Mutex);
    return m_LiveOpsVersion;
}

std::string Backend::GeoIpReply(const std::string& endpoint) const {
    std::lock_guard lock(m_Mutex);
    auto own = m_Countries.find(endpoint);
    const std::string& country = own == m_Countries.end() ? m_Country : own->second;
    nlohmann::json reply = m_GeoIpTemplate.empty() ? nlohmann::json{{"status", "0"}, {"data", nlohmann::json::object()}}
                                                   : nlohmann::json::parse(m_GeoIpTemplate);
    reply["data"]["countryCode"] = country;
    return reply.dump();
}

void Backend::Reply(const std::string& endpoint, const httplib::Request& req, const std::string& body, httplib::Response& res) {
    Fault fault;
    {
        std::lock_guard lock(m_Mutex);
        ++m_Hits[endpoint];
        m_LastBodies[endpoint] = req.body;
        fault = m_Faults[endpoint];
    }
    switch (fault.mode) {
        case FaultMode::None: res.set_content(body, "application/json"); return;
        case FaultMode::Delay:
            if (!Wait(fault.delayMs)) {
                res.status = 503;
                return;
            }
            res.set_content(body, "application/json");
            return;
        case FaultMode::Drop:
            // The status line goes out, then the connection closes with the body owed.
            res.set_content_provider(body.size() + 1, "application/json", [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
            return;
        case FaultMode::ServerError:
            res.status = 500;
            res.set_content(R"({"status":"1","error":"internal server error"})", "application/json");
            return;
        case FaultMode::Truncated: res.set_content(body.substr(0, body.size() / 2), "application/json"); return;
        case FaultMode::Malformed: res.set_content(R"({"status": "0", "data": {"countryCode": DE,}})", "application/json"); return;
        case FaultMode::Huge:
            res.set_chunked_content_provider("application/json", [this](std::size_t offset, httplib::DataSink& sink) {
                static const std::string chunk(64u << 10, ' ');
                {
                    std::lock_guard lock(m_Mutex);
                    if (m_Stopping || offset >= HugeBytes) {
                        sink.done();
                        return true;
                    }
                }
                return sink.write(chunk.data(), chunk.size());
            });
            return;
    }
}

void Backend::Route() {
    m_Server->Get("/geoip", [this](const httplib::Request& req, httplib::Response& res) { Reply(GeoIp, req, GeoIpReply(GeoIp), res); });
    m_Server->Get("/regional/geoip", [this](const httplib::Request& req, httplib::Response& res) {
        Reply(GeoIpRegional, req, GeoIpReply(GeoIpRegional), res);
    });
    // Any answer below 400 tells the game the bundle server is there.
    m_Server->Post(R"(/api/bundles/([^/]+)/([^/]+)/([^/]+))", [this](const httplib::Request& req, httplib::Response& res) {
        Reply(Probe, req, R"({"status":"0"})", res);
    });

    // The live-ops reply: the values of every feature key.
    m_Server->Post(R"(/api/([^/]+)/([^/]+)/([^/]+)/live)", [this](const httplib::Request& req, httplib::Response& res) {
        nlohmann::json reply;
        {
            std::lock_guard lock(m_Mutex);
            m_LiveOpsVersion = req.matches[3];
            auto values = nlohmann::json::parse(m_Values);
            reply = {{"status", "200"}, {"error", ""}};
            for (auto& [key, value] : values["liveops_envelope"].items()) reply[key] = value;
            reply["data"] = values["liveops"];
        }
        Reply(LiveOps, req, reply.dump(), res);
    });
    auto section = [this](const char* key) {
        std::lock_guard lock(m_Mutex);
        return nlohmann::json::parse(m_Values)[key];
    };
    m_Server->Get("/balance/version", [this, section](const httplib::Request& req, httplib::Response& res) {
        Reply(BalanceVersion, req, nlohmann::json{{"data", section("balance_version")}}.dump(), res);
    });
    m_Server->Get("/balance/table", [this, section](const httplib::Request& req, httplib::Response& res) {
        Reply(Balance, req, section("balance_table").get<std::string>(), res);
    });
    m_Server->Get("/balance/events", [this, section](const httplib::Request& req, httplib::Response& res) {
        Reply(EventDates, req, nlohmann::json{{"data", section("event_dates")}}.dump(), res);
    });
    m_Server->Post("/control/values", [this](const httplib::Request& req, httplib::Response& res) {
        std::string error;
        if (!SetValues(req.body, &error)) {
            res.status = 400;
            res.set_content(nlohmann::json{{"status", "1"}, {"error", error}}.dump(), "application/json");
            return;
        }
        res.set_content(R"({"status":"0"})", "application/json");
    });

    m_Server->Post("/control/fault", [this](const httplib::Request& req, httplib::Response& res) {
        auto body = nlohmann::json::parse(req.body, nullptr, false);
        std::optional<Fault> fault;
        if (body.is_object() && body.contains("fault") && body["fault"].is_string()) fault = Fault::Parse(body["fault"].get<std::string>());
        const std::string endpoint = body.is_object() && body.contains("endpoint") && body["endpoint"].is_string() ? body["endpoint"].get<std::string>() : "";
        if (!fault || !SetFault(endpoint, *fault)) {
            res.status = 400;
            res.set_content(R"({"status":"1","error":"expected {\"endpoint\": one of geoip, geoip_regional, probe, liveops, balance_version, balance, event_dates, \"fault\": none, delay:MS, drop, 500, truncated, malformed or huge}"})",
                            "application/json");
            return;
        }
        res.set_content(nlohmann::json{{"status", "0"}, {"endpoint", endpoint}, {"fault", fault->ToString()}}.dump(), "application/json");
    });
    m_Server->Post("/control/country", [this](const httplib::Request& req, httplib::Response& res) {
        auto body = nlohmann::json::parse(req.body, nullptr, false);
        if (!body.is_object() || !body.contains("country") || !body["country"].is_string()) {
            res.status = 400;
            res.set_content(R"({"status":"1","error":"expected {\"country\": \"DE\"}"})", "application/json");
            return;
        }
        SetCountry(body["country"].get<std::string>());
        res.set_content(R"({"status":"0"})", "application/json");
    });
}

}  // namespace backend
