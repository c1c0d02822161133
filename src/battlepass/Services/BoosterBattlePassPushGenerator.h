#pragma once
// The booster pass's three pushes: the announcement half a day before the next run, the start
// of the run, and the end half a day before the run's progress is over. A push due between
// midnight and 08:59 waits until 09:00.
#include <optional>
#include <vector>

#include "battlepass/Services/IBattlePassPushGenerator.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/InjectOptional.h"
#include "core/Notifications/INotificationSwitch.h"
#include "core/Notifications/IPushNotificationsController.h"

class BoosterBattlePassPushGenerator final : public IBattlePassPushGenerator, public IPushNotificationsController, public Hollin::Injectable {
public:
    std::string ID() const override { return "booster_pass"; }
    void Init(const BattlePassConfig* config, const BattlePassData* data) override;
    std::optional<std::vector<PushInfo>> GetPushes() override;
    // The pushes as of `now`.
    std::optional<std::vector<PushInfo>> GetPushes(DateTime now) const;

    static DateTime MoveOutOfNight(DateTime date);

private:
    const BattlePassConfig* m_Config = nullptr;
    const BattlePassData* m_Data = nullptr;
    // The player's switch in the settings; without one, pushes go out.
    Hollin::InjectOptional<INotificationSwitch> m_Switch{this};
};

HOLLIN_CLASS(BoosterBattlePassPushGenerator, .Controller().Implements<IBattlePassPushGenerator, IPushNotificationsController>());
