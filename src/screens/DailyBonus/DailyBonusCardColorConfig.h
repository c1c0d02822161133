#pragma once
// The backgrounds of the day cards: one per state for the small cards, one per day for the
// larger ones, and one for today's larger card. The colours are kept as the designers write
// them; the cards show only the pictures.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Geometry.h"
#include "screens/DailyBonus/RewardState.h"
#include "world/Rewards/DailyBonus/DayOfReward.h"

struct CardColors {
    RewardState state = RewardState::Future;
    ui::Color header{1, 1, 1, 1};
    ui::Color back{1, 1, 1, 1};
    std::string BackSprite;
};

struct CardSpritesSpecial {
    DailyBonusBalance::DayOfReward Day = DailyBonusBalance::DayOfReward::Day1;
    std::string BackSprite;
};

class DailyBonusCardColorConfig {
public:
    static constexpr const char* kAssetPath = "Data/Daily/DailyBonusCardColorConfig.json";

    std::vector<CardColors> colors;
    std::vector<CardSpritesSpecial> m_CardSpritesSpecial;
    std::string m_ActiveSpriteSpecial;

    // The first entry of that state, or null.
    const CardColors* GetColorInfo(RewardState state) const;
    // The first entry of that day, or null.
    const CardSpritesSpecial* GetCardSpritesSpecial(DailyBonusBalance::DayOfReward day) const;
    const std::string& ActiveSpriteSpecial() const { return m_ActiveSpriteSpecial; }

    // {"colors": [{"state": 0, "header": [r, g, b, a], "back": [...], "BackSprite": "..."}],
    //  "m_CardSpritesSpecial": [{"Day": 6, "BackSprite": "..."}], "m_ActiveSpriteSpecial": "..."}.
    // A broken asset or entry is logged with the file and entry and left out.
    static std::shared_ptr<DailyBonusCardColorConfig> Load(const std::string& path = kAssetPath);
    static std::shared_ptr<DailyBonusCardColorConfig> Parse(const std::string& path, const std::string& text);
};
