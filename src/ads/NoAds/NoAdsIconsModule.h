#pragma once
// The pictures that tell whether a tap plays an ad: each `AdsIcon` shows the ad picture until
// the no-ads product is owned, then the no-ads picture while the no-ads system is on.
#include <string>
#include <vector>

#include "ads/NoAds/INoAdsModule.h"
#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Component.h"
#include "platform/ui/Image.h"

class AdsIcon final : public engine::Component {
public:
    struct Sprites {
        std::string m_LowerValue = "shop_video_icon";
        std::string m_UpperValue = "no_ads_icon";
    };

    // ---- set in the scene ----
    engine::Ref<ui::Image> m_AdsIcon;
    Sprites m_AdsIcons;

    void SetIcon(bool haveNoAds);
};

class NoAdsIconsModule final : public engine::Component, public INoAdsModule {
public:
    // ---- set in the scene; every icon of the scene when left empty ----
    std::vector<engine::Ref<AdsIcon>> m_Icons;

    void Init(NoAdsDataController* dataController, const NoAdsConfig& config, const NoAdsConstants& constants) override;
    void UpdateState() override;

private:
    NoAdsDataController* m_DataController = nullptr;
    bool m_SystemOn = false;
};

HOLLIN_CLASS(NoAdsIconsModule, .MonoController());
