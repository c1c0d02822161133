#pragma once
// The advertising mediation SDK: one rewarded-video unit, one interstitial unit and one banner
// unit. Loading, showing and what became of a show are reported through the callbacks given
// at initialisation, always on the main thread's frame loop.
#include <functional>
#include <string>

namespace services {

enum class AdUnit { Rewarded, Interstitial, Banner };

// What the SDK tells about one ad that earned money.
struct AdInfo {
    std::string placement;
    std::string adUnitIdentifier;
    std::string networkName;
    std::string adFormat;
    double revenue = 0;
};

struct AdsCallbacks {
    std::function<void()> onInitialized;
    std::function<void(AdUnit)> onLoaded;
    std::function<void(AdUnit, const std::string& error)> onLoadFailed;
    std::function<void(AdUnit, const std::string& error)> onDisplayFailed;
    std::function<void(AdUnit)> onDisplayed;
    // A full-screen ad gave the screen back (watched to the end or closed early).
    std::function<void(AdUnit)> onHidden;
    // The player watched a rewarded video far enough to earn its reward.
    std::function<void(AdUnit)> onRewardReceived;
    std::function<void(AdUnit, const AdInfo&)> onRevenuePaid;
    std::function<void(AdUnit, const AdInfo&)> onClicked;
};

class IAdsMediation {
public:
    virtual ~IAdsMediation() = default;
    // Starts the SDK; `onInitialized` follows on a later frame. A second call does nothing.
    virtual void Initialize(const std::string& userId, AdsCallbacks callbacks) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Load(AdUnit unit) = 0;
    virtual bool IsReady(AdUnit unit) const = 0;
    // Shows a full-screen unit; a unit that is not loaded reports a display failure.
    virtual void Show(AdUnit unit, const std::string& placement) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    // The height in pixels of the adaptive banner for a screen this many pixels wide.
    virtual float AdaptiveBannerHeight(int screenWidth) const = 0;
    // The country the SDK places the player in.
    virtual std::string CountryCode() const = 0;
};

}  // namespace services
