#pragma once
// The bottom panel of the treasures window: the selected treasure's name, what its next step
// asks and what it pays. The purchasable treasure has a panel of its own.
#include <memory>

#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/Achievements/Achievement.h"

class AchievementInfoView final : public engine::Component {
public:
    static constexpr const char* m_Inapp = "InApp";
    static constexpr const char* m_IncreaseString = "treasure_income_2";

    // ---- set in the scene ----
    engine::Ref<engine::GameObject> m_Infos;
    engine::Ref<engine::GameObject> m_InAppInfos;
    engine::Ref<ui::Text> m_NameText;
    engine::Ref<ui::Text> m_DescriptionText;
    engine::Ref<ui::Text> m_RewardText;
    engine::Ref<ui::Text> m_InAppDescriptionText;
    engine::Ref<ui::Text> m_InAppRewardText;
    engine::Ref<ui::Button> m_Button;

    void SetAchievement(const PlayerTask::Achievement& achievement);
};
