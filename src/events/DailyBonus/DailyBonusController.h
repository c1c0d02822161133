#pragma once
// The daily bonus: one reward per calendar day of the game clock, from a fixed row of day
// cards. A day on which a card is taken moves the row on by one; after the last card it
// starts again at the first, and missed days change nothing. Whether a reward is due is
// decided once, when the record is loaded: a start on a later date than the last reward's
// makes one due. A start on an earlier date (the device clock was put back) makes none due
// until the clock has passed the last reward's date again, so no day is paid twice.
//
// Once the first mine has enough shafts (or a prestige), a due reward shows the HUD's side
// button "DailyBonus", shows the daily bonus's card in the shop and opens the window of day
// cards. The side button opens the shop at its daily-bonus section, whose card opens the
// window again.
#include <memory>
#include <string>
#include <string_view>

#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"
#include "core/MasterFSM/MasterMachine.h"
#include "core/Timer/DateTime.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "events/DailyBonus/DailyBonusData.h"
#include "events/DailyBonus/IDailyBonusOffer.h"
#include "events/DailyBonus/IDailyBonusWindow.h"
#include "platform/engine/Event.h"
#include "production/IMinesState.h"
#include "production/Interfaces/IPrestigeController.h"
#include "production/LocationKeys.h"
#include "world/Rewards/DailyBonus/DailyBonusConfig.h"
#include "world/Rewards/IRewardCollectorsContainer.h"

class IReward;

class DailyBonusController final : public SoloController<DailyBonusController>,
                                   public MasterFSM::IControlEntity,
                                   public IDataController,
                                   public IForceSaveRequester,
                                   public Hollin::Injectable {
public:
    static constexpr const char* m_KeyMinShaftForEnable = "DailyBonusMinShaftForEnable";
    static constexpr int m_DefaultMinShaftForEnable = 2;
    static constexpr const char* m_NotifyType = "DailyBonus";

    // ---- set in the scene ----
    std::string m_NotifyIcon = "daily_bonus_notify";

    // A reward is due today.
    bool NewDay() const { return m_NewDay; }
    // The card (from 1) paid next.
    int Day() const { return m_Data.rewards_row; }
    bool FirstLaunch() const { return m_FirstLaunch; }
    const DailyBonusData& Data() const { return m_Data; }

    int LoadOrder() const override { return 10; }
    std::unique_ptr<::Data> GetSave() override { return m_Data.Clone(); }
    void Load(std::unique_ptr<::Data> data) override;
    std::string_view DataTypeName() const override { return "DailyBonusController"; }
    std::string RecordTypeName() const override { return DailyBonusData().RecordTypeName(); }
    engine::Event<>& OnForceSave() override { return m_OnForceSave; }

    MasterFSM::OperationStatus PreInit() override;
    MasterFSM::OperationStatus Initing() override;

    // Lays today's cards out and shows the window.
    void ShowWindow();
    // Shows the window when a reward is due: now, or once every other window has closed.
    void FirstShowWindow();
    // Developer aid: today's reward is due again and its side button shows.
    void ClearNewDay();
    // The first mine has the shafts (or the prestige) the daily bonus needs.
    bool ValidateEnableMechanic() const;

    // The day cards with the rewards for "the current island" built for the island the
    // player is on now; empty without a table.
    std::shared_ptr<const DailyBonusBalance::DailyBonusConfig> CurrentDays() const;
    // In place of the built-in table (tests).
    void SetConfig(std::shared_ptr<const DailyBonusBalance::DailyBonusConfig> config) { m_DailyBonusConfig = std::move(config); }
    // The set-up the start-up runs; public for tests that build the controller alone.
    void Init();
    // A fault for tests of the game's checks only: each take pays its card twice.
    static void SetPayCardTwiceForTests(bool on) { s_PayCardTwice = on; }

protected:
    void OnDestroy() override;

private:
    void Preload() { SetInstance(this); }
    void LoadConfig();
    void ShaftAdded(int shaftIndex);
    void ListenNotifyClick(const std::string& type);
    void ListenRewardCollected(int factor);
    void ShowNotify();
    void HideNotify();
    void SetOfferActive(bool active);
    int ValidRow() const;

    DailyBonusData m_Data;
    bool m_NewDay = false;
    bool m_FirstLaunch = false;
    int m_MinShaftForEnable = m_DefaultMinShaftForEnable;
    std::shared_ptr<const DailyBonusBalance::DailyBonusConfig> m_DailyBonusConfig;
    Hollin::Inject<IDailyBonusWindow> m_DailyWindow{this};
    Hollin::Inject<IDailyBonusOffer> m_DailyBonusOffer{this};
    Hollin::Inject<Common::ConfigsProviding::IConfigsProvider> m_Configs{this};
    Hollin::Inject<IMinesState> m_Mines{this};
    Hollin::Inject<IPrestigeController> m_Prestige{this};
    Hollin::Inject<IRewardCollectorsContainer> m_Collectors{this};
    const LocationKey m_TargetLocation{Island::Island1, Location::Location1};
    engine::Subscription m_RewardCollected;
    engine::Subscription m_NotifyClicked;
    engine::Subscription m_ShaftAdded;
    engine::Subscription m_IsWaitClosedAllWindow;
    engine::Event<> m_OnForceSave;
    static inline bool s_PayCardTwice = false;
};

HOLLIN_CLASS(DailyBonusController, .MonoController()
                                       .Implements<MasterFSM::IControlEntity, IDataController, IForceSaveRequester>()
                                       .Stage("GameScenePhase2", 4000));
