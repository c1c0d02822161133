/*
 * Runs the banner from its enabling to its closing, which comes by the cross or by a delayed call.
 * StopTimer runs before a new call is made and again on closing and destruction, so at most one
 * call is pending.
 */
#include "screens/BattlePass/BattlePassDashBoardWindow.h"

#include "screens/BattlePass/PassPaint.h"
#include "screens/Common/WindowClose.h"

using namespace PassPaint;

void BattlePassDashBoardWindow::InitWindow() { WindowClose::OnlyOnTap(m_CloseButton, this); }

void BattlePassDashBoardWindow::SetSkinConfig(const IBattlePassSkin& skin) {
    Sprite(m_WindowImage, skin.BannerMain1());
    Sprite(m_Icon, skin.BigIconEvent());
    Gradient(m_BackGradient, skin.DashBoardGradientTopColor(), skin.DashBoardGradientBottomColor());
    Text(m_Text, skin.BattlePassNotificationText());
}

void BattlePassDashBoardWindow::OnEnable() {
    // Under an inactive parent the banner is not visible, so its time does not start running.
    if (!GetGameObject()->ActiveInHierarchy()) return;
    StopTimer();
    // Real time: the banner goes also while the game's time scale is 0.
    m_CloseTimer = tween::Tween::DelayedCall(m_TimeClose, [this] {
        // Dropped before Close, so that a StopTimer reached through the closing does not kill the
        // call that is still running.
        m_CloseTimer = nullptr;
        Close();
    });
}

void BattlePassDashBoardWindow::AtClose() {
    StopTimer();
    GetGameObject()->SetActive(false);
}

void BattlePassDashBoardWindow::StopTimer() {
    if (m_CloseTimer) m_CloseTimer->Kill();
    m_CloseTimer = nullptr;
}
