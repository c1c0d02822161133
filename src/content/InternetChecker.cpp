/*
 * Keeps one static online flag up to date from three sources: a forced value, the device's
 * reachability and a page request. Each result goes through Apply, which is where listeners are
 * told, while an engine reset writes the flag directly and stays silent.
 */
#include "content/InternetChecker.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/net/Http.h"

namespace {
bool& PageTestRunning() {
    static bool running = false;
    return running;
}

// The static state belongs to one run of the engine.
void InstallReset() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    engine::Engine::Get().OnReset().SubscribeForever([] {
        InternetChecker::IsHaveInternetConnection = true;
        InternetChecker::isForcedSetValue = false;
        PageTestRunning() = false;
    });
}
}  // namespace

void InternetChecker::Update() {
    InstallReset();
    timer += static_cast<float>(engine::Time::UnscaledDeltaTime());
    if (timer < timerToCheck) return;
    // The excess is dropped: with a period of 1 and frames of 0.4, the check runs at 1.2 and
    // counting restarts from 0.
    timer = 0;
    CheckHaveInternetConnection(CheckType::AppData);
}

bool InternetChecker::CheckHaveInternetConnection(CheckType checkType) {
    InstallReset();
    // A forced value outranks both kinds of check; without a live instance it counts as offline.
    if (isForcedSetValue) {
        Apply(IsAwake() ? Instance()->targetValue : false);
    } else if (checkType == CheckType::AppData) {
        Apply(net::Http::InternetReachability() != net::NetworkReachability::NotReachable);
    } else {
        StartPageTest();
    }
    return IsHaveInternetConnection;
}

void InternetChecker::Apply(bool state) {
    if (state == IsHaveInternetConnection) return;
    // Stored before the events fire, so a listener that reads the flag sees the new state.
    IsHaveInternetConnection = state;
    OnChangeInternetConnectionState.Invoke(state);
    OnChangeInternetConnectionStateSimple.Invoke();
}

void InternetChecker::StartPageTest() {
    if (PageTestUrl.empty()) {
        Apply(false);
        return;
    }
    // One request runs at a time; a call made meanwhile just gets the last known state.
    if (PageTestRunning()) return;
    PageTestRunning() = true;
    net::HttpRequest request;
    request.url = PageTestUrl;
    request.timeoutSeconds = 10;
    request.maxReplyBytes = 1u << 20;
    net::Http::Get().Send(std::move(request), [](const net::HttpResponse& response) {
        PageTestRunning() = false;
        // An empty marker must be ruled out first, because find would match it in any reply.
        const bool online = response.IsSuccess() && response.status >= 200 && response.status <= 298 && !PageTestMarker.empty() &&
                            response.text.substr(0, 80).find(PageTestMarker) != std::string::npos;
        // The value may have been forced while the request was under way; the late answer is then
        // dropped.
        if (!isForcedSetValue) Apply(online);
    });
}
