#pragma once
// The bundle system's web manager: a scene component found or made on first use. Its GET
// tries four times, with time-outs of 30, 60, 120 and 240 s (a caller may bound them all
// together); a POST tries once, for 30 s.
#include <functional>
#include <string>
#include <utility>

#include "content/web/WebManagerCore.h"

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

class WebManager final : public Common::Web::ComponentWebManager<WebManager, BundleWebTuning> {
public:
    template <typename TOutput>
    static void Request(std::string url, Common::Web::WebRequestResultCallback<TOutput> onComplete, Common::Web::NoInternet noInternetCallback = {}) {
        Instance()->StartCoroutine(RequestRoutine<TOutput>(std::move(url), nullptr, std::move(onComplete), std::move(noInternetCallback)));
    }

    // Back to 30 s and four tries.
    static void SetValuesFromFlags() { SetValues(BundleWebTuning::InitialTimeout, BundleWebTuning::InitialMaxTries); }
    static void ShowNoInternetWindowWithRestartAndBlockingStartButton_() { engine::Debug::LogError("NoInternetWindow"); }
};

}  // namespace AssetBundlesBeta::Plugins::WebManagement
