/*
 * Wires the premium thank-you pop-up so that its button closes it, and paints its art and text
 * from the pass's skin.
 */
#include "screens/BattlePass/BattlePassRewardOfferWindow.h"

#include "screens/BattlePass/PassPaint.h"
#include "screens/Common/WindowClose.h"

using namespace PassPaint;

void BattlePassRewardOfferWindow::InitWindow() { WindowClose::OnlyOnTap(m_CloseButton, this); }

void BattlePassRewardOfferWindow::SetSkinConfig(const IBattlePassSkin& skin) {
    Sprite(m_Art, skin.OfferArt());
    Text(m_Description, skin.BattlePassWindowHeaderText());
}
