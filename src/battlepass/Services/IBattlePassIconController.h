#pragma once
// The HUD icons of the running passes.
#include <functional>
#include <string>

class IBattlePassIconController {
public:
    virtual ~IBattlePassIconController() = default;
    virtual void StartBattlePass(const std::string& index, std::function<void()> onClick) = 0;
    virtual void OffBattlePass(const std::string& index) = 0;
};
