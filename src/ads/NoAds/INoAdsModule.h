#pragma once
// A no-ads offer module hosted by the no-ads controller: initialised once with the record's
// controller and the config, and told to refresh after every change of the record.
class NoAdsDataController;
class NoAdsConfig;
class NoAdsConstants;

class INoAdsModule {
public:
    virtual ~INoAdsModule() = default;
    virtual void Init(NoAdsDataController* dataController, const NoAdsConfig& config, const NoAdsConstants& constants) = 0;
    virtual void UpdateState() = 0;
};

// A module that hears of every finished rewarded-ad request.
class IShowRewardAdsListener : public INoAdsModule {
public:
    virtual void AtShowedRewardedAds() = 0;
};
