#pragma once
// The panel that presents the reward of a finished case-box task in the weekend mine: the
// reward's picture and its amount (a booster's duration), over a dimmed screen. The reward
// is granted only when the player presses the button, once.
#include <functional>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "world/Rewards/IReward.h"
#include "world/Rewards/Views/RewardView.h"

class WeekendCaseRewardWindow final : public engine::Component {
public:
    using Callback = std::function<void(const std::shared_ptr<IReward>&)>;

    // ---- set in the scene ----
    engine::Ref<engine::GameObject> m_Scalable;
    engine::Ref<ui::Image> m_Image;
    engine::Ref<ui::Image> m_Background;
    engine::Ref<ui::Text> m_Description;
    engine::Ref<ui::Button> m_Button;
    float m_ShowTime = 0.2f;

    void Init();
    void SetReward(const RewardView& rewardView, std::shared_ptr<IReward> reward, Callback callback);
    void Show();
    void Close();
    void OnClick();

    const tween::TweenPtr& Tween() const { return m_Tween; }

private:
    Callback m_Callback;
    std::shared_ptr<IReward> m_Reward;
    tween::TweenPtr m_Tween;
    engine::Subscription m_Click;
};
