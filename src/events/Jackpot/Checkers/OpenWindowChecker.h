#pragma once
// Holds while no window is open; checks again when the last one has closed.
#include "events/Jackpot/Checkers/ListeningChecker.h"

class WindowController;

namespace Jackpot {

class OpenWindowChecker final : public ListeningChecker {
public:
    // Without a window manager given, the game's is looked up at Init.
    explicit OpenWindowChecker(WindowController* windows = nullptr) : m_Windows(windows) {}

    bool ValidateState() override { return !m_IsOpen; }

private:
    void Listen() override;

    WindowController* m_Windows = nullptr;
    bool m_IsOpen = false;
};

}  // namespace Jackpot
