#pragma once
// One tile of a list of premium-track awards: icon, outline, amount and an optional time.
#include "platform/engine/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "world/Rewards/Views/RewardView.h"

class PremiumAwards final : public engine::Component {
public:
    engine::Ref<ui::Image> m_IconAward;
    engine::Ref<ui::Image> m_Outline;
    engine::Ref<ui::Text> m_CountAward;
    engine::Ref<engine::GameObject> m_Time;
    engine::Ref<ui::Text> m_TimeText;

    void SetData(const RewardView& setting, engine::Color colorOutline);
};
