#pragma once
// Decides when a pass may be launched.
#include <functional>
#include <string>

class IBattlePassCheckState {
public:
    virtual ~IBattlePassCheckState() = default;
    virtual std::string ID() const = 0;
    // `launch` enters the pass's launch state.
    virtual void SetSetting(std::function<void()> launch) = 0;
    virtual void CheckState() = 0;
};
