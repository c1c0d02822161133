#pragma once
// A day card of two or four cells: the same as a small one, with the reward's name on it.
#include "screens/DailyBonus/DailyBonusCard.h"

class DailyBonusBigCard final : public DailyBonusCard {
public:
    ENGINE_CLONEABLE(DailyBonusBigCard)

    // ---- set in the scene ----
    engine::Ref<ui::Text> label;

    void SetConfig(const DailyBonusBalance::DailyRewardConfig& config, RewardState state) override;

protected:
    void OnCloned(const engine::CloneMap& map) override {
        DailyBonusCard::OnCloned(map);
        map.Remap(label);
    }
};
