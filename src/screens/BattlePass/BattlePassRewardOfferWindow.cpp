#include "screens/BattlePass/BattlePassRewardOfferWindow.h"

#include "screens/BattlePass/PassPaint.h"

using namespace PassPaint;

void BattlePassRewardOfferWindow::InitWindow() { Bind(m_CloseButton, [this] { Close(); }); }

void BattlePassRewardOfferWindow::SetSkinConfig(const IBattlePassSkin& skin) {
    Sprite(m_Art, skin.OfferArt());
    Text(m_Description, skin.BattlePassWindowHeaderText());
}
