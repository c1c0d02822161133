#pragma once
// After a free reward was collected without the premium: what was collected, and every reward
// the premium track would give too, with a button to the shop's pass offers.
#include <functional>

#include "screens/BattlePass/BattlePassFramedWindow.h"

class BattlePassGetRewardWindow final : public BattlePassPremiumWindow {
public:
    engine::Ref<ui::Button> m_GetButton;
    engine::Ref<ui::Image> m_RewardIcon;
    engine::Ref<ui::Image> m_Shine;
    engine::Ref<ui::Image> m_ShineCircle;
    engine::Ref<ui::Text> m_RewardDescription;
    engine::Ref<ui::Text> m_GetText;

    void InitWindow(std::function<void()> collectReward, std::function<void()> openShop);
    void SetSkinConfig(const IBattlePassSkin& skin);
    // An index outside the free levels changes nothing (logged).
    void SetReward(int index);
    void SetRewards(const std::vector<RewardView>& list);
    void SetTimeText(const std::string& text) {
        if (m_RewardDescription) m_RewardDescription->SetText(text);
    }

private:
    std::function<void()> m_CollectReward;
};
