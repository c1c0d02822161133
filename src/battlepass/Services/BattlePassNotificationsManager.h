#pragma once
// The one local push of the passes: when the last launched pass's next run begins. It keeps
// the config, record and time checker of the pass launched last.
#include "battlepass/Services/IBattlePassNotificationsManager.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/InjectOptional.h"
#include "core/Notifications/INotificationSwitch.h"
#include "core/Notifications/IPushNotificationsController.h"

class BattlePassNotificationsManager final : public IBattlePassNotificationsManager, public IPushNotificationsController, public Hollin::Injectable {
public:
    void Init(const BattlePassConfig& config, const BattlePassData& data, ITimeChecker& timeChecker) override;
    // Null arguments keep what was held (logged).
    void Init(const BattlePassConfig* config, const BattlePassData* data, ITimeChecker* timeChecker);
    std::optional<std::vector<PushInfo>> GetPushes() override;

    const BattlePassConfig* Config() const { return m_Config; }

private:
    const BattlePassConfig* m_Config = nullptr;
    const BattlePassData* m_Data = nullptr;
    // The player's switch in the settings; without one, pushes go out.
    Hollin::InjectOptional<INotificationSwitch> m_Switch{this};
    ITimeChecker* m_TimeChecker = nullptr;
};

HOLLIN_CLASS(BattlePassNotificationsManager, .Controller().Implements<IBattlePassNotificationsManager, IPushNotificationsController>());
