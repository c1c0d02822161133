/*
 * Paints the frame the pop-ups share and, for the premium ones, adds the offer's texts, gradients
 * and reward strip. InitPremium makes the strip, and PaintPremium refills it in the skin's colour.
 * New view settings refill it as well, so skin and settings can arrive in either order.
 */
#include "screens/BattlePass/BattlePassFramedWindow.h"

#include "screens/BattlePass/PassPaint.h"
#include "screens/Common/WindowClose.h"

using namespace PassPaint;

void BattlePassFramedWindow::PaintFrame(const IBattlePassSkin& skin, const std::string& header) {
    Sprite(m_WindowImage, skin.PopupBack());
    Sprite(m_HeaderImage, skin.TitleBackSprite());
    CloseColor(m_CloseButton, skin.TitleColor());
    Sprite(m_TopImage, skin.GeneralTopSprite());
    Pattern(m_Pattern, skin.BackScrollPatternSprite(), skin.IsUserPattern());
    Sprite(m_BottomImage, skin.PopupBackBottom());
    Text(m_HeaderText, header);
}

void BattlePassPremiumWindow::InitPremium(std::function<void()> openShop) {
    m_OpenShop = std::move(openShop);
    WindowClose::OnlyOnTap(m_CloseButton, this);
    Bind(m_UpgradeButton, [this] {
        // The stored action is looked up on the tap, so an empty one makes the upgrade button do
        // nothing.
        if (m_OpenShop) m_OpenShop();
    });
    // The tile prefab and the content object are read here, so both must be set before InitPremium
    // is called.
    m_Awards.Create(m_PremiumAwardsPrefab, m_Content.Get());
}

void BattlePassPremiumWindow::PaintPremium(const IBattlePassSkin& skin, const std::string& header) {
    // Stored ahead of the refill at the end, which reads this member; set later, the tiles would
    // keep the previous skin's colour.
    m_OfferGeneralColor = skin.OfferGeneralColor();
    PaintFrame(skin, header);
    Text(m_BoostDescription, skin.BattlePassGetPremiumText());
    TextColor(m_BoostDescription, skin.TitleDescriptionColor());
    Text(m_UpgradeText, skin.BattlePassWindowUpgradeText());
    Gradient(m_MainGradient, skin.SoonOverGradientTopColor(), skin.SoonOverGradientBottomColor());
    Gradient(m_TopShadowGradient, skin.SoonOverShadowGradientTopColor(), skin.SoonOverShadowGradientBottomColor());
    Gradient(m_BottomShadowGradient, skin.BottomGradientTopColor(), skin.BottomGradientBottomColor());
    // Tiles filled before this skin take its colour too.
    CreatePremiumAwards();
}
