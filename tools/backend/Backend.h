#pragma once
// A local backend for the game: it answers every endpoint the client uses, on 127.0.0.1 by
// default, from the game's assets. Each endpoint can be made to fail on purpose (see Fault),
// from the command line or through the control endpoint:
//   POST /control/fault   {"endpoint": "geoip", "fault": "delay:3000"}
//   POST /control/country {"country": "DE"}
//   POST /control/values  {"liveops": {"MinimalVersion": {"min_version": "1.2", "bundle": 3}}}
// Endpoints: "geoip" (GET /geoip), "geoip_regional" (GET /regional/geoip), "probe" (the
// reachability probe, POST /api/bundles/...), "liveops" (POST /api/<app>/<platform>/<version>/live),
// "balance_version" (GET /balance/version), "balance" (GET /balance/table) and "event_dates"
// (GET /balance/events), "manifest" (GET /api/bundles/<app>/<platform>/<version>, the bundle
// list), "settings" (GET /api/manifest/<app>/<platform>/<version>, the project settings) and
// "bundle" (GET /bundles/<category>/<name>.bundle). The bundle faults "wrong_hash" (bytes that
// differ from the manifest's hash) and "bad_entry" (an archive with an entry named "../x")
// apply to "bundle"; "hang" takes the request and never answers (until the server stops, or
// for ten minutes at most). "random:SEED" draws one of the others for each request the endpoint
// gets, from a sequence seeded by SEED and the endpoint, so a run's faults can be had again;
// the endpoint "all" sets a fault on every endpoint at once. The game server's endpoints are
// "identity", "mail" and "mail_seen"; POST /control/letters {"player_id": "...", "letters": [...]}
// puts letters in a player's mailbox, and the values' "letters" are the letters a player's
// mailbox starts with. Two faults of "mail" play a server that forgets: "unseen" lists every
// letter unread whatever was reported, "no_letters" lists none.
//
// The live-ops endpoint takes each form of the request body (see ParseLiveOpsRequest) and
// answers any other body with the status "400" and the reason in "error".
//
// The values the last four answer come from "liveops.json" beside this file (Options::values):
// "liveops" is the live-ops reply's "data" ("liveops_envelope" may replace its "status" and
// "error"), "balance_version" the balance version's, "balance_table"
// the balance table's text, "event_dates" the event dates' and "letters" (a list of letter
// objects; Options::letters may give it from a file of its own) each new mailbox's letters.
// /control/values replaces each section it names.
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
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
    static constexpr const char* LiveOps = "liveops";
    static constexpr const char* BalanceVersion = "balance_version";
    static constexpr const char* Balance = "balance";
    static constexpr const char* EventDates = "event_dates";
    static constexpr const char* Manifest = "manifest";
    static constexpr const char* Settings = "settings";
    static constexpr const char* Bundle = "bundle";
    // The game server: the player's identity (POST /api/data/get), the letters (POST /api/mail)
    // and the report of the collected ones (POST /api/mail/seen).
    static constexpr const char* Identity = "identity";
    static constexpr const char* Mail = "mail";
    static constexpr const char* MailSeen = "mail_seen";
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
        // The remote values; see above.
        std::filesystem::path values = GAME_BACKEND_VALUES_FILE;
        // A JSON list of letters each player's mailbox starts with, in place of the values'
        // "letters"; none when empty.
        std::filesystem::path letters;
        // The packed bundles with their "manifest.json" and "settings.json" (tools/bundle-pack).
        std::filesystem::path bundles = GAME_BACKEND_BUNDLES_DIR;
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

    // False for an endpoint the backend does not know; "all" is every endpoint.
    bool SetFault(const std::string& endpoint, Fault fault);
    Fault GetFault(const std::string& endpoint) const;
    void SetCountry(std::string country);
    // The country one geo-IP endpoint answers, in place of the common one.
    void SetCountry(const std::string& endpoint, std::string country);
    // Replaces each section of the remote values that `values` names; false (nothing changed)
    // for anything but an object of known sections of the right kinds.
    bool SetValues(const std::string& values, std::string* error = nullptr);
    // The live-ops reply's "data" as it stands.
    std::string LiveOpsData() const;
    // The application version in the path of the last live-ops request.
    std::string LastLiveOpsVersion() const;
    // The user properties of the last live-ops request whose body was one of the request
    // forms, by key (a later entry of a key wins), with its player and attribution ids.
    struct LiveOpsRequest {
        std::map<std::string, std::string> properties;
        std::string playerId, attributionId;  // empty for null
    };
    LiveOpsRequest LastLiveOpsRequest() const;
    // The user properties of a live-ops request body: its "m_Parameters" null, a list of
    // {"key", "value"} objects (the Korvane and the legacy body) or an object of key to value
    // (the current body), beside "m_PlayerId" and "m_ApsFlyerId" (text or null). None, with
    // the reason, for any other body.
    static std::optional<LiveOpsRequest> ParseLiveOpsRequest(const std::string& body, std::string* error);
    // The body of the last request an endpoint received.
    std::string LastBody(const std::string& endpoint) const;
    // Serves `bytes` as the archive of `bundlePath` ("common/balance") and puts their MD5 in
    // the manifest, as a new build of the bundle would.
    void SetBundle(const std::string& bundlePath, std::string bytes);
    // The archive served for a bundle path, as it stands.
    std::string BundleBytes(const std::string& bundlePath) const;
    // Requests each endpoint has received.
    int Hits(const std::string& endpoint) const;
    // Bytes of reply bodies each endpoint has handed to its connections (a streamed reply's
    // chunks as they went out): at most the client's share plus what the sockets buffer.
    std::size_t BytesSent(const std::string& endpoint) const;

    // The game server's letters, as "/api/mail" answers them ("m_Letters" of its "data"): the
    // letters sent to a player id, each with its "m_View" as the server counts it ("seen"
    // reports set it to 1). False for anything but a list of letter objects.
    bool SetLetters(const std::string& playerId, const std::string& lettersJson);
    std::string Letters(const std::string& playerId) const;
    // The identity a user id has been given: {"user_id", "player_id", "restore_key"}, or none.
    std::string IdentityOf(const std::string& userId) const;
    // Replaces the whole reply of any endpoint with `body` (HTTP 200, under its fault as any
    // reply), to play a hostile or broken server; an empty text goes back to the normal replies.
    void SetRawReply(const std::string& endpoint, std::string body);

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
    std::map<std::string, std::mt19937> m_FaultDraws;  // the sequence of each "random" endpoint
    std::map<std::string, int> m_Hits;
    std::map<std::string, std::size_t> m_BytesSent;
    std::string m_Country;
    std::map<std::string, std::string> m_Countries;
    std::map<std::string, std::string> m_LastBodies;
    std::string m_GeoIpTemplate;
    std::string m_Values;  // the remote values as JSON text
    std::string m_LiveOpsVersion;
    LiveOpsRequest m_LiveOpsRequest;
    std::string m_Manifest;  // the bundle list as JSON text
    std::string m_Settings;  // the project settings as JSON text
    std::map<std::string, std::string> m_BundleBytes;  // by bundle path
    std::map<std::string, std::string> m_Identities;   // identity JSON by user id
    std::map<std::string, std::string> m_Letters;      // letter list JSON by player id
    std::map<std::string, std::string> m_RawReplies;   // by endpoint
    int m_NextPlayer = 1;
};

}  // namespace backend
