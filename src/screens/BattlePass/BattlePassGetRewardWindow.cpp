#include "screens/BattlePass/BattlePassGetRewardWindow.h"

#include "platform/engine/Log.h"
#include "screens/BattlePass/PassPaint.h"

using namespace PassPaint;

void BattlePassGetRewardWindow::InitWindow(std::function<void()> collectReward, std::function<void()> openShop) {
    m_CollectReward = std::move(collectReward);
    m_OpenShop = std::move(openShop);
    Bind(m_CloseButton, [this] { Close(); });
    Bind(m_UpgradeButton, [this] {
        if (m_OpenShop) m_OpenShop();
    });
    Bind(m_GetButton, [this] {
        if (m_CollectReward) m_CollectReward();
    });
    m_Awards.Create(m_PremiumAwardsPrefab, m_Content.Get());
}

void BattlePassGetRewardWindow::SetSkinConfig(const IBattlePassSkin& skin) {
    m_OfferGeneralColor = skin.OfferGeneralColor();
    Sprite(m_WindowImage, skin.PopupBack());
    Sprite(m_HeaderImage, skin.TitleBackSprite());
    CloseColor(m_CloseButton, skin.TitleColor());
    Pattern(m_Pattern, skin.BackScrollPatternSprite(), skin.IsUserPattern());
    Sprite(m_BottomImage, skin.PopupBackBottom());
    Text(m_HeaderText, skin.BattlePassGetRewardWindowHeaderText());
    TextColor(m_RewardDescription, skin.TitleDescriptionColor());
    Text(m_BoostDescription, skin.BattlePassGetPremiumText());
    TextColor(m_BoostDescription, skin.TitleDescriptionColor());
    Text(m_UpgradeText, skin.BattlePassWindowUpgradeText());
    Text(m_GetText, skin.BattlePassGetRewardWindowCollectText());
    Color(m_Shine, skin.GetRewardShineColor());
    Color(m_ShineCircle, skin.GetRewardShineCircleColor());
    Gradient(m_MainGradient, skin.SoonOverGradientTopColor(), skin.SoonOverGradientBottomColor());
    Gradient(m_TopShadowGradient, skin.SoonOverShadowGradientTopColor(), skin.SoonOverShadowGradientBottomColor());
    Gradient(m_BottomShadowGradient, skin.BottomGradientTopColor(), skin.BottomGradientBottomColor());
    // Tiles filled before this skin take its colour too.
    CreatePremiumAwards();
}

void BattlePassGetRewardWindow::SetReward(int index) {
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
    if (m_RewardIcon) m_RewardIcon->sprite = list[0].RewardIcon();
    if (m_RewardDescription) m_RewardDescription->SetText(list[0].Description());
}
