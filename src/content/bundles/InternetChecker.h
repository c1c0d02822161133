#pragma once
// Whether the bundle system may go online: the device's reachability, unless a failed
// download has forced "offline" for the next 30 s; and a real test request to the bundle
// server of the player's region.
#include <functional>
#include <memory>
#include <optional>

#include "content/bundles/IInternetChecker.h"
#include "content/liveops/AssetBundleUrlProvider.h"
#include "core/Hollin/ClassInfo.h"
#include "platform/tween/Tween.h"

namespace Common::AssetBundles {

class InternetChecker final : public IInternetChecker {
public:
    static constexpr float ForcedAnswerSeconds = 30;
    static constexpr double RequestTimeoutSeconds = 30;
    static constexpr const char* PackageId = "com.roz.orvalis";

    InternetChecker() = default;
    InternetChecker(const InternetChecker&) = delete;
    InternetChecker& operator=(const InternetChecker&) = delete;
    ~InternetChecker() override;

    bool IsInternetReachable() override;
    void CheckInternetByRequest(std::function<void()> reachable, std::function<void()> notReachable) override;
    void SetInternetReachable(bool isReachable) override;

    // The address the test request goes to, once the region is known; empty offline.
    std::string TestUrl();

private:
    void StopTimer();

    std::unique_ptr<AssetBundleUrlProvider> m_BundleUrlProvider;
    std::optional<bool> m_IsInternetReachable;
    tween::TweenPtr m_Tween;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

HOLLIN_CLASS(InternetChecker, .Controller().Implements<IInternetChecker>());

}  // namespace Common::AssetBundles
