#pragma once
// The bar towards the line's next milestone level: what is reached, what the chosen purchase
// would add, the hard currency the milestones in reach pay, and the little gems that fly off
// when they are paid.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Windows::Upgrade {

class LevelProgress final : public engine::Component {
public:
    static constexpr float _animationStep1Duration = 0.1f;
    static constexpr float _animationStep2Duration = 0.15f;
    static constexpr float _animationScale = 1.1f;
    static constexpr const char* kNextBoostKey = "ElevatorUpgrade_NextBoost";
    // How far up and for how long a paid gem flies before it fades out.
    static constexpr float kFlyHeight = 180.f;
    static constexpr float kFlySeconds = 0.6f;

    // ---- set in the scene ----
    engine::Ref<ui::Image> real_progress_fill;
    engine::Ref<ui::Image> next_progress_fill;
    engine::Ref<ui::RectTransform> separator;  // optional
    engine::Ref<engine::GameObject> reward_block;  // optional
    engine::Ref<ui::Text> reward_value;
    engine::Ref<ui::Text> next_upgrade_lbl;
    // The gem that DoFly copies; it stays hidden itself.
    engine::Ref<engine::GameObject> dollar_fly;

    void SetProgress(float nextPercent, float realPercent, bool hasReward, int reward, int nextLevel);
    void SetMaxLevel();
    void PlayBigUpdateAnimation();
    // One gem flies up from the reward and fades; the tween of it (null without a template).
    tween::TweenPtr DoFly();
    // Gems in the air.
    int FlyingCount() const;

protected:
    void OnDestroy() override;

private:
    tween::TweenPtr m_Scale;
    std::vector<engine::Ref<engine::GameObject>> m_Flying;
};

}  // namespace Windows::Upgrade
