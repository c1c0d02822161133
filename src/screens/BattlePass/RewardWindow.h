#pragma once
// The pop-up that announces a collected level: one reward's icon and text, or the first two of
// several. A close callback, when set, runs after the window has gone, so it may show the
// window again with the next rewards.
#include <functional>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/Windows/Window.h"
#include "world/Rewards/Views/RewardView.h"

class RewardWindow final : public Window {
public:
    engine::Ref<ui::Image> m_RewardIcon;
    engine::Ref<ui::Image> m_RewardIconOne;
    engine::Ref<ui::Image> m_RewardIconTow;
    engine::Ref<ui::Text> m_DescriptionText;
    engine::Ref<ui::Button> m_CloseButton;
    std::function<void()> m_CloseCallback;

    void InitWindow();
    // An empty list changes nothing (logged); does not show the window.
    void SetRewards(const std::vector<RewardView>& rewardsView);
    void SetCloseCallback(std::function<void()> callback) { m_CloseCallback = std::move(callback); }

protected:
    void AtClose() override;
};
