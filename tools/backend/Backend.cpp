/*
 * Runs a local HTTP server that plays the game's web services from files and from values that can
 * be changed while it runs. The constructor loads the data and registers the routes, Start binds
 * the port and listens on a thread, and Stop wakes waiting replies and joins it. Service routes
 * build their normal answer and pass it to Reply, which counts the request and applies the fault
 * set for that endpoint; the control routes answer directly. State shared with the handlers is
 * guarded by m_Mutex, which a route must release before it calls Reply, since Reply locks it
 * again.
 */
#include "Backend.h"

#include <httplib.h>

#include <functional>
#include <openssl/evp.h>
#include <zip.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>

namespace backend {

namespace {

// A file that is missing or cannot be opened gives an empty string, so callers judge the content
// and not an error. Binary mode keeps archive bytes unchanged, which their hashes depend on.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string Md5Hex(const std::string& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
    static const char* hex = "0123456789abcdef";
    std::string out;
    // Each byte gives two digits, high half first: 165 is 10 * 16 + 5 and becomes "a5". The 16
    // bytes of an MD5 make 32 characters.
    for (unsigned int i = 0; i < length; ++i) {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

// An archive whose one entry climbs out of its folder.
std::string EscapingArchive() {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    // The archive takes over one reference to the source and drops it on closing. This extra one
    // keeps the buffer alive so the finished bytes can be read afterwards.
    zip_source_keep(target);
    zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    static const char text[] = "escaped";
    // The size leaves out the terminating zero, and the final 0 of the buffer source tells libzip
    // not to free the static text.
    zip_file_add(archive, "../x", zip_source_buffer(archive, text, sizeof text - 1, 0), 0);
    // Closing is what writes the archive into the source, so the size and bytes are taken only
    // after it.
    zip_close(archive);
    std::string bytes;
    zip_stat_t stat;
    if (zip_source_stat(target, &stat) == 0 && zip_source_open(target) == 0) {
        bytes.resize(stat.size);
        zip_source_read(target, bytes.data(), stat.size);
        zip_source_close(target);
    }
    zip_source_free(target);
    return bytes;
}

// A JSON reply with an entry "quotes" of `count` quote characters in its "data" (or in the
// reply itself when it has no "data" object); any other reply as it is.
std::string WithQuotes(const std::string& body, std::size_t count) {
    // The ordered type keeps the keys in the order they came, and parsing without exceptions lets
    // text that is not JSON, such as an archive, fall through to the next line.
    auto reply = nlohmann::ordered_json::parse(body, nullptr, false);
    if (!reply.is_object()) return body;
    auto& target = reply.contains("data") && reply["data"].is_object() ? reply["data"] : reply;
    target["quotes"] = std::string(count, '"');
    // Dumping escapes each quote character as two bytes, so a count of 3 puts 6 bytes between the
    // enclosing quotes.
    return reply.dump();
}

}  // namespace

// The full set of names that can carry a fault. The constructor makes an entry for each one, and
// SetFault refuses names without an entry, so a new endpoint has to be listed here.
const std::vector<std::string>& Backend::Endpoints() {
    static const std::vector<std::string> endpoints = {GeoIp,    GeoIpRegional, Probe,  LiveOps,  BalanceVersion, Balance,
                                                       EventDates, Manifest,    Settings, Bundle, Identity,       Mail,    MailSeen};
    return endpoints;
}

// The country is read from m_Options because the parameter has been moved from by then; this
// relies on m_Options being declared before m_Country.
Backend::Backend(Options options) : m_Options(std::move(options)), m_Server(std::make_unique<httplib::Server>()), m_Country(m_Options.country) {
    for (const std::string& endpoint : Endpoints()) m_Faults[endpoint] = {};
    std::ifstream file(m_Options.assets / "Backend" / "geoip.json");
    std::stringstream text;
    text << file.rdbuf();
    auto reply = nlohmann::json::parse(text.str(), nullptr, false);
    // Kept as text and parsed anew for each reply. It stays empty when the file is unusable, which
    // GeoIpReply takes as the sign to build its own envelope.
    if (reply.is_object() && reply.contains("data") && reply["data"].is_object()) m_GeoIpTemplate = reply.dump();
    else std::fprintf(stderr, "backend: %s is missing or not a geo-IP reply; using a built-in one\n", (m_Options.assets / "Backend" / "geoip.json").c_str());
    std::ifstream valuesFile(m_Options.values);
    std::stringstream valuesText;
    valuesText << valuesFile.rdbuf();
    std::string error;
    // Every section is present from the start, since SetValues merges into this text and the
    // routes read the sections without checking for them.
    m_Values = R"({"liveops": {}, "liveops_envelope": {"status": "200", "error": ""}, "balance_version": {}, "balance_table": "", "event_dates": {}, "letters": []})";
    if (!SetValues(valuesText.str(), &error))
        std::fprintf(stderr, "backend: %s: %s; serving empty values\n", m_Options.values.c_str(), error.c_str());
    if (!m_Options.letters.empty()) {
        const std::string letters = ReadAll(m_Options.letters);
        // The file holds the bare list, so it is wrapped into a one-section object. A missing file
        // makes this {"letters": }, which does not parse, and the letters loaded so far stay.
        if (!SetValues("{\"letters\": " + letters + "}", &error))
            std::fprintf(stderr, "backend: %s: %s; the mailboxes start empty\n", m_Options.letters.c_str(), error.c_str());
    }
    m_Manifest = ReadAll(m_Options.bundles / "manifest.json");
    m_Settings = ReadAll(m_Options.bundles / "settings.json");
    auto manifest = nlohmann::json::parse(m_Manifest, nullptr, false);
    if (!manifest.is_object()) {
        std::fprintf(stderr, "backend: %s is missing or unreadable; serving no bundles\n", (m_Options.bundles / "manifest.json").c_str());
        m_Manifest = "{}";
    } else {
        // Only bundles named in the manifest are loaded, under the key "category/name". A listed
        // bundle whose file is missing is kept with empty bytes.
        for (auto& [category, entries] : manifest.items())
            for (auto& entry : entries)
                if (entry.is_object() && entry.contains("name") && entry["name"].is_string()) {
                    const std::string path = category + "/" + entry["name"].get<std::string>();
                    m_BundleBytes[path] = ReadAll(m_Options.bundles / category / (entry["name"].get<std::string>() + ".bundle"));
                }
    }
    if (!nlohmann::json::parse(m_Settings, nullptr, false).is_object()) m_Settings = R"({"versionBundles": []})";
    // One request per connection, so stopping never waits on an idle client.
    m_Server->set_keep_alive_max_count(1);
    // 1 << 20 is 1048576 bytes; httplib refuses a larger request body before a handler sees it.
    m_Server->set_payload_max_length(1u << 20);
    if (m_Options.logRequests)
        m_Server->set_pre_routing_handler([](const httplib::Request& req, httplib::Response&) {
            std::printf("%s %s\n", req.method.c_str(), req.path.c_str());
            // Flushed per line, so the log also appears at once when the output goes to a pipe or
            // a file.
            std::fflush(stdout);
            // Unhandled lets the request go on to its route; this hook only prints.
            return httplib::Server::HandlerResponse::Unhandled;
        });
    Route();
}

// The thread has to be joined before its member is destroyed, otherwise the program terminates.
Backend::~Backend() { Stop(); }

// Returns true at once when already running. On success the port is bound and the server accepts
// requests, so a caller can use Url right away; on a failed bind the port goes back to 0.
bool Backend::Start() {
    if (m_Thread.joinable()) return true;
    // Port 0 lets the system pick a free one, and m_Port then holds the port really bound. Binding
    // happens here and not on the thread, so its failure can be returned.
    m_Port = m_Options.port == 0 ? m_Server->bind_to_any_port(m_Options.host) : (m_Server->bind_to_port(m_Options.host, m_Options.port) ? m_Options.port : -1);
    if (m_Port <= 0) {
        m_Port = 0;
        return false;
    }
    m_Thread = std::thread([this] { m_Server->listen_after_bind(); });
    while (!m_Server->is_running()) std::this_thread::yield();
    return true;
}

// Can be called repeatedly and without a prior Start: the join is done only for a running thread.
void Backend::Stop() {
    {
        std::lock_guard lock(m_Mutex);
        // Set before the server stops, because a reply inside Wait or a running stream would
        // otherwise hold up the join until its time is over.
        m_Stopping = true;
    }
    m_Wake.notify_all();
    if (m_Thread.joinable()) {
        m_Server->stop();
        m_Thread.join();
    }
}

// Replaces or adds a bundle, changing the bytes and the hash in the manifest under one lock so
// that the two agree.
void Backend::SetBundle(const std::string& bundlePath, std::string bytes) {
    std::lock_guard lock(m_Mutex);
    const auto slash = bundlePath.find('/');
    // Split at the first slash: "ui/menu" gives category "ui" and name "menu".
    const std::string category = bundlePath.substr(0, slash), name = bundlePath.substr(slash + 1);
    auto manifest = nlohmann::ordered_json::parse(m_Manifest);
    bool listed = false;
    // An unknown category starts as null, which loops zero times; push_back below then turns it
    // into a list.
    for (auto& entry : manifest[category])
        if (entry["name"] == name) {
            // Only the hash of a listed entry changes; its other fields stay.
            entry["AssetFileHash"] = Md5Hex(bytes);
            listed = true;
        }
    if (!listed) manifest[category].push_back({{"name", name}, {"file", "/bundles/" + bundlePath + ".bundle"}, {"manifest", ""}, {"AssetFileHash", Md5Hex(bytes)}});
    m_Manifest = manifest.dump();
    m_BundleBytes[bundlePath] = std::move(bytes);
}

std::string Backend::BundleBytes(const std::string& bundlePath) const {
    std::lock_guard lock(m_Mutex);
    auto it = m_BundleBytes.find(bundlePath);
    // An unknown path and a bundle without content both give an empty string.
    return it == m_BundleBytes.end() ? std::string() : it->second;
}

// The port is 0 until Start has succeeded.
std::string Backend::Url() const { return "http://" + m_Options.host + ":" + std::to_string(m_Port); }

bool Backend::SetFault(const std::string& endpoint, Fault fault) {
    if (endpoint == "all") {
        // Done before the lock is taken, since each inner call locks the mutex for itself.
        for (const std::string& each : Endpoints()) SetFault(each, fault);
        return true;
    }
    std::lock_guard lock(m_Mutex);
    auto it = m_Faults.find(endpoint);
    if (it == m_Faults.end()) return false;
    it->second = fault;
    // Dropping the old generator means that setting the same random fault again replays its
    // sequence from the beginning.
    m_FaultDraws.erase(endpoint);
    if (fault.mode == FaultMode::Random) {
        // Each endpoint its own sequence, so the draws of one do not shift with the traffic of another.
        std::seed_seq seed{fault.seed, static_cast<unsigned>(std::hash<std::string>{}(endpoint))};
        m_FaultDraws.emplace(endpoint, std::mt19937(seed));
    }
    return true;
}

Fault Backend::GetFault(const std::string& endpoint) const {
    std::lock_guard lock(m_Mutex);
    auto it = m_Faults.find(endpoint);
    // Returns the fault as it was set: for a random one that is Random itself, not the fault drawn
    // for a request. An unknown endpoint gives a default Fault.
    return it == m_Faults.end() ? Fault{} : it->second;
}

void Backend::SetCountry(std::string country) {
    std::lock_guard lock(m_Mutex);
    m_Country = std::move(country);
}

// A country set for one endpoint takes precedence there over the general one, also when the
// general one is changed later.
void Backend::SetCountry(const std::string& endpoint, std::string country) {
    std::lock_guard lock(m_Mutex);
    m_Countries[endpoint] = std::move(country);
}

std::string Backend::LastBody(const std::string& endpoint) const {
    std::lock_guard lock(m_Mutex);
    auto it = m_LastBodies.find(endpoint);
    return it == m_LastBodies.end() ? std::string() : it->second;
}

// Counts the requests that reached Reply, including those that were then dropped or failed. Bad
// requests answered with a plain 400 and unknown bundles are not among them.
int Backend::Hits(const std::string& endpoint) const {
    std::lock_guard lock(m_Mutex);
    auto it = m_Hits.find(endpoint);
    return it == m_Hits.end() ? 0 : it->second;
}

std::size_t Backend::BytesSent(const std::string& endpoint) const {
    std::lock_guard lock(m_Mutex);
    auto it = m_BytesSent.find(endpoint);
    return it == m_BytesSent.end() ? 0 : it->second;
}

bool Backend::Wait(int milliseconds) {
    std::unique_lock lock(m_Mutex);
    // True when the full time has passed, false when the server is stopping. The predicate is
    // checked first, so a wait begun after Stop ends at once, and a spurious wakeup does not
    // shorten it.
    return !m_Wake.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return m_Stopping; });
}

// Checks the whole input before changing anything, so a rejected call leaves the served values as
// they were. The error pointer may be null.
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
        } else if (key == "letters") {
            if (!value.is_array() || !std::all_of(value.begin(), value.end(), [](const nlohmann::json& letter) { return letter.is_object(); }))
                return fail("\"letters\" must be a list of letter objects");
        } else {
            return fail("unknown section \"" + key + "\"");
        }
    }
    std::lock_guard lock(m_Mutex);
    auto current = nlohmann::json::parse(m_Values);
    // A given section replaces the old one entirely and the others stay: {"liveops": {"a": 1}}
    // removes all earlier live-ops keys but keeps the letters.
    for (auto& [key, value] : given.items()) current[key] = value;
    m_Values = current.dump();
    return true;
}

std::string Backend::LiveOpsData() const {
    std::lock_guard lock(m_Mutex);
    return nlohmann::json::parse(m_Values)["liveops"].dump();
}

Backend::LiveOpsRequest Backend::LastLiveOpsRequest() const {
    std::lock_guard lock(m_Mutex);
    // Holds the last request that could be parsed; a refused one does not overwrite it.
    return m_LiveOpsRequest;
}

// Checks the request strictly, and the first thing that does not fit ends the parse with its
// reason. The result is built locally, so no half-read request gets out.
std::optional<Backend::LiveOpsRequest> Backend::ParseLiveOpsRequest(const std::string& body, std::string* error) {
    auto fail = [error](const std::string& why) -> std::optional<LiveOpsRequest> {
        if (error) *error = why;
        return std::nullopt;
    };
    const auto json = nlohmann::json::parse(body, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return fail("not a JSON object");
    LiveOpsRequest request;
    // Both ids must be present, but either may be null, which is stored as empty text.
    for (const char* id : {"m_PlayerId", "m_ApsFlyerId"}) {
        if (!json.contains(id)) return fail(std::string("no ") + id);
        const auto& value = json[id];
        if (!value.is_null() && !value.is_string()) return fail(std::string(id) + " is neither text nor null");
        (std::string(id) == "m_PlayerId" ? request.playerId : request.attributionId) = value.is_string() ? value.get<std::string>() : "";
    }
    if (!json.contains("m_Parameters")) return fail("no m_Parameters");
    const auto& parameters = json["m_Parameters"];
    // The parameters may come as a list of key and value pairs, as a plain object or as null, and
    // the first two end up in the same map. In a list, a repeated key keeps its last value.
    if (parameters.is_array()) {
        for (const auto& entry : parameters) {
            if (!entry.is_object() || !entry.contains("key") || !entry["key"].is_string() || !entry.contains("value") || !entry["value"].is_string())
                return fail("an m_Parameters entry is not {\"key\", \"value\"}");
            request.properties[entry["key"].get<std::string>()] = entry["value"].get<std::string>();
        }
    } else if (parameters.is_object()) {
        for (const auto& [key, value] : parameters.items()) {
            if (!value.is_string()) return fail("the value of m_Parameters." + key + " is not text");
            request.properties[key] = value.get<std::string>();
        }
    } else if (!parameters.is_null()) {
        return fail("m_Parameters is neither a list, an object nor null");
    }
    return request;
}

std::string Backend::LastLiveOpsVersion() const {
    std::lock_guard lock(m_Mutex);
    return m_LiveOpsVersion;
}

std::string Backend::GeoIpReply(const std::string& endpoint) const {
    std::lock_guard lock(m_Mutex);
    auto own = m_Countries.find(endpoint);
    // A reference is enough here because the lock is held until the reply has been built.
    const std::string& country = own == m_Countries.end() ? m_Country : own->second;
    nlohmann::json reply = m_GeoIpTemplate.empty() ? nlohmann::json{{"status", "0"}, {"data", nlohmann::json::object()}}
                                                   : nlohmann::json::parse(m_GeoIpTemplate);
    // Overwrites the template's country, so the file supplies the other fields only.
    reply["data"]["countryCode"] = country;
    return reply.dump();
}

void Backend::Reply(const std::string& endpoint, const httplib::Request& req, const std::string& normalBody, httplib::Response& res) {
    Fault fault;
    std::string rawBody;
    {
        std::lock_guard lock(m_Mutex);
        // Copied under the lock, as another thread may replace the raw reply while this one is
        // being sent. Empty means none is set, which holds because SetRawReply erases on an empty
        // body.
        if (auto it = m_RawReplies.find(endpoint); it != m_RawReplies.end()) rawBody = it->second;
    }
    // A raw reply set for the endpoint takes the place of its own, at every endpoint.
    const std::string& body = rawBody.empty() ? normalBody : rawBody;
    {
        std::lock_guard lock(m_Mutex);
        // Counted and stored before the fault acts, so a test can see a request whose answer was
        // never delivered.
        ++m_Hits[endpoint];
        m_LastBodies[endpoint] = req.body;
        fault = m_Faults[endpoint];
        if (fault.mode == FaultMode::Random) {
            std::mt19937& draws = m_FaultDraws[endpoint];
            // Taken into a variable first because the order in which function arguments are
            // evaluated is not fixed; with both draws in the call, a seed might not give the same
            // faults everywhere.
            const unsigned draw = draws();
            // Only the local copy changes, so the endpoint remains random and the next request
            // draws again.
            fault = Fault::Pick(draw, draws());
        }
    }
    // What each reply hands to the connection is counted, the streamed ones chunk by chunk.
    auto send = [this, &endpoint, &res](std::string text, const char* type) {
        {
            std::lock_guard lock(m_Mutex);
            m_BytesSent[endpoint] += text.size();
        }
        res.set_content(std::move(text), type);
    };
    auto stream = [this, &endpoint, &res](std::size_t limit) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(Fault::HangMs);
        // The provider runs after Reply has returned, so it holds copies of the endpoint name,
        // limit and deadline and does not touch the local references.
        res.set_chunked_content_provider("application/json", [this, endpoint, limit, until](std::size_t offset, httplib::DataSink& sink) {
            static const std::string chunk(64u << 10, ' ');
            {
                std::lock_guard lock(m_Mutex);
                // The limit is checked between whole chunks of 65536 bytes, so a limit of 100000
                // would send two of them, 131072 bytes. The lock is released before writing, so a
                // slow client does not block other requests.
                if (m_Stopping || offset >= limit || std::chrono::steady_clock::now() >= until) {
                    sink.done();
                    return true;
                }
            }
            // A failed write means the client has gone; returning false ends the stream.
            if (!sink.write(chunk.data(), chunk.size())) return false;
            std::lock_guard lock(m_Mutex);
            m_BytesSent[endpoint] += chunk.size();
            return true;
        });
    };
    switch (fault.mode) {
        case FaultMode::None: send(body, "application/json"); return;
        case FaultMode::Delay:
            if (!Wait(fault.delayMs)) {
                // The server is stopping, so the delayed body is given up and the handler returns
                // quickly.
                res.status = 503;
                return;
            }
            send(body, "application/json");
            return;
        case FaultMode::Drop:
            // The status line goes out, then the connection closes with the body owed.
            res.set_content_provider(body.size() + 1, "application/json", [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
            return;
        case FaultMode::ServerError:
            res.status = 500;
            send(R"({"status":"1","error":"internal server error"})", "application/json");
            return;
        // The announced length is that of the shortened text, so the transfer itself succeeds and
        // only reading the content fails. A body of 15 bytes is cut to 7.
        case FaultMode::Truncated: send(body.substr(0, body.size() / 2), "application/json"); return;
        // The same text goes out whatever the endpoint: its country code lacks quotes and a comma
        // stands before the brace.
        case FaultMode::Malformed: send(R"({"status": "0", "data": {"countryCode": DE,}})", "application/json"); return;
        // One added byte is enough to make the MD5 differ from the hash in the manifest.
        case FaultMode::WrongHash: send(body + "x", "application/octet-stream"); return;
        case FaultMode::BadEntry: send(EscapingArchive(), "application/octet-stream"); return;
        case FaultMode::Hang:
            // The connection was taken; no status line, no byte ever follows. When the wait
            // ends the connection closes with nothing said.
            Wait(Fault::HangMs);
            res.set_content_provider(body.size() + 1, "application/json", [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
            return;
        case FaultMode::Random: send(body, "application/json"); return;  // drawn above
        // The mail endpoint shapes its letters by these itself; elsewhere they change nothing.
        case FaultMode::Unseen:
        case FaultMode::NoLetters: send(body, "application/json"); return;
        case FaultMode::Huge: stream(HugeBytes); return;
        // Ends only when the client lets go or the server stops, or after ten minutes.
        case FaultMode::Endless: stream(std::numeric_limits<std::size_t>::max()); return;
        case FaultMode::Quotes: send(WithQuotes(body, fault.quotes), "application/json"); return;
    }
}

// Replaces the player's whole mailbox, or changes nothing when the text is not a list of objects.
// An empty list is a real mailbox too: that player no longer receives the common letters.
bool Backend::SetLetters(const std::string& playerId, const std::string& lettersJson) {
    auto letters = nlohmann::json::parse(lettersJson, nullptr, false);
    if (!letters.is_array()) return false;
    for (auto& letter : letters)
        if (!letter.is_object()) return false;
    std::lock_guard lock(m_Mutex);
    m_Letters[playerId] = letters.dump();
    return true;
}

std::string Backend::Letters(const std::string& playerId) const {
    std::lock_guard lock(m_Mutex);
    auto it = m_Letters.find(playerId);
    // Shows the common letters for a player without a mailbox but does not create one; only the
    // mail route and SetLetters do that.
    return it == m_Letters.end() ? nlohmann::json::parse(m_Values)["letters"].dump() : it->second;
}

std::string Backend::IdentityOf(const std::string& userId) const {
    std::lock_guard lock(m_Mutex);
    auto it = m_Identities.find(userId);
    return it == m_Identities.end() ? std::string() : it->second;
}

void Backend::SetRawReply(const std::string& endpoint, std::string body) {
    std::lock_guard lock(m_Mutex);
    // An empty body takes the raw reply away and brings back the endpoint's own answer.
    if (body.empty()) m_RawReplies.erase(endpoint);
    else m_RawReplies[endpoint] = std::move(body);
}

void Backend::Route() {
    m_Server->Get("/geoip", [this](const httplib::Request& req, httplib::Response& res) { Reply(GeoIp, req, GeoIpReply(GeoIp), res); });
    m_Server->Get("/regional/geoip", [this](const httplib::Request& req, httplib::Response& res) {
        Reply(GeoIpRegional, req, GeoIpReply(GeoIpRegional), res);
    });
    // Any answer below 400 tells the game the bundle server is there.
    m_Server->Post(R"(/api/bundles/([^/]+)/([^/]+)/([^/]+))", [this](const httplib::Request& req, httplib::Response& res) {
        // Shares its path with the manifest route below; the method tells them apart, POST for the
        // probe and GET for the list.
        Reply(Probe, req, R"({"status":"0"})", res);
    });

    // The bundle list, the project settings and the archives.
    m_Server->Get(R"(/api/bundles/([^/]+)/([^/]+)/([^/]+))", [this](const httplib::Request& req, httplib::Response& res) {
        std::string reply;
        {
            std::lock_guard lock(m_Mutex);
            // The manifest is spliced in as text. This needs m_Manifest to be valid JSON at all
            // times, which the constructor and SetBundle see to.
            reply = R"({"status":"0","error":"","data":)" + m_Manifest + "}";
        }
        Reply(Manifest, req, reply, res);
    });
    m_Server->Get(R"(/api/manifest/([^/]+)/([^/]+)/([^/]+))", [this](const httplib::Request& req, httplib::Response& res) {
        std::string reply;
        {
            std::lock_guard lock(m_Mutex);
            // Despite the word manifest in the path, this route serves the project settings; the
            // bundle list is under /api/bundles.
            reply = R"({"status":"0","error":"","data":)" + m_Settings + "}";
        }
        Reply(Settings, req, reply, res);
    });
    m_Server->Get(R"(/bundles/([^/]+)/([^/]+)\.bundle)", [this](const httplib::Request& req, httplib::Response& res) {
        const std::string path = std::string(req.matches[1]) + "/" + std::string(req.matches[2]);
        std::string bytes;
        bool found = false;
        {
            std::lock_guard lock(m_Mutex);
            auto it = m_BundleBytes.find(path);
            if (it != m_BundleBytes.end()) {
                found = true;
                bytes = it->second;
            }
        }
        // The separate flag lets a known bundle with empty bytes still be served. An unknown one
        // gets its 404 here, past Reply, so no fault applies to it.
        if (!found) {
            res.status = 404;
            return;
        }
        Reply(Bundle, req, bytes, res);
    });

    // The live-ops reply: the values of every feature key.
    m_Server->Post(R"(/api/([^/]+)/([^/]+)/([^/]+)/live)", [this](const httplib::Request& req, httplib::Response& res) {
        nlohmann::json reply;
        std::string refused;
        auto request = ParseLiveOpsRequest(req.body, &refused);
        if (!request) {
            // The refusal is in the body's status field while the HTTP status is left alone, and
            // it goes through Reply like any other answer.
            Reply(LiveOps, req, nlohmann::json{{"status", "400"}, {"error", "bad request body: " + refused}, {"data", nullptr}}.dump(), res);
            return;
        }
        {
            std::lock_guard lock(m_Mutex);
            // Group 0 would be the whole path, so 3 is the third variable segment, the one before
            // "/live".
            m_LiveOpsVersion = req.matches[3];
            m_LiveOpsRequest = *request;
            auto values = nlohmann::json::parse(m_Values);
            reply = {{"status", "200"}, {"error", ""}};
            // The envelope may override status and error or add fields. The data is set after it,
            // so an envelope cannot replace the live-ops values.
            for (auto& [key, value] : values["liveops_envelope"].items()) reply[key] = value;
            reply["data"] = values["liveops"];
        }
        Reply(LiveOps, req, reply.dump(), res);
    });
    // Returns a copy, so the lock is already released when Reply is called. The handlers capture
    // this lambda by value because it is a local of Route.
    auto section = [this](const char* key) {
        std::lock_guard lock(m_Mutex);
        return nlohmann::json::parse(m_Values)[key];
    };
    m_Server->Get("/balance/version", [this, section](const httplib::Request& req, httplib::Response& res) {
        Reply(BalanceVersion, req, nlohmann::json{{"data", section("balance_version")}}.dump(), res);
    });
    m_Server->Get("/balance/table", [this, section](const httplib::Request& req, httplib::Response& res) {
        // The table goes out as the bare text, without the {"data": ...} wrapper of its two
        // neighbours.
        Reply(Balance, req, section("balance_table").get<std::string>(), res);
    });
    m_Server->Get("/balance/events", [this, section](const httplib::Request& req, httplib::Response& res) {
        Reply(EventDates, req, nlohmann::json{{"data", section("event_dates")}}.dump(), res);
    });
    // The game server. A request body that is not the record asked for gets a 400.
    auto raw = [this](const char* endpoint) -> std::optional<std::string> {
        std::lock_guard lock(m_Mutex);
        auto it = m_RawReplies.find(endpoint);
        if (it == m_RawReplies.end()) return std::nullopt;
        return it->second;
    };
    // Answers directly and not through Reply, so such a request is not counted and no fault is
    // applied.
    auto badRequest = [](httplib::Response& res, const char* what) {
        res.status = 400;
        res.set_content(nlohmann::json{{"status", "1"}, {"error", what}, {"data", nullptr}}.dump(), "application/json");
    };
    m_Server->Post("/api/data/get", [this, raw, badRequest](const httplib::Request& req, httplib::Response& res) {
        // Looked up before the body is checked, so a raw reply also answers a malformed request,
        // and no identity is created for it.
        if (auto body = raw(Identity)) return Reply(Identity, req, *body, res);
        auto body = nlohmann::json::parse(req.body, nullptr, false);
        if (!body.is_object() || !body.contains("user_id") || !body["user_id"].is_string() || body["user_id"].get<std::string>().empty())
            return badRequest(res, "expected {\"user_id\": \"...\", \"user_name\": \"...\"}");
        const std::string userId = body["user_id"];
        nlohmann::json identity;
        {
            // Searching and creating happen under one lock, so two first requests for the same
            // user at the same moment still get one identity.
            std::lock_guard lock(m_Mutex);
            auto it = m_Identities.find(userId);
            if (it != m_Identities.end()) {
                identity = nlohmann::json::parse(it->second);
            } else {
                const int number = m_NextPlayer++;
                // Number 7 gives player id "P100007". The restore key is made from the user id and
                // that number, using the first 20 of the 32 hash digits.
                identity = {{"user_id", userId},
                            {"player_id", "P" + std::to_string(100000 + number)},
                            {"user_name", ""},
                            {"data", ""},
                            {"restore_key", "RK-" + Md5Hex(userId + "/" + std::to_string(number)).substr(0, 20)}};
                m_Identities[userId] = identity.dump();
            }
        }
        Reply(Identity, req, nlohmann::json{{"status", "0"}, {"error", ""}, {"data", identity}}.dump(), res);
    });
    m_Server->Post("/api/mail", [this, raw, badRequest](const httplib::Request& req, httplib::Response& res) {
        if (auto body = raw(Mail)) return Reply(Mail, req, *body, res);
        auto body = nlohmann::json::parse(req.body, nullptr, false);
        if (!body.is_object() || !body.contains("player_id") || !body["player_id"].is_string())
            return badRequest(res, "expected {\"player_id\": \"...\"}");
        const std::string player = body["player_id"].get<std::string>();
        nlohmann::json letters;
        {
            std::lock_guard lock(m_Mutex);
            // The first mail query gives the player the common letters, theirs from then on.
            if (!m_Letters.contains(player)) m_Letters[player] = nlohmann::json::parse(m_Values)["letters"].dump();
            letters = nlohmann::json::parse(m_Letters[player]);
        }
        // GetFault locks the mutex itself, so it is called after the block above has released it.
        const FaultMode fault = GetFault(Mail).mode;
        // This and the next fault change only the copy being sent; the stored mailbox keeps its
        // letters and their seen marks.
        if (fault == FaultMode::NoLetters) letters = nlohmann::json::array();
        if (fault == FaultMode::Unseen)
            for (auto& letter : letters) letter["m_View"] = 0;
        Reply(Mail, req, nlohmann::json{{"status", "0"}, {"error", ""}, {"data", {{"m_Letters", letters}}}}.dump(), res);
    });
    m_Server->Post("/api/mail/seen", [this, raw, badRequest](const httplib::Request& req, httplib::Response& res) {
        if (auto body = raw(MailSeen)) return Reply(MailSeen, req, *body, res);
        auto body = nlohmann::json::parse(req.body, nullptr, false);
        if (!body.is_object() || !body.contains("m_ids") || !body["m_ids"].is_array()) return badRequest(res, "expected {\"m_ids\": [...]}");
        // Only a report that gets its answer counts, as a server behind a broken connection
        // would not have stored it either.
        const Fault fault = GetFault(MailSeen);
        if (fault.mode == FaultMode::None || fault.mode == FaultMode::Delay) {
            std::lock_guard lock(m_Mutex);
            // The request names no player, so the ids are looked for in every mailbox, and an id
            // found in two of them is marked in both.
            for (auto& [player, text] : m_Letters) {
                auto letters = nlohmann::json::parse(text);
                for (auto& letter : letters)
                    for (auto& id : body["m_ids"])
                        if (letter.contains("m_id") && letter["m_id"] == id) letter["m_View"] = 1;
                text = letters.dump();
            }
        }
        Reply(MailSeen, req, R"({"status":"0","error":"","data":null})", res);
    });
    m_Server->Post("/control/letters", [this](const httplib::Request& req, httplib::Response& res) {
        auto body = nlohmann::json::parse(req.body, nullptr, false);
        // The checks run from left to right, so the fields are read only once they are known to
        // exist, and SetLetters has the last word on the list itself.
        if (!body.is_object() || !body.contains("player_id") || !body["player_id"].is_string() || !body.contains("letters") ||
            !SetLetters(body["player_id"].get<std::string>(), body["letters"].dump())) {
            res.status = 400;
            res.set_content(R"({"status":"1","error":"expected {\"player_id\": \"...\", \"letters\": [letter objects]}"})", "application/json");
            return;
        }
        res.set_content(R"({"status":"0"})", "application/json");
    });
    m_Server->Post("/control/values", [this](const httplib::Request& req, httplib::Response& res) {
        std::string error;
        // Takes any subset of the sections, with the same rules as the values file given at start.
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
        // The control routes do not pass through Reply, so a fault set for "all" can still be
        // replaced or cleared here.
        if (body.is_object() && body.contains("fault") && body["fault"].is_string()) fault = Fault::Parse(body["fault"].get<std::string>());
        const std::string endpoint = body.is_object() && body.contains("endpoint") && body["endpoint"].is_string() ? body["endpoint"].get<std::string>() : "";
        // A missing endpoint becomes an empty name, which SetFault refuses like any unknown one.
        if (!fault || !SetFault(endpoint, *fault)) {
            res.status = 400;
            res.set_content(R"({"status":"1","error":"expected {\"endpoint\": one of geoip, geoip_regional, probe, liveops, balance_version, balance, event_dates, manifest, settings, bundle, identity, mail, mail_seen, \"fault\": none, delay:MS, drop, 500, truncated, malformed, huge, wrong_hash, bad_entry, hang, endless, quotes:COUNT or random:SEED (mail also unseen or no_letters)}"})",
                            "application/json");
            return;
        }
        // Sends back the fault as it was understood, not the text received.
        res.set_content(nlohmann::json{{"status", "0"}, {"endpoint", endpoint}, {"fault", fault->ToString()}}.dump(), "application/json");
    });
    m_Server->Post("/control/country", [this](const httplib::Request& req, httplib::Response& res) {
        auto body = nlohmann::json::parse(req.body, nullptr, false);
        if (!body.is_object() || !body.contains("country") || !body["country"].is_string()) {
            res.status = 400;
            res.set_content(R"({"status":"1","error":"expected {\"country\": \"DE\"}"})", "application/json");
            return;
        }
        // Sets the general country; an endpoint that was given its own keeps that one.
        SetCountry(body["country"].get<std::string>());
        res.set_content(R"({"status":"0"})", "application/json");
    });
}

}  // namespace backend
