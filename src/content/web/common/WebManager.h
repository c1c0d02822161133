#pragma once
// The common web manager, a complete copy with its own tuning: a GET tries four times with
// time-outs of 1, 2, 3 and 4 s; a POST tries once, for 1 s. Nothing in the game calls it.
#include <functional>
#include <string>
#include <utility>

#include "content/web/WebManagerCore.h"

namespace Common::Utils::WebRequests {

struct CommonWebTuning {
    static constexpr double DefaultRequestTimeout = 1;
    static constexpr int InitialTimeout = 1;
    static constexpr int InitialMaxTries = 4;
    static constexpr double PostTimeout = 1;
    static constexpr double InternetStatementCheckDelay = 1.0;
    static constexpr bool DoublesTimeout = false;
    static constexpr bool LogsPostBody = true;
    static double TryTimeout(int, int timeout, int attempt) { return timeout * attempt == 0 ? 1 : timeout * attempt; }
    static void OnNoInternet(const Common::Web::NoInternet&) { engine::Debug::LogError("NoInternetWindow"); }
};

class WebManager final : public Common::Web::ComponentWebManager<WebManager, CommonWebTuning> {
public:
    template <typename TOutput>
    static void Request(std::string url, Common::Web::WebRequestResultCallback<TOutput> onComplete) {
        Instance()->StartCoroutine(RequestRoutine<TOutput>(std::move(url), nullptr, std::move(onComplete)));
    }
    static void ShowNoInternetWindowWithRestartAndBlockingStartButton() { engine::Debug::LogError("NoInternetWindow"); }
};

}  // namespace Common::Utils::WebRequests
