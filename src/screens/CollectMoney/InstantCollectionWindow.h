#pragma once
// The world map's collection window: every other open location with what it earned while
// passive and the time its advertisement boost has left, refreshed once a second, and two
// videos: collect every location's earnings multiplied, or extend every location's boost.
#include <functional>
#include <string>
#include <vector>

#include "core/BigIntegerWrapper.h"
#include "core/Hollin/ClassInfo.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "production/LocationKeys.h"
#include "ui/Windows/Window.h"

// One row of the location grid.
class MineInfoRow final : public engine::Component {
public:
    engine::Ref<ui::Image> icon;
    engine::Ref<ui::Text> title_lbl;
    engine::Ref<ui::Text> money_lbl;
    engine::Ref<ui::Text> boost_lbl;
};

class InstantCollectionWindow final : public Window {
public:
    using BigIntegerWrapper = Utility::Datas::BigIntegerWrapper;
    using RowTemplate = std::function<MineInfoRow*(engine::GameObject* parent)>;

    static constexpr const char* m_Collectmoneywindow = "CollectMoneyWindow";
    static constexpr const char* m_SourcePrefix = "InstantCollectionWindow:";
    static constexpr const char* m_CurrentLocationKey = "InstantCollection_CurrentLocation";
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
    engine::Ref<engine::GameObject> gridMineInfo;
    RowTemplate m_RowTemplate;
    float m_RowStep = 150;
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
    const std::vector<engine::Ref<MineInfoRow>>& Rows() const { return m_Rows; }

protected:
    void AtInit() override;
    void AtShow() override;
    void AtClose() override;

private:
    void FillGrid();
    void RequestVideo(const std::string& button, std::function<void()> onReward);
    void SpeedUpAll();
    void CollectAll();
    void LogRewardAds(const std::string& source) const;

    std::vector<Island> _mapislands;
    std::vector<MoneyIsland> moneyIslands;
    BigIntegerWrapper _collectSum;
    tween::TweenPtr _recall;
    std::vector<engine::Ref<MineInfoRow>> m_Rows;
    bool m_AdShowing = false;
};

HOLLIN_CLASS(InstantCollectionWindow, .MonoController());
