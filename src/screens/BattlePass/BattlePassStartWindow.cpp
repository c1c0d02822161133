/*
 * Dresses the start window from a skin and, on the go button, closes it first and opens the pass
 * from the end-of-close event.
 */
#include "screens/BattlePass/BattlePassStartWindow.h"

#include "screens/BattlePass/PassPaint.h"
#include "screens/Common/WindowClose.h"

using namespace PassPaint;

void BattlePassStartWindow::InitWindow(std::function<void(const std::string&)> openPassStartWindow) {
    m_OpenPassStartWindow = std::move(openPassStartWindow);
    WindowClose::OnlyOnTap(m_CloseButton, this);
    Bind(m_GoButton, [this] { OpenPassStartWindow(); });
}

tasks::Task<> BattlePassStartWindow::SetSkinConfig(const IBattlePassSkin& skin) {
    // Kept so that the go button knows which pass to open.
    m_IndexBattlePass = skin.Id();
    Sprite(m_Back, skin.PopupBack());
    Sprite(m_Header, skin.StartHeader());
    Sprite(m_Art, skin.StartArt());
    Sprite(m_Reward, skin.StartReward());
    Gradient(m_PatternMask, skin.SoonOverGradientTopColor(), skin.SoonOverGradientBottomColor());
    Pattern(m_Pattern, skin.BackScrollPatternSprite(), skin.IsUserPattern());
    Text(m_HeaderText, skin.BattlePassWindowHeaderText());
    Text(m_Description, skin.BattlePassStartWindowDescriptionText());
    Text(m_ButtonText, skin.BattlePassStartWindowRewardStartText());
    // Nothing here waits, so the task is already complete when returned.
    return tasks::CompletedTask();
}

void BattlePassStartWindow::OpenPassStartWindow() {
    const std::string index = m_IndexBattlePass;
    // Once, after the close has finished: a later close by the cross opens nothing.
    m_AfterClose = OnEndClose.Subscribe([this, index](Window*) {
        // Both values are copied to locals before the subscription is reset, because the reset may
        // destroy this lambda and its captures.
        const std::string pass = index;
        auto open = m_OpenPassStartWindow;
        m_AfterClose = {};
        if (open) open(pass);
    });
    Close();
}
