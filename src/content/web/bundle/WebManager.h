#pragma once
// The bundle system's web manager: a scene component found or made on first use. Its GET
// tries four times, with time-outs of 30, 60, 120 and 240 s (a caller may bound them all
// together); a POST tries once, for 30 s.
#include <functional>
#include <string>
#include <utility>

#include "content/web/WebManagerCore.h"
#include "platform/engine/Component.h"

namespace AssetBundlesBeta::Plugins::WebManagement {

struct BundleWebTuning {
    static constexpr double DefaultRequestTimeout = 30;
    static constexpr int InitialTimeout = 30;
    static constexpr int InitialMaxTries = 4;
    static constexpr double PostTimeout = 30;
    static constexpr double InternetStatementCheckDelay = 1.0;
    static constexpr bool DoublesTimeout = true;
    static constexpr bool LogsPostBody = false;
    static double TryTimeout(int timeOut, int, int) { return timeOut == 0 ? 30 : timeOut; }
    static void OnNoInternet(const Common::Web::NoInternet& callback) {
        if (callback) callback();
    }
};

class WebManager final : public engine::Component, public Common::Web::WebManagerCore<BundleWebTuning> {
public:
    static WebManager* Instance();

    template <typename TOutput>
    static void Request(std::string url, Common::Web::WebRequestResultCallback<TOutput> onComplete, Common::Web::NoInternet noInternetCallback = {}) {
        Instance()->StartCoroutine(RequestRoutine<TOutput>(std::move(url), nullptr, std::move(onComplete), std::move(noInternetCallback)));
    }
    template <typename TInput>
    static void Post(TInput content, std::string url, std::function<void(bool)> onComplete = {}) {
        Instance()->StartCoroutine(PostRoutine<TInput>(std::move(content), std::move(url), std::move(onComplete)));
    }
    template <typename TInput, typename TOutput>
    static void PostRequest(TInput content, std::string url, Common::Web::WebRequestResultCallback<TOutput> onComplete) {
        Instance()->StartCoroutine(PostRequestRoutine<TInput, TOutput>(std::move(content), std::move(url), std::move(onComplete)));
    }
    [[nodiscard]] static engine::Subscription ConnectionObserver(Common::Web::ConnectionStatementChanged listener) {
        return WebManagerCore::ConnectionObserver(std::move(listener), Instance());
    }

    // Back to 30 s and four tries.
    static void SetValuesFromFlags() { SetValues(BundleWebTuning::InitialTimeout, BundleWebTuning::InitialMaxTries); }
    static void ShowNoInternetWindowWithRestartAndBlockingStartButton_() { engine::Debug::LogError("NoInternetWindow"); }
    static void ShowNoInternetWindowWithRestart() {}
};

}  // namespace AssetBundlesBeta::Plugins::WebManagement
