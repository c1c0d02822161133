#pragma once
// One card of the daily bonus window: the reward's picture and amount (a booster's with its
// duration), the day it belongs to, a background by its state, and the taken mark.
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "screens/DailyBonus/DailyBonusCardColorConfig.h"
#include "screens/DailyBonus/RewardState.h"
#include "world/Rewards/DailyBonus/DailyRewardConfig.h"

class DailyBonusCard : public engine::Component {
public:
    ENGINE_CLONEABLE(DailyBonusCard)

    // ---- set in the scene ----
    engine::Ref<ui::Text> m_Amount;
    engine::Ref<ui::Text> m_TimeText;
    engine::Ref<ui::Text> dayNumber;
    engine::Ref<ui::Image> icon;
    // The day label's format, with one placeholder for the day's number.
    std::string textS = "Day {0}";
    engine::Ref<engine::GameObject> header;
    engine::Ref<ui::Image> back;
    engine::Ref<engine::GameObject> check;
    std::shared_ptr<const DailyBonusCardColorConfig> color_config;
    engine::Ref<ui::ParticleSystem> m_Particle;
    engine::Ref<engine::GameObject> m_Time;
    engine::Ref<engine::GameObject> m_CounterAmout;
    engine::Ref<engine::GameObject> m_SubCounter;
    engine::Ref<ui::Text> m_SubAmount;
    engine::Ref<ui::Text> m_NameReward;  // optional

    virtual void SetConfig(const DailyBonusBalance::DailyRewardConfig& config, RewardState state);

    const std::optional<DailyBonusBalance::DailyRewardConfig>& Config() const { return m_Config; }
    RewardState State() const { return m_State; }
    ui::Image* Icon() const { return icon.Get(); }
    std::string DayNumber() const { return dayNumber ? dayNumber->GetText() : std::string(); }

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    std::optional<DailyBonusBalance::DailyRewardConfig> m_Config;
    RewardState m_State = RewardState::Future;
};
