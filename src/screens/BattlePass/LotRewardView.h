#pragma once
// One reward of a level's lot: its icon, "x" and the amount, an optional time.
#include "platform/engine/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "world/Rewards/Views/RewardView.h"

class RewardViewSettings {
public:
    RewardViewSettings(engine::Color outlineTextColor, engine::Color shineColor) : m_OutlineTextColor(outlineTextColor), m_ShineColor(shineColor) {}
    engine::Color OutlineTextColor() const { return m_OutlineTextColor; }
    engine::Color ShineColor() const { return m_ShineColor; }

private:
    engine::Color m_OutlineTextColor;
    engine::Color m_ShineColor;
};

class LotRewardView final : public engine::Component {
public:
    engine::Ref<ui::Image> m_Icon;
    engine::Ref<ui::Text> m_Amount;
    engine::Ref<ui::Image> m_Shine;
    engine::Ref<engine::GameObject> m_Time;
    engine::Ref<ui::Text> m_TimeText;
    engine::Color m_NotCollectedColor{1, 1, 1, 1};
    engine::Color m_CollectedColor{0.55f, 0.55f, 0.55f, 1};

    // A missing view or settings change nothing (logged).
    void SetRewardView(const RewardView* view, const RewardViewSettings* settings);
    void SetCollected();
    void SetNotCollected();
};
