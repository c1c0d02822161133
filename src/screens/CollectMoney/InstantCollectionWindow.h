#pragma once
// The world map's collection window: every other open location with what it earned while
// passive and the time its advertisement boost has left, refreshed once a second, and two
// videos: collect every location's earnings multiplied, or extend every location's boost.
#include <functional>
#include <string>
#include <vector>

#include "core/BigIntegerWrapper.h"
#include "ads/AdsBonus/IAdsBonusViews.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"
#include "platform/services/IRewardedAds.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "production/Interfaces/IAdsBonusSpeedUp.h"
#include "production/Interfaces/IResearchPassiveIncome.h"
#include "production/LocationKeys.h"
#include "screens/Views/GridMineInfo.h"
#include "ui/Windows/Window.h"

class InstantCollectionWindow final : public Window, public Hollin::Injectable {
public:
    using BigIntegerWrapper = Utility::Datas::BigIntegerWrapper;

    static constexpr const char* m_Collectmoneywindow = "CollectMoneyWindow";
    static constexpr const char* m_SourcePrefix = "InstantCollectionWindow:";
    // How the boost confirmation names every location at once.
    static constexpr const char* m_AllLocationsKey = "AdsFinal_AllLocations";
    // Seconds of real time between two refreshes while the window is open.
    static constexpr float m_RefreshSeconds = 1.0f;

    // What "collect all" credits: one entry per location, paid into its own island's wallet.
    struct MoneyIsland {
        BigIntegerWrapper Currency;
        LocationKey Key;
    };

    // ---- set in the scene ----
    engine::Ref<GridMineInfo> gridMineInfo;
    engine::Ref<ui::Button> closeButton;
    engine::Ref<ui::Button> speedup_all;
    engine::Ref<ui::Button> collect_all;
    engine::Ref<ui::Text> collect_all_lbl;

    // Fills the window for the map's islands (the map leaves out the event and weekend islands)
    // and returns it; the caller shows it.
    InstantCollectionWindow& SetWindow(const std::vector<Island>& mapislands);
    double CurrencyMul() const;
    const std::vector<MoneyIsland>& MoneyIslands() const { return moneyIslands; }
    const BigIntegerWrapper& CollectSum() const { return _collectSum; }
    // The shown slots of the mines overview, top first.
    std::vector<MineInfo*> Rows() const { return gridMineInfo ? gridMineInfo->ShownSlots() : std::vector<MineInfo*>{}; }

protected:
    void AtInit() override;
    void AtShow() override;
    void AtClose() override;

private:
    void RequestVideo(const std::string& button, std::function<void()> onReward);
    void SpeedUpAll();
    void CollectAll();
    void LogRewardAds(const std::string& source) const;

    std::vector<Island> _mapislands;
    std::vector<MoneyIsland> moneyIslands;
    BigIntegerWrapper _collectSum;
    tween::TweenPtr _recall;
    bool m_AdShowing = false;
    Hollin::Inject<IResearchPassiveIncome> m_Research{this};
    Hollin::Inject<services::IRewardedAds> m_RewardedAds{this};
    Hollin::Inject<IAdsBonusSpeedUp> m_Boosts{this};
    Hollin::Inject<IAdsFinalWindow> m_BoostConfirmation{this};
};

HOLLIN_CLASS(InstantCollectionWindow, .MonoController());
