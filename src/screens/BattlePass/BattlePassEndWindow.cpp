#include "screens/BattlePass/BattlePassEndWindow.h"

#include "screens/BattlePass/PassPaint.h"

using namespace PassPaint;

void BattlePassEndWindow::InitWindow() {
    Bind(m_CloseButton, [this] { Close(); });
    Bind(m_OkButton, [this] { Close(); });
}

void BattlePassEndWindow::SetSkinConfig(const IBattlePassSkin& skin) {
    Sprite(m_WindowImage, skin.PopupBack());
    Sprite(m_HeaderImage, skin.TitleBackSprite());
    CloseColor(m_CloseButton, skin.TitleColor());
    Sprite(m_TopImage, skin.GeneralTopSprite());
    Pattern(m_Pattern, skin.BackScrollPatternSprite(), skin.IsUserPattern());
    Sprite(m_BottomImage, skin.PopupBackBottom());
    Text(m_HeaderText, skin.BattlePassEndWindowHeaderText());
    Text(m_Description, skin.BattlePassEndWindowTopDescriptionsText() + "\r\n\r\n" + skin.BattlePassEndWindowBottomDescriptionsText());
    Text(m_ButtonText, skin.BattlePassEndWindowGreatText());
    Gradient(m_Gradient, skin.SoonOverGradientTopColor(), skin.SoonOverGradientBottomColor());
    Color(m_Shine, skin.EndShineColor());
}

void BattlePassEndWindow::AtClose() {
    if (auto callback = m_CloseCallback) callback();
    GetGameObject()->SetActive(false);
}
