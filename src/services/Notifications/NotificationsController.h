#pragma once
// The local notifications while the game is away: on focus loss every contributing feature
// is asked for its notifications, those still to come are moved out of the night and handed
// to the system's notification service on the game's one channel; on focus gain and at
// start every scheduled one is cancelled. After the first booster activation the player is
// asked once whether notifications may be sent.
#include <memory>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"
#include "core/MasterFSM/MasterMachine.h"
#include "core/Notifications/IPushNotificationsController.h"
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "production/Interfaces/IBoosterController.h"
#include "services/Notifications/TestPushNotificationsController.h"
#include "services/Settings/SettingsController.h"

class NotificationsController final : public engine::Component,
                                      public MasterFSM::IControlEntity,
                                      public IGameFocusListener,
                                      public Hollin::Injectable {
public:
    static constexpr const char* m_ChanelID = "AndroidChanel_id";
    static constexpr const char* m_ChanelName = "Main_Channel";
    static constexpr const char* m_ChanelDescription = "Generic_Notifications";
    static constexpr const char* m_AndroidPermission = "android.permission.POST_NOTIFICATIONS";

    MasterFSM::OperationStatus Initing() override;

    void OnFocus(bool focus) override;
    void ClearPush();
    void RegisterPushes();
    void ShowNotificationWindow();
    // Until the game restarts, only the developers' test notification is scheduled.
    void SetTestPushMode();
    // Tests give the contributors themselves.
    void SetPushControllers(std::vector<IPushNotificationsController*> controllers) {
        m_PushControllers = std::move(controllers);
        m_HasPushControllers = true;
    }

    // 00:00 to 07:59 becomes 09:00 of the same day.
    static DateTime CheckPushTime(DateTime date);

protected:
    void OnDestroy() override;

private:
    void TakeInjected();
    bool QuestionPending() const;
    void Send(const PushInfo& push);
    bool InitializeAndroidChannel();

    Hollin::InjectList<IPushNotificationsController> m_InjectedPushControllers{this};
    std::vector<IPushNotificationsController*> m_PushControllers;
    bool m_HasPushControllers = false;
    std::unique_ptr<TestPushNotificationsController> m_TestPush;
    bool m_IsInitialized = false;
    engine::Subscription m_BoosterEffect;
    engine::Subscription m_AllWindowsClosed;
    Hollin::Inject<IBoosterController> m_Boosters{this};
    Hollin::Inject<SettingsController> m_Settings{this};
};

HOLLIN_CLASS(NotificationsController, .MonoController().Implements<MasterFSM::IControlEntity, IGameFocusListener>().Stage("GameScenePhase2", 10));
