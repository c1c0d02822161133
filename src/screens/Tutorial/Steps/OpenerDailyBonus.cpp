/*
 * Opens the daily bonus once for each run of the step, clearing the flag before the call so that a
 * repeated End does nothing.
 */
#include "screens/Tutorial/Steps/OpenerDailyBonus.h"

#include "events/DailyBonus/DailyBonusController.h"
#include "platform/engine/Log.h"

void OpenerDailyBonus::End() {
    if (!m_StepRan) return;
    m_StepRan = false;
    if (DailyBonusController* daily = DailyBonusController::Instance()) {
        daily->FirstShowWindow();
        return;
    }
    engine::Debug::LogWarning("OpenerDailyBonus >>> no daily bonus in this scene");
}
