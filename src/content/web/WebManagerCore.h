/*
 * Sends JSON requests as coroutines that look at the transfer once per frame and tell both the
 * caller's callbacks and a shared record. A routine sends its request, enters a record through
 * Track, waits, and reads the answer through Parse where one is wanted; at its end it calls
 * onComplete, completes the record and takes it out through Untrack, in that order. Records,
 * listeners, clock and tuning live in one static Data per Traits, which an engine reset puts back
 * to its defaults. Beside the requests, a polling routine compares the reachability, real or
 * emulated, and tells the listeners of a change.
 */
#pragma once
// What the three JSON web request managers share in shape, each with its own state: the
// records of the requests in flight, the reachability (with its emulation switch in the
// local preferences), the reachability watch, and the GET with retries and the one-try POST
// that the bundle and common managers run. `Traits` gives a manager its tuning; every
// manager instantiates its own copy of the state.
#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "content/web/LogExcerpt.h"
#include "content/web/WebCallbacks.h"
#include "content/web/WebRequestInfo.h"
#include "core/Hollin/Beans.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/JsonLimits.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Routine.h"
#include "platform/net/Http.h"

namespace Common::Web {

inline constexpr const char* NetworkReachabilityEmulationKey = "network_reachability_emulation";
inline constexpr const char* EmulatedNetworkReachabilityKey = "emulated_network_reachability";
// Non-zero lets a GET that has finally failed go on to Traits::OnNoInternet; a missing key counts
// as 0.
inline constexpr const char* MustLoadBundlesKey = "md_must_load_bundles";
// Replies of the JSON services are small; a larger one is refused.
inline constexpr std::size_t MaxJsonReplyBytes = 8u << 20;

// Traits must give the constants read below and TryTimeout(running time-out, configured time-out,
// attempt), which picks the seconds for one try. The state hangs on the Traits type alone, so two
// managers with the same Traits would share records, listeners and tuning.
template <typename Traits>
class WebManagerCore {
public:
    using RecordPtr = std::shared_ptr<WebRequestInfo>;

    static std::vector<RecordPtr>& ActiveRequests() { return State().active; }
    // The first record in flight for exactly this URL.
    static bool GetAcitveRequest(const std::string& url, RecordPtr& info) {
        // Records stand in order of sending, so with two requests for one URL the older is
        // returned; on a miss `info` is emptied, so an old pointer cannot pass for a find.
        for (const RecordPtr& record : State().active)
            if (record->Url() == url) {
                info = record;
                return true;
            }
        info.reset();
        return false;
    }
    // The slash is put in without a look at either part: "host/v1" and "login" give
    // "host/v1/login", so `url` comes without a closing slash and `api` without a leading one.
    static std::string Combine(const std::string& url, const std::string& api) { return url + "/" + api; }

    static WebTimeNow& dateTimeNow() { return State().clock; }
    static double& InternetStatementCheckDelay() { return State().checkDelay; }

    // ---- Reachability ----
    static bool networkReachabilityEmulation() { return engine::PlayerPrefs::GetInt(NetworkReachabilityEmulationKey, 0) == 1; }
    static void SetNetworkReachabilityEmulation(bool on) {
        engine::PlayerPrefs::SetInt(NetworkReachabilityEmulationKey, on ? 1 : 0);
        engine::PlayerPrefs::Save();
    }
    // Without a stored choice the emulation shows the real reachability. A stored code outside 0
    // to 2, such as 7, reads as NotReachable and is not cast to the enum.
    static net::NetworkReachability emulatedNetworkReachability() {
        if (!engine::PlayerPrefs::HasKey(EmulatedNetworkReachabilityKey)) return net::Http::InternetReachability();
        const int code = engine::PlayerPrefs::GetInt(EmulatedNetworkReachabilityKey, 0);
        return code >= 0 && code <= 2 ? static_cast<net::NetworkReachability>(code) : net::NetworkReachability::NotReachable;
    }
    static void SetEmulatedNetworkReachability(net::NetworkReachability reachability) {
        engine::PlayerPrefs::SetInt(EmulatedNetworkReachabilityKey, static_cast<int>(reachability));
        engine::PlayerPrefs::Save();
    }
    static net::NetworkReachability internetReachability() {
        return networkReachabilityEmulation() ? emulatedNetworkReachability() : net::Http::InternetReachability();
    }

    // Listens to reachability changes (checked every InternetStatementCheckDelay seconds) for
    // as long as the subscription lives; the watch runs on `host` while anyone listens.
    [[nodiscard]] static engine::Subscription ConnectionObserver(ConnectionStatementChanged listener, engine::Component* host) {
        auto& state = State();
        const std::uint64_t id = ++state.nextListener;
        state.listeners.emplace_back(id, std::move(listener));
        // Started for each new listener: the routine ends at once if a watch is running. Without a
        // host the listener is only entered.
        if (host) host->StartCoroutine(InternetConnectionStatementObservation());
        return engine::Subscription([id] {
            auto& s = State();
            std::erase_if(s.listeners, [id](const auto& entry) { return entry.first == id; });
            // The watch goes on while others listen; when the last one leaves, the cleared flag
            // ends the loop after its current wait.
            if (s.observationsInProgress && !s.listeners.empty()) return;
            s.observationsInProgress = false;
        });
    }
    static bool& observationsInProgress() { return State().observationsInProgress; }
    static std::size_t ConnectionListeners() { return State().listeners.size(); }

    static engine::Routine InternetConnectionStatementObservation() {
        if (State().observationsInProgress) co_return;
        State().observationsInProgress = true;
        // The starting point is not reported: listeners hear only of changes from here on, and
        // call internetReachability themselves if they need the present value.
        net::NetworkReachability remembered = internetReachability();
        do {
            co_await engine::WaitForSecondsRealtime{State().checkDelay};
            const net::NetworkReachability now = internetReachability();
            if (now != remembered && !State().listeners.empty()) {
                remembered = now;
                // A copy: a listener may unsubscribe while it is told.
                auto listeners = State().listeners;
                for (auto& [id, listener] : listeners)
                    if (listener) listener(now);
            }
        } while (State().observationsInProgress);
    }

    // ---- Tuning of the GET ----
    static int& m_Timeout() { return State().timeout; }
    static int& m_MaxTries() { return State().maxTries; }

    // GET with retries and progress; one completion when it ends. With `allTriesSeconds` above
    // 0 every try ends within that many seconds of the first one, whatever the server does,
    // and no try starts after it.
    template <typename TOutput>
    static engine::Routine RequestRoutine(std::string url, WebRequestProgressCallback onProgress, WebRequestResultCallback<TOutput> onComplete,
                                          NoInternet noInternetCallback = {}, double allTriesSeconds = 0) {
        // The running time-out and the number of tries are fixed here, while the configured
        // time-out is read again for each try. With a tuning that multiplies it by the attempt, a
        // SetValues in between already counts for the next try.
        int timeOut = m_Timeout();
        const int maxTries = m_MaxTries();
        std::string lastError;
        RecordPtr record;
        const double deadline = allTriesSeconds > 0 ? engine::Clock::Get().Seconds() + allTriesSeconds : 0;
        for (int attempt = 1; attempt <= maxTries; ++attempt) {
            double tryTimeout = Traits::TryTimeout(timeOut, m_Timeout(), attempt);
            // What is left of the whole allowance caps the try. With allTriesSeconds at 100 and
            // tries of 30 and 60 s both timed out, about 10 s remain, so the third gets 10 s
            // instead of 120.
            if (deadline > 0) {
                const double left = deadline - engine::Clock::Get().Seconds();
                if (left <= 0) {
                    lastError = fmt::format("no answer within {0} s", allTriesSeconds);
                    break;
                }
                tryTimeout = std::min(tryTimeout, left);
            }
            net::HttpRequest request;
            request.url = url;
            request.timeoutSeconds = tryTimeout;
            request.maxReplyBytes = MaxJsonReplyBytes;
            request.maxJsonDepth = engine::MaxJsonDepth;
            auto transfer = net::Http::Get().Send(std::move(request));
            record = Track(url, transfer);
            float estimate = 0;
            // About a sixtieth of a second as a share of the try's time-out: for 30 s the step is
            // near 0.00056, so 60 frames add about 0.033.
            const float step = 0.016666668f / static_cast<float>(tryTimeout);
            while (!transfer->IsDone()) {
                const float p = transfer->DownloadProgress();
                // The estimate moves even when the transfer reports nothing. It jumps up to a real
                // progress that is ahead (0.2 to 0.5) and otherwise creeps on by a step, so it
                // never falls back within a try.
                if (p < 0.001f) estimate += step;
                else if (estimate < p) estimate = p;
                else estimate += step;
                Report(record, onProgress, estimate);
                co_await engine::NextFrame{};
            }
            // Each try ends with a 1, a failed one too, so 1 alone does not mean success.
            Report(record, onProgress, 1.0f);
            const net::HttpResponse& response = transfer->Response();
            if (response.IsSuccess()) {
                co_await engine::NextFrame{};
                TOutput content{};
                std::string error;
                // An answer that cannot be parsed ends the request with result false; it is
                // neither tried again nor passed to OnNoInternet, as the transfer itself went
                // through.
                const bool parsed = Parse(response.text, content, error);
                if (!parsed) engine::Debug::LogError(fmt::format("SERVER MANAGER ERROR: Request is failed by url [{0}]! by url [{1}]", error, url));
                if (onComplete) onComplete(content, parsed, error);
                record->InvokeOnCompleted(parsed);
                Untrack(record);
                co_return;
            }
            if (Traits::DoublesTimeout) timeOut *= 2;
            lastError = response.error;
            engine::Debug::LogError(
                fmt::format("SERVER MANAGER ERROR: Request is failed by url [{0}]! by url [{1}] trying: {2}", response.error, url, attempt));
            // A reply over a limit comes the same on every try: it is not asked for again.
            if (response.result == net::TransferResult::DataProcessingError) break;
            // A try that will be followed by another drops its record without OnRequestCompleted.
            // The last one keeps it for the end of the routine, where the failure is told.
            if (attempt < maxTries) Untrack(record);
        }
        engine::Debug::LogError(fmt::format("SERVER MANAGER ERROR: Request is failed by url [{0}]! by url [{1}]", lastError, url));
        if (onComplete) onComplete(TOutput{}, false, lastError);
        // Null if no try was started, as with maxTries at 0. After the deadline break this is the
        // last try's record, already taken out, and Untrack finds nothing.
        if (record) {
            record->InvokeOnCompleted(false);
            Untrack(record);
        }
        if (engine::PlayerPrefs::GetInt(MustLoadBundlesKey, 0) != 0) Traits::OnNoInternet(noInternetCallback);
    }

    // One-try POST of `content` as JSON; the answer parsed into TOutput.
    template <typename TInput, typename TOutput>
    static engine::Routine PostRequestRoutine(TInput content, std::string url, WebRequestResultCallback<TOutput> onComplete) {
        net::HttpRequest request = PostOf(nlohmann::json(content).dump(), url);
        if (Traits::LogsPostBody) engine::Debug::Log("body of " + std::to_string(request.body.size()) + " bytes");
        auto transfer = net::Http::Get().Send(std::move(request));
        RecordPtr record = Track(url, transfer);
        while (!transfer->IsDone()) co_await engine::NextFrame{};
        const net::HttpResponse& response = transfer->Response();
        bool ok = response.IsSuccess();
        TOutput parsed{};
        std::string error = response.error;
        if (ok) ok = Parse(response.text, parsed, error);
        if (!ok) {
            engine::Debug::LogError(fmt::format("SERVER MANAGER ERROR: Request is failed by url [{0}]! Error: [{1}]", url, error));
            if (onComplete) onComplete(TOutput{}, false, error);
        } else {
            // The parsed object is turned back into JSON for the log, so TOutput needs the
            // conversion both ways, while the GET needs only the reading one.
            engine::Debug::Log("json " + LogExcerpt(nlohmann::json(parsed).dump()));
            if (onComplete) onComplete(parsed, true, "");
        }
        record->InvokeOnCompleted(ok);
        Untrack(record);
    }

    // One-try POST; the completion passes only the success flag.
    template <typename TInput>
    static engine::Routine PostRoutine(TInput content, std::string url, std::function<void(bool)> onComplete) {
        auto transfer = net::Http::Get().Send(PostOf(nlohmann::json(content).dump(), url));
        RecordPtr record = Track(url, transfer);
        while (!transfer->IsDone()) co_await engine::NextFrame{};
        const net::HttpResponse& response = transfer->Response();
        if (!response.IsSuccess())
            engine::Debug::Log(fmt::format("SERVER MANAGER LOG: Request is failed by url [{0}]! Error: [{1}]", url, response.error));
        if (onComplete) onComplete(response.IsSuccess());
        record->InvokeOnCompleted(response.IsSuccess());
        Untrack(record);
    }

    // Sets the GET's tuning and logs it.
    static void SetValues(int timeout, int maxTries) {
        m_Timeout() = timeout;
        m_MaxTries() = maxTries;
        engine::Debug::Log(fmt::format("WebManager.SetValuesFromFlags: m_Timeout = {0} m_MaxTries = {1}", timeout, maxTries));
    }

protected:
    // The record gets only a weak pointer, so one kept by a caller does not hold the transfer;
    // Abort then does nothing once the transfer is gone.
    static RecordPtr Track(const std::string& url, const std::shared_ptr<net::HttpTransfer>& transfer) {
        std::weak_ptr<net::HttpTransfer> weak = transfer;
        auto record = std::make_shared<WebRequestInfo>(url, Traits::DefaultRequestTimeout, [weak] {
            if (auto t = weak.lock()) t->Abort();
        }, State().clock ? State().clock() : engine::Clock::Get().Now());
        State().active.push_back(record);
        return record;
    }
    // Compared by pointer, so of two requests for one URL each takes out just its own record; one
    // already gone is no error.
    static void Untrack(const RecordPtr& record) { std::erase(State().active, record); }
    static void Report(const RecordPtr& record, const WebRequestProgressCallback& onProgress, float progress) {
        if (onProgress) onProgress(progress);
        record->InvokeOnProgress(progress);
    }
    static net::HttpRequest PostOf(std::string body, const std::string& url) {
        net::HttpRequest request;
        request.method = net::HttpMethod::Post;
        request.url = url;
        request.body = std::move(body);
        request.contentType = "application/json";
        request.timeoutSeconds = Traits::PostTimeout;
        request.maxReplyBytes = MaxJsonReplyBytes;
        request.maxJsonDepth = engine::MaxJsonDepth;
        return request;
    }
    // A reply that is not JSON of T fails the request, with the reason as its error.
    template <typename TOutput>
    static bool Parse(const std::string& text, TOutput& into, std::string& error) {
        try {
            // Both malformed text and JSON that does not fit TOutput throw here; the assignment
            // comes last, so `into` keeps its old value on failure.
            into = nlohmann::json::parse(text).template get<TOutput>();
            return true;
        } catch (const std::exception& e) {
            error = std::string("the answer cannot be read: ") + e.what();
            return false;
        }
    }

private:
    struct Data {
        std::vector<RecordPtr> active;
        bool observationsInProgress = false;
        std::vector<std::pair<std::uint64_t, ConnectionStatementChanged>> listeners;
        std::uint64_t nextListener = 0;
        WebTimeNow clock;
        double checkDelay = Traits::InternetStatementCheckDelay;
        int timeout = Traits::InitialTimeout;
        int maxTries = Traits::InitialMaxTries;
    };
    // The first call subscribes to the engine reset, once for this Traits. A reset assigns a fresh
    // Data, which drops records, listeners and a replaced clock and brings back the tuning of
    // Traits; the cleared flag also ends a watch that is still looping.
    static Data& State() {
        static Data data = [] {
            engine::Engine::Get().OnReset().SubscribeForever([] { State() = Data{}; });
            return Data{};
        }();
        return data;
    }
};

// The bundle and the common managers: a scene component found, or made, on first use, that
// runs their requests as its routines.
template <typename Self, typename Traits>
class ComponentWebManager : public engine::Component, public WebManagerCore<Traits> {
    using Core = WebManagerCore<Traits>;

public:
    // Looks in the index first, so a manager entered earlier is used and no second object is made.
    // `entry` is static so that the subscription outlives this call, and is replaced when a new
    // component has to be made.
    static Self* Instance() {
        if (auto* entered = Hollin::Beans::Find<Self>()) return entered;
        static engine::Subscription entry;
        auto* made = engine::GameObject::Create("WebManager")->AddComponent<Self>();
        entry = Hollin::Beans::EnterObject(made);
        return made;
    }

    template <typename TInput>
    static void Post(TInput content, std::string url, std::function<void(bool)> onComplete = {}) {
        Instance()->StartCoroutine(Core::template PostRoutine<TInput>(std::move(content), std::move(url), std::move(onComplete)));
    }
    template <typename TInput, typename TOutput>
    static void PostRequest(TInput content, std::string url, WebRequestResultCallback<TOutput> onComplete) {
        Instance()->StartCoroutine(Core::template PostRequestRoutine<TInput, TOutput>(std::move(content), std::move(url), std::move(onComplete)));
    }
    [[nodiscard]] static engine::Subscription ConnectionObserver(ConnectionStatementChanged listener) {
        return Core::ConnectionObserver(std::move(listener), Instance());
    }
    static void ShowNoInternetWindowWithRestart() {}
};

}  // namespace Common::Web
