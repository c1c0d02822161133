#pragma once
// Holds while no window is open; checks again when the last one has closed.
#include <functional>

#include "events/Jackpot/Mechanic/IStateChecker.h"
#include "platform/engine/Event.h"

class WindowController;

namespace Jackpot {

class OpenWindowChecker final : public IStateChecker {
public:
    // Without a window manager given, the game's is looked up at Init.
    explicit OpenWindowChecker(WindowController* windows = nullptr) : m_Windows(windows) {}

    void Init(std::function<void()> validateCallback) override;
    bool ValidateState() override { return !m_IsOpen; }
    void Off() override;

private:
    WindowController* m_Windows = nullptr;
    bool m_IsOpen = false;
    std::function<void()> m_Callback;
    engine::Subscription m_OnShown;
    engine::Subscription m_OnAllClosed;
};

}  // namespace Jackpot
