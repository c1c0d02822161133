/*
 * Records calls to four analytics services as JSON lines, each service in its own journal. Record
 * starts a line with its time and kind, the calling method adds its fields, and the result is
 * moved into Append. Append's result is not passed on, so a journal that cannot be written shows
 * only in the log. Counters and last-set values live in memory, in the one set that Slot holds.
 */
#include "platform/services/AnalyticsSdks.h"

#include <chrono>
#include <memory>

#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"

namespace services {

namespace {

long long NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(engine::Clock::Get().Now().time_since_epoch()).count();
}

// Each inner list is a pair that starts with a string, so the JSON library builds an object here
// and not an array.
nlohmann::json Record(const char* kind) { return {{"time", NowMs()}, {"kind", kind}}; }

// Returns the pointer by reference so that Reset can replace the set; the first call creates it.
std::unique_ptr<AnalyticsSdks>& Slot() {
    static std::unique_ptr<AnalyticsSdks> sdks = std::make_unique<AnalyticsSdks>();
    return sdks;
}

}  // namespace

AnalyticsSdks& AnalyticsSdks::Get() { return *Slot(); }

// References taken from Get before this call dangle afterwards. The journals on disk stay, and the
// new set appends to them.
void AnalyticsSdks::Reset() { Slot() = std::make_unique<AnalyticsSdks>(); }

void ProductAnalyticsSdk::Init(const std::string& project, bool hasKey) {
    // Each call counts and writes another start record; the latest project replaces the one
    // before.
    ++m_StartCount;
    m_Project = project;
    auto record = Record("start");
    record["project"] = project;
    record["has_key"] = hasKey;
    m_File.Append(std::move(record));
}

void ProductAnalyticsSdk::LogEvent(const std::string& name, const nlohmann::json& parameters) {
    if (m_ConsoleLogging) engine::Debug::Log("ProductAnalytics >> " + name);
    auto record = Record("event");
    record["event"] = name;
    record["parameters"] = parameters;
    // The properties are copied in as they stand now, so a later SetUserProperties affects only
    // the events after it.
    record["user_properties"] = m_UserProperties;
    m_File.Append(std::move(record));
}

std::string SecondAnalyticsSdk::CheckDependencies() {
    ++m_CheckCount;
    auto record = Record("dependencies");
    record["status"] = Available;
    m_File.Append(std::move(record));
    return Available;
}

void SecondAnalyticsSdk::LogEvent(const std::string& name, const nlohmann::json& parameters) {
    auto record = Record("event");
    record["event"] = name;
    record["parameters"] = parameters;
    m_File.Append(std::move(record));
}

void AttributionSdk::Start(const std::string& environment, const std::string& logLevel, bool hasAppToken, bool sendInBackground) {
    ++m_StartCount;
    m_Environment = environment;
    auto record = Record("start");
    record["environment"] = environment;
    record["log_level"] = logLevel;
    record["has_app_token"] = hasAppToken;
    record["send_in_background"] = sendInBackground;
    m_File.Append(std::move(record));
}

// An empty token is counted too and is journalled with "set" false.
void AttributionSdk::SetPushToken(const std::string& token) {
    ++m_PushTokenCount;
    // "push_token" is a value here, not a key, so StripSecrets leaves it in the record.
    auto record = Record("push_token");
    record["set"] = !token.empty();
    m_File.Append(std::move(record));
}

void AttributionSdk::TrackEvent(const std::string& name) {
    auto record = Record("event");
    record["event"] = name;
    m_File.Append(std::move(record));
}

// Revenue is journalled as given, beside its currency, with no conversion and no running total.
void AttributionSdk::TrackAdRevenue(const std::string& source, double revenue, const std::string& currency, const std::string& network,
                                    const std::string& adUnit, const std::string& adFormat) {
    auto record = Record("ad_revenue");
    record["source"] = source;
    record["revenue"] = revenue;
    record["currency"] = currency;
    record["network"] = network;
    record["ad_unit"] = adUnit;
    record["ad_format"] = adFormat;
    m_File.Append(std::move(record));
}

void SocialNetworkSdk::Init() {
    ++m_StartCount;
    m_File.Append(Record("start"));
}

}  // namespace services
