/*
 * Answers whether bundles may be fetched, from two sources: the device's own reachability state
 * and a real POST to the bundle server. A forced "offline" sits in front of the first source and
 * lapses through a delayed call, so callers need not lift it themselves. The test request neither
 * reads nor changes the forced answer. Callbacks that can outlive the checker hold a weak pointer
 * to its alive flag and do nothing once that has expired.
 */
#include "content/bundles/InternetChecker.h"

#include <string>
#include <utility>

#include "content/liveops/IRegionController.h"
#include "core/Hollin/ApplicationContext.h"
#include "core/Hollin/HollinException.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/net/Http.h"

namespace Common::AssetBundles {

namespace {
const char* PlatformName(engine::RuntimePlatform platform) {
    switch (platform) {
        case engine::RuntimePlatform::Android: return "android";
        case engine::RuntimePlatform::IPhonePlayer: return "ios";
        case engine::RuntimePlatform::OSXPlayer: return "osx";
        case engine::RuntimePlatform::WindowsPlayer: return "windows";
        case engine::RuntimePlatform::LinuxPlayer:
        case engine::RuntimePlatform::LinuxEditor: return "linux";
        case engine::RuntimePlatform::WebGLPlayer: return "webgl";
        case engine::RuntimePlatform::tvOS: return "tvos";
    }
    // A platform without a case above is given the android address.
    return "android";
}

// Without a context, without a region bean or when the lookup throws, the region is simply empty,
// so a test request can still be built.
std::string CurrentRegion() {
    Hollin::IApplicationContext* context = Hollin::ApplicationContext::GetContext();
    if (!context) return {};
    try {
        if (auto* region = context->GetBean<Common::Analytics::IRegionController>()) return region->GetRegion().value_or("");
    } catch (const Hollin::HollinException&) {
    }
    return {};
}
}  // namespace

// Requests still running find the flag expired after destruction and then call neither of their
// two functions.
InternetChecker::~InternetChecker() {
    *m_Alive = false;
    StopTimer();
}

bool InternetChecker::IsInternetReachable() {
    // A forced "true" falls through to the device's state; it cannot make an offline device look
    // online.
    if (m_IsInternetReachable && !*m_IsInternetReachable) {
        engine::Debug::Log("Internet check >>> is reachability [false], because force set false");
        return false;
    }
    const bool reachable = net::Http::InternetReachability() != net::NetworkReachability::NotReachable;
    engine::Debug::Log(std::string("Internet check >>> is reachability [") + (reachable ? "True" : "False") + "]");
    return reachable;
}

void InternetChecker::StopTimer() {
    if (m_Tween) m_Tween->Kill();
    m_Tween.reset();
}

void InternetChecker::SetInternetReachable(bool isReachable) {
    // With the device itself offline a forced answer adds nothing, so it is dropped and cannot
    // linger once the network returns.
    if (net::Http::InternetReachability() == net::NetworkReachability::NotReachable) {
        StopTimer();
        m_IsInternetReachable.reset();
        return;
    }
    // A repeated "offline" does not extend the wait: forced at 0 s and again at 10 s, it still
    // ends at 30 s. A "true" gets past this line and replaces the block at once.
    if (m_Tween && m_Tween->IsActive() && !isReachable) return;
    StopTimer();
    m_IsInternetReachable = isReachable;
    std::weak_ptr<bool> alive = m_Alive;
    m_Tween = tween::Tween::DelayedCall(ForcedAnswerSeconds, [this, alive] {
        if (alive.expired()) return;
        m_IsInternetReachable.reset();
        m_Tween.reset();
    });
}

std::string InternetChecker::TestUrl() {
    // The provider is built once, so the region found at the first call stays in use for this
    // checker's lifetime.
    if (!m_BundleUrlProvider) m_BundleUrlProvider = std::make_unique<AssetBundleUrlProvider>(CurrentRegion());
    const std::string& base = m_BundleUrlProvider->GetServerUrl();
    if (base.empty()) return {};
    return base + "/api/bundles/" + PackageId + "/" + PlatformName(engine::Application::Platform()) + "/" + engine::Application::Version();
}

void InternetChecker::CheckInternetByRequest(std::function<void()> reachable, std::function<void()> notReachable) {
    net::HttpRequest request;
    request.method = net::HttpMethod::Post;
    request.url = TestUrl();
    request.body = "aaaaaa";
    request.contentType = "application/json";
    request.timeoutSeconds = RequestTimeoutSeconds;
    request.maxReplyBytes = 64u << 10;
    if (request.url.empty()) request.url = "offline:";  // no bundle server is set: the request fails on its own
    std::weak_ptr<bool> alive = m_Alive;
    net::Http::Get().Send(std::move(request), [alive, reachable = std::move(reachable), notReachable = std::move(notReachable)](
                                                  const net::HttpResponse& response) {
        if (alive.expired()) return;
        // Only the request's success counts; the reply's content is not looked at.
        if (response.IsSuccess()) {
            engine::Debug::Log("Internet check >>> is reachability [true], after request");
            if (reachable) reachable();
            return;
        }
        engine::Debug::LogError(std::string("request result: ") + net::ToString(response.result) + " + error: " + response.error);
        engine::Debug::Log("Internet check >>> is reachability [false], after request");
        if (notReachable) notReachable();
    });
}

}  // namespace Common::AssetBundles
