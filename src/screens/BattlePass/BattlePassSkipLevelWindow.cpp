/*
 * Fills the window with the price and the points of one level and keeps the buy action for its
 * button.
 */
#include "screens/BattlePass/BattlePassSkipLevelWindow.h"

#include "core/TextLib.h"
#include "data/Localization/Localization.h"
#include "screens/BattlePass/PassPaint.h"
#include "screens/Common/WindowClose.h"

using namespace PassPaint;

void BattlePassSkipLevelWindow::InitWindow(const std::string& price, const std::string& amountPoints, std::function<void()> actionBuy) {
    m_ActionBuy = std::move(actionBuy);
    Text(m_PriceText, price);
    std::string description = Utility::Localization::Localize(m_KeyLocalizDescriptions);
    // Only the first placeholder is replaced, its three characters giving way to the points: "Get
    // {0} points" with "50" becomes "Get 50 points".
    if (auto at = description.find("{0}"); at != std::string::npos) description.replace(at, 3, amountPoints);
    Text(m_Description, description);
    WindowClose::OnlyOnTap(m_CloseButton, this);
    Bind(m_BuyButton, [this] { Buy(); });
}
