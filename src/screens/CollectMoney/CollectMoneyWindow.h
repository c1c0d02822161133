#pragma once
// The window that greets a player coming back: what the location earned while they were
// away, for how long, and a video that multiplies it. The money is credited the moment the
// window is closed (by its button or any other way); the coins that then fly into the
// counter are only the picture of it, so quitting while they fly loses nothing.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/BigIntegerWrapper.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"
#include "platform/services/IRewardedAds.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "production/Interfaces/IResearchPassiveIncome.h"
#include "production/LocationKeys.h"
#include "screens/Effects/FlyObjectTween.h"
#include "ui/Hud/IndicatorType.h"
#include "ui/Windows/Window.h"
#include "world/Locations/ICollectMoneyWindow.h"

class CurrencyIndicator;
class OfferBannerExtension;

class CollectMoneyWindow final : public Window, public ICollectMoneyWindow, public Hollin::Injectable {
public:
    using BigIntegerWrapper = Utility::Datas::BigIntegerWrapper;

    static constexpr const char* m_CollectMoneyWindow = "CollectMoneyWindow";
    // The counters tried, in this order, as the coins' target.
    static constexpr std::array<IndicatorType, 11> m_IndicatorTypes{
        IndicatorType::Soft,          IndicatorType::SoftSecondIsland,     IndicatorType::SoftThirdIsland,
        IndicatorType::SoftFourIsland, IndicatorType::SoftFiveIsland,      IndicatorType::SoftSixIsland,
        IndicatorType::SoftContinentIsland1, IndicatorType::SoftContinentIsland2, IndicatorType::SoftContinentIsland3,
        IndicatorType::SoftWeekend,   IndicatorType::EventCoins};
    // Coins in the burst.
    static constexpr int m_CoinsCount = 30;

    // ---- set in the scene ----
    engine::Ref<engine::GameObject> start_state;
    engine::Ref<engine::GameObject> end_state;
    engine::Ref<ui::Text> time_lbl;
    engine::Ref<ui::Text> center_value_lbl;
    engine::Ref<ui::Text> before_value_lbl;
    engine::Ref<ui::Text> after_value_lbl;
    engine::Ref<ui::Button> ads_button;
    engine::Ref<ui::Text> ads_lbl;  // the video button's text, with the multiplier
    engine::Ref<ui::Button> collect_button;
    std::string DefaultSpriteGold;
    engine::Ref<ui::Image> goldImage;
    engine::Ref<ui::Image> goldImageAfter;
    engine::Ref<ui::Image> eventIcons;
    std::vector<engine::Ref<ui::Image>> m_IconCoins;
    Tweeners::FlyObjectTween _coinAnimation;
    // The passive-income doubler's offer; shown while neither doubler of idle income is owned.
    engine::Ref<OfferBannerExtension> m_OfferBannerExtension;

    // ICollectMoneyWindow
    void SetLocation(const LocationConfig& location, const BigIntegerWrapper& amount, float seconds, services::IAnalyticEvents* analytics,
                     CollectCallback collect) override;
    void Show() override { Window::Show(); }
    void Close() override;

    // 2 x the researched passive-income factor (1 without a research).
    static double CurrencyMul(const IResearchPassiveIncome* research);
    double CurrencyMul() const { return CurrencyMul(m_Research.Get()); }
    const BigIntegerWrapper& RewardAmount() const { return m_RewardAmount; }
    const LocationKey& Location() const { return m_LocationKey; }
    // Whether an offer waits to be collected.
    bool HasOffer() const { return static_cast<bool>(m_Collect); }
    // The coins' burst of the last collection, while it plays.
    const tween::TweenPtr& CoinsFlight() const { return m_CoinsFlight; }

protected:
    void AtInit() override;
    void AtShow() override;
    // A force-hidden window keeps its offer: nothing was collected, and it is offered again.
    bool CallAtCloseOnForceHide() const override { return false; }

private:
    void ListenAds();
    void AdsCallback(bool success);
    void Pay();
    void FlyCoins();
    CurrencyIndicator* FindTarget() const;
    void LogRewardAds(const std::string& source) const;

    LocationKey m_LocationKey;
    BigIntegerWrapper m_RewardAmount;
    CollectCallback m_Collect;
    services::IAnalyticEvents* m_AnalyticEvents = nullptr;
    bool m_AdShowing = false;
    // Bumped by every new offer, so a video that ends after it changes nothing.
    int m_Offer = 0;
    tween::TweenPtr m_CoinsFlight;
    Hollin::Inject<IResearchPassiveIncome> m_Research{this};
    Hollin::Inject<services::IRewardedAds> m_RewardedAds{this};
};

HOLLIN_CLASS(CollectMoneyWindow, .MonoController().Implements<ICollectMoneyWindow>());
