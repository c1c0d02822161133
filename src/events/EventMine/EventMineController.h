#pragma once
// The weekly event mine from the player's side. Once the first mine has enough shafts (or a
// prestige) the first event starts at once; afterwards one event a week runs on the calendar
// of the live-ops value "EventsInfo", each with the next theme of the list. While an event is
// announced or running its island is open, the side button "EventMine", the HUD element and
// the map entry count down to its start or end, and the preview and open windows let the
// player join. At the end the done tasks pay (TasksEventController), the event location is
// reset and the next event is placed.
//
// The calendar needs at least two themes (the first event uses the second): with fewer the
// event mine logs it and stays closed. An event that ended while the game was closed is ended
// at the next start, after every controller has started, so its rewards are paid then, once.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/InjectOptional.h"
#include "core/Hollin/Injectable.h"
#include "core/MasterFSM/MasterMachine.h"
#include "core/Notifications/IPushNotificationsController.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "data/Controllers/DataLoading/DataController.h"
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "events/EventMine/EventBigConfig.h"
#include "events/EventMine/EventMineCalendar.h"
#include "events/EventMine/EventMineData.h"
#include "events/EventMine/IEventMineWindows.h"
#include "platform/engine/Event.h"
#include "platform/tween/Tween.h"
#include "production/IEventMineView.h"
#include "production/ILocationChangeReciver.h"
#include "production/IMinesState.h"
#include "production/Interfaces/IPrestigeController.h"
#include "production/LocationKeys.h"
#include "ui/Hud/IEventMineTimeLeft.h"

class EventMineController final : public SoloController<EventMineController>,
                                  public MasterFSM::IControlEntity,
                                  public IDataController,
                                  public ILocationChangeReciver,
                                  public IPushNotificationsController,
                                  public IEventMineView,
                                  public IEventMineTimeLeft,
                                  public Hollin::Injectable {
public:
    static constexpr float DayInSeconds = 86400;
    static constexpr float HalfDayInSeconds = 43200;
    static constexpr float DayAndHalfInSeconds = 129600;
    static constexpr const char* m_NotifyType = "EventMine";
    static constexpr const char* m_NamePrefix = "mine_event_name_";
    static constexpr const char* m_KeyMinShaftForEnable = "EventMinShaftForEnable";
    static constexpr int m_DefaultMinShaftForEnable = 4;
    static constexpr int m_EventIslandCurrency = 10;
    static inline const LocationKey m_TargetLocation{Island::Island1, Location::Location1};
    static inline const LocationKey m_EventLocation{Island::EventLocation, Location::Location1};

    // An event closed; the tasks pay from it.
    engine::Event<> OnEndEvent;

    EventMineData& Data() { return *m_Data; }
    const EventMineData& Data() const { return *m_Data; }
    const EventBigConfig& BigConfig() const { return *m_BigConfig; }
    // In place of the built-in theme list (tests).
    void SetBigConfig(std::shared_ptr<const EventBigConfig> config);
    // False when the theme list is too short for the calendar or the constants are missing.
    bool IsWorking() const { return m_Working; }

    int LoadOrder() const override { return 10; }
    std::unique_ptr<::Data> GetSave() override { return m_Data->Clone(); }
    void Load(std::unique_ptr<::Data> data) override;
    std::string_view DataTypeName() const override { return "EventMineController"; }
    std::string RecordTypeName() const override { return EventMineData().RecordTypeName(); }

    MasterFSM::OperationStatus PreInit() override;
    MasterFSM::OperationStatus Initing() override;
    // The first validation runs here, once every controller of the scene has started.
    MasterFSM::OperationStatus PostInit() override;

    void LocationChanged(const LocationKey&) override {}
    void AfterLocationChanged(const LocationKey& key) override;
    std::optional<std::vector<PushInfo>> GetPushes() override;

    // ---- the calendar (device clock unless said) ----
    bool IsEventCurrentlyActive() const { return IsEventStartingIn(0); }
    bool IsEventStartingIn(double seconds) const;
    static double GetSecondsFromNowTo(DateTime time);
    // Joined less than a day and a half ago.
    bool SuperTaskTimeCheck() const;
    // Placed on the game clock.
    EventMineCalendar::EventDates GetEventDates(bool isSkipLessDay) const;
    void SetEventTimeSpan(DateTime start, DateTime end);
    void SetEventTimeForced(DateTime start, DateTime end);
    void SetFirstEventTimeSpan();
    void IncreaseEventIndex();

    int IDEvent() const override { return m_Data->CurrentEventIndex; }
    int SoftIDEvent() const { return m_Data->CurrentEventIndex; }
    // The theme of the current event, or null when the index is outside the list.
    const EventConfig* GetCurrentEventConfig() const;
    const EventWorkerClothes* GetCurrentEventClothes() const override;
    std::string EventCurrencyIcon() const override;
    float EventTimeLeft() const override { return m_Data->TimeLeft(); }
    // The localized title of the current theme.
    std::string TitleText() const;
    // The repeat counter of the current theme.
    int RepeatNumber();

    // Enough shafts on the first mine, or a prestige of it.
    bool IsUnlocked() const;
    void ShowOpenWindow(bool needShowButtons);
    void ShowPreviewWindow();
    void TakePart();

    // ---- developer panel ----
    void EnableNextEvent();
    void EnablePreviousEvent();
    void RunSelectedEvent();

    // The set-up of the start-up and the validation after it; public for tests that build
    // the controller alone.
    void Init();
    void GlobalValidation();
    // The tasks have paid the joined event's rewards (same save pass).
    void OnRewardsPaid();

protected:
    void OnDestroy() override;

private:
    void Preload() { SetInstance(this); }
    void MineAdded();
    void OpenEventIsland();
    void IconUpdate();
    void EndValidation();
    void StartValidation();
    void PreviewCheck();
    void AnnouncementCheck();
    void LocationCheck();
    void StartTimer();
    void HudRefresh();
    void MapRefresh();
    void CloseEvent();
    void ChangeEvent();
    void EndListener();
    void ResetEventLocation();
    void NotificationClick(const std::string& type);
    void ShowNotify(const std::string& icon);
    void HideNotify();
    void SendAnalytics(const char* name);
    void SaveAll();
    static bool IsColdSeason(const EventConfig* config) { return config && config->eventType == kColdSeasonEventType; }
    // What the opening and the preview windows both show of a theme.
    EventWindowLook WindowLook(const EventConfig& config) const;

    // Shared with the live-ops client, which holds it weakly.
    std::shared_ptr<EventMineData> m_Data = std::make_shared<EventMineData>();
    std::shared_ptr<const EventBigConfig> m_BigConfig = std::make_shared<EventBigConfig>();
    bool m_BigConfigSet = false;
    bool m_Working = false;
    int m_MinShaftForEnable = m_DefaultMinShaftForEnable;
    int m_EventToStartDays = 1;
    int m_EventToEndDays = 8;
    tween::TweenPtr m_TimeTween;
    engine::Subscription m_MineAdded;
    std::vector<engine::Subscription> m_Subscriptions;
    Hollin::Inject<Common::ConfigsProviding::IConfigsProvider> m_Configs{this};
    Hollin::Inject<IMinesState> m_Mines{this};
    Hollin::Inject<IPrestigeController> m_Prestige{this};
    Hollin::Inject<IEventHudElement> m_Hud{this};
    Hollin::Inject<IMapEventLocation> m_Map{this};
    Hollin::Inject<IOpenEventWindow> m_OpenWindow{this};
    Hollin::Inject<IPreviewEventWindow> m_PreviewWindow{this};
    // The game's records, written at once when the event starts or ends; none writes nothing.
    Hollin::InjectOptional<Controllers::DataLoading::DataController> m_DataController{this};
};

HOLLIN_CLASS(EventMineController, .MonoController()
                                      .Implements<MasterFSM::IControlEntity, IDataController, ILocationChangeReciver, IPushNotificationsController,
                                                  IEventMineView, IEventMineTimeLeft>()
                                      .Stage("GameScenePhase2", 700));
