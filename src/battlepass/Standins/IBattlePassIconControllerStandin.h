#pragma once
// Stands in for the HUD icons of the passes until the pass HUD is built; it replaces it.
// Nothing is shown.
#include "battlepass/Services/IBattlePassIconController.h"
#include "core/Hollin/ClassInfo.h"

class IBattlePassIconControllerStandin final : public IBattlePassIconController {
public:
    void StartBattlePass(const std::string&, std::function<void()>) override {}
    void OffBattlePass(const std::string&) override {}
};

HOLLIN_CLASS(IBattlePassIconControllerStandin, .Controller().Implements<IBattlePassIconController>());
