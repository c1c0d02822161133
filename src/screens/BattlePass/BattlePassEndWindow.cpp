/*
 * Binds the cross and the OK button to the same closing, and paints the shared frame and this
 * window's own texts and colours from the skin.
 */
#include "screens/BattlePass/BattlePassEndWindow.h"

#include "screens/BattlePass/PassPaint.h"
#include "screens/Common/WindowClose.h"

using namespace PassPaint;

void BattlePassEndWindow::InitWindow() {
    WindowClose::OnlyOnTap(m_CloseButton, this);
    WindowClose::OnlyOnTap(m_OkButton, this);
}

void BattlePassEndWindow::SetSkinConfig(const IBattlePassSkin& skin) {
    PaintFrame(skin, skin.BattlePassEndWindowHeaderText());
    Text(m_Description, skin.BattlePassEndWindowTopDescriptionsText() + "\r\n\r\n" + skin.BattlePassEndWindowBottomDescriptionsText());
    Text(m_ButtonText, skin.BattlePassEndWindowGreatText());
    Gradient(m_Gradient, skin.SoonOverGradientTopColor(), skin.SoonOverGradientBottomColor());
    Color(m_Shine, skin.EndShineColor());
}

void BattlePassEndWindow::AtClose() {
    // The local copy keeps the function alive if it sets a new callback while running. It runs
    // before the object is hidden, and stays stored for the next closing.
    if (auto callback = m_CloseCallback) callback();
    GetGameObject()->SetActive(false);
}
