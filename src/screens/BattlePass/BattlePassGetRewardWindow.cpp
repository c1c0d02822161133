/*
 * Adds the collected reward and its button to the premium pop-up. InitWindow binds the collect
 * action here and leaves the cross, the upgrade button and the strip to InitPremium. The reward
 * comes either as a level's index, looked up in the view settings, or directly as a list.
 */
#include "screens/BattlePass/BattlePassGetRewardWindow.h"

#include "platform/engine/Log.h"
#include "screens/BattlePass/PassPaint.h"

using namespace PassPaint;

void BattlePassGetRewardWindow::InitWindow(std::function<void()> collectReward, std::function<void()> openShop) {
    m_CollectReward = std::move(collectReward);
    Bind(m_GetButton, [this] {
        if (m_CollectReward) m_CollectReward();
    });
    InitPremium(std::move(openShop));
}

void BattlePassGetRewardWindow::SetSkinConfig(const IBattlePassSkin& skin) {
    PaintPremium(skin, skin.BattlePassGetRewardWindowHeaderText());
    TextColor(m_RewardDescription, skin.TitleDescriptionColor());
    Text(m_GetText, skin.BattlePassGetRewardWindowCollectText());
    Color(m_Shine, skin.GetRewardShineColor());
    Color(m_ShineCircle, skin.GetRewardShineCircleColor());
}

void BattlePassGetRewardWindow::SetReward(int index) {
    // The view settings must have been given before an index can be used. With 30 levels, 0 to 29
    // are accepted, and everything else leaves the shown reward untouched.
    if (!m_ViewSettings || index < 0 || index >= static_cast<int>(m_ViewSettings->LevelSettings().size())) {
        engine::Debug::LogError("BattlePass >> index out of range");
        return;
    }
    SetRewards(m_ViewSettings->LevelSettings()[static_cast<std::size_t>(index)].RewardViews());
}

void BattlePassGetRewardWindow::SetRewards(const std::vector<RewardView>& list) {
    if (list.empty()) {
        engine::Debug::LogError("BattlePass >> index out of range");
        return;
    }
    // Just the first reward of the list is shown.
    if (m_RewardIcon) m_RewardIcon->sprite = list[0].RewardIcon();
    // SetTimeText writes to this same text, so whichever call comes last is what the player reads.
    if (m_RewardDescription) m_RewardDescription->SetText(list[0].Description());
}
