#include "screens/Jackpot/JackpotRobPartyWindow.h"

void JackpotRobPartyWindow::Claim(const std::function<void()>& claim) {
    // The claim is what the close started; it comes after it.
    Close();
    SetIsNotNeedAddToStack(true);
    if (claim) claim();
}
