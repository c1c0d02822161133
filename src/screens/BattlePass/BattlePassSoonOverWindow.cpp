/*
 * Paints the premium part through the shared base, then adds this window's own text from the skin.
 */
#include "screens/BattlePass/BattlePassSoonOverWindow.h"

#include "screens/BattlePass/PassPaint.h"

using namespace PassPaint;

BattlePassSoonOverWindow* BattlePassSoonOverWindow::SetSkinConfig(const IBattlePassSkin& skin) {
    PaintPremium(skin, skin.BattlePassOfferWindowHeaderText());
    Text(m_TopDescription, skin.BattlePassSoonOverWindowEndText());
    return this;
}
