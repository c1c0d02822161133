#pragma once
// A tutorial step's plug-in that hands the screen to the daily bonus when the step ends: the
// day cards open at once, or as soon as every other window has closed, when a reward is due.
#include "core/Hollin/ClassInfo.h"
#include "events/DailyBonus/DailyBonusController.h"
#include "platform/engine/Component.h"
#include "tutorial/Tutorial/ITutorialElement.h"

class OpenerDailyBonus final : public engine::Component, public Tutorial::ITutorialStateInit {
public:
    void Init() override {}
    void End() override {
        if (DailyBonusController* bonus = DailyBonusController::Instance()) bonus->FirstShowWindow();
    }
};
