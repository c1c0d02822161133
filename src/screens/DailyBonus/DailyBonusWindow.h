#pragma once
// The daily bonus's window: the day cards in rows of six cells, today's card highlighted,
// and two ways to take it: plainly, or doubled by a rewarded video. Taking closes the window
// and shows the reward-received pop-up, whose fly-in carries the reward to its counter; the
// factor taken is reported to the daily bonus, which pays it.
#include <functional>
#include <memory>
#include <vector>

#include "ads/Tickets/AdvertisingTicketController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/InjectOptional.h"
#include "core/Hollin/Injectable.h"
#include "core/SmartPool.h"
#include "events/DailyBonus/IDailyBonusWindow.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"
#include "screens/DailyBonus/ADSButtonDailyBonus.h"
#include "screens/DailyBonus/DailyBonusCard.h"
#include "screens/DailyBonus/GetDailyRewardPopap.h"
#include "ui/Windows/Window.h"


class DailyBonusWindow final : public Window, public IDailyBonusWindow, public Hollin::Injectable {
public:
    static constexpr int m_FactorNormalReward = 1;
    static constexpr int m_FactorAdsReward = 2;
    static constexpr int m_CellsInRow = 6;
    static constexpr const char* m_AnalyticKey = "daily reward";

    // ---- set in the scene ----
    std::vector<engine::Ref<engine::GameObject>> m_Rows;
    engine::Ref<ui::Button> m_GetReward;
    engine::Ref<ui::Button> m_GetRewardAds;
    engine::Ref<ADSButtonDailyBonus> m_ADSButtonDailyBonus;
    engine::Ref<ui::Button> m_CloseButton;
    engine::Ref<DailyBonusCard> m_DailyBonusCardPrefab;
    engine::Ref<DailyBonusCard> m_DailyBonusCardPrefabX2;
    engine::Ref<DailyBonusCard> m_DailyBonusCardPrefabX4;
    engine::Ref<engine::GameObject> m_StartPoolBuffer;
    // A cell's width and the gap between cells of a row, in canvas units.
    float m_CellWidth = 140;
    float m_CellSpacing = 10;

    // IDailyBonusWindow
    engine::Event<int>& OnRewardCollected() override { return m_OnRewardCollected; }
    void SetDay(const DailyBonusBalance::DailyBonusConfig& config, int day, bool newDay) override { CreateReward(config, day, newDay); }
    void ShowWindow() override { Show(); }
    bool IsWindowOpen() const override { return IsOpen(); }

    DailyBonusWindow* CreateReward(const DailyBonusBalance::DailyBonusConfig& config, int day, bool newDay);
    // Today's card taken with `factor`.
    void ListenTakeReward(DailyBonusCard* card, int factor);

    // The cards in window order.
    const std::vector<engine::Ref<DailyBonusCard>>& Cards() const { return m_DailyBonusCards; }
    // The row each card sits in, in window order.
    const std::vector<int>& CardRows() const { return m_CardRows; }
    GetDailyRewardPopap* PopUp() const { return m_PopUp.Get(); }

protected:
    void AtInit() override;

private:
    void SetTakeable(bool takeable);
    void CloseBehindPopUp();
    void TakeByVideo(const engine::Ref<DailyBonusCard>& card);
    void LogRewardAds() const;
    SmartPool<DailyBonusCard>* PoolOf(int cellSize);

    engine::Event<int> m_OnRewardCollected;
    engine::Ref<GetDailyRewardPopap> m_PopUp;
    std::unique_ptr<SmartPool<DailyBonusCard>> m_Pool;
    std::unique_ptr<SmartPool<DailyBonusCard>> m_PoolX2;
    std::unique_ptr<SmartPool<DailyBonusCard>> m_PoolX4;
    std::vector<engine::Ref<DailyBonusCard>> m_DailyBonusCards;
    std::vector<int> m_CardRows;
    std::function<void()> m_GetRewardAdsOnClick;
    engine::Subscription m_PopUpClose;
    engine::Subscription m_Take;
    engine::Subscription m_CloseClick;
    bool m_VideoRunning = false;
    // The advertising tickets the video button may show in place of a video; none, no ticket look.
    Hollin::InjectOptional<AdvertisingTicketController> m_Tickets{this};
};

HOLLIN_CLASS(DailyBonusWindow, .MonoController().Implements<IDailyBonusWindow>());
