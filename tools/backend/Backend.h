#pragma once
// A local backend for the game: it answers every endpoint the client uses, on 127.0.0.1 by
// default, from the game's assets. Each endpoint can be made to fail on purpose (see Fault),
// from the command line or through the control endpoint:
//   POST /control/fault   {"endpoint": "geoip", "fault": "delay:3000"}
//   POST /control/country {"country": "DE"}
// Endpoints: "geoip" (GET /geoip), "geoip_regional" (GET /regional/geoip), "probe" (the
// reachability probe, POST /api/bundles/...).
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Fault.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace backend {

class Backend {
public:
    static constexpr const char* GeoIp = "geoip";
    static constexpr const char* GeoIpRegional = "geoip_regional";
    static constexpr const char* Probe = "probe";
    static const std::vector<std::string>& Endpoints();
    // Bytes a "huge" reply sends at most; far more than the game accepts.
    static constexpr std::size_t HugeBytes = std::size_t{256} << 20;

    struct Options {
        std::string host = "127.0.0.1";
        int port = 0;  // 0: any free port
        std::string country = "DE";
        // The game's assets; the replies come from its "Backend" folder.
        std::filesystem::path assets = GAME_BACKEND_ASSETS_DIR;
        bool logRequests = false;  // one line per request on standard output
    };

    explicit Backend(Options options);
    ~Backend();
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    // Binds and serves on a thread of its own; false when the port cannot be had.
    bool Start();
    // Stops serving; replies held back by a delay are let go at once.
    void Stop();
    int Port() const { return m_Port; }
    std::string Url() const;

    // False for an endpoint the backend does not know.
    bool SetFault(const std::string& endpoint, Fault fault);
    Fault GetFault(const std::string& endpoint) const;
    void SetCountry(std::string country);
    // The country one geo-IP endpoint answers, in place of the common one.
    void SetCountry(const std::string& endpoint, std::string country);
    // The body of the last request an endpoint received.
    std::string LastBody(const std::string& endpoint) const;
    // Requests each endpoint has received.
    int Hits(const std::string& endpoint) const;

private:
    void Route();
    // Answers `body` at `endpoint` as its fault says.
    void Reply(const std::string& endpoint, const httplib::Request& req, const std::string& body, httplib::Response& res);
    bool Wait(int milliseconds);
    std::string GeoIpReply(const std::string& endpoint) const;

    Options m_Options;
    std::unique_ptr<httplib::Server> m_Server;
    std::thread m_Thread;
    int m_Port = 0;
    mutable std::mutex m_Mutex;
    std::condition_variable m_Wake;
    bool m_Stopping = false;
    std::map<std::string, Fault> m_Faults;
    std::map<std::string, int> m_Hits;
    std::string m_Country;
    std::map<std::string, std::string> m_Countries;
    std::map<std::string, std::string> m_LastBodies;
    std::string m_GeoIpTemplate;
};

}  // namespace backend
