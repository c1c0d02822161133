/*
 * Fills one day card from its reward config and state. SetConfig works in passes: effects, icon,
 * amount layout, background, day number and check mark. Cards get reused for other states, so each
 * amount layout sets all three of its blocks, both shown and hidden. Parts not set in the scene
 * are skipped.
 */
#include "screens/DailyBonus/DailyBonusCard.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "platform/engine/Log.h"
#include "screens/Common/ScreenHelpers.h"
#include "world/Rewards/RewardsConstants.h"

void DailyBonusCard::SetConfig(const DailyBonusBalance::DailyRewardConfig& config, RewardState state) {
    const int cells = config.CellSize();
    // Effects: today's card and the largest cards sparkle; a taken card shows its header.
    if (state == RewardState::Enable || cells == 4) {
        if (m_Particle) {
            ScreenHelpers::SetShown(m_Particle->GetGameObject(), true);
            m_Particle->Play();
        }
    } else if (state == RewardState::Passed) {
        if (m_Particle) {
            m_Particle->Stop();
            ScreenHelpers::SetShown(m_Particle->GetGameObject(), false);
        }
        ScreenHelpers::SetShown(header.Get(), true);
    } else {
        ScreenHelpers::SetShown(header.Get(), false);
    }
    m_Config = config;
    m_State = state;
    // A day without a reward gets a default view, so the code below needs no further check.
    const RewardView view = config.RewardView().value_or(RewardView());
    if (icon) {
        icon->sprite = view.RewardIcon();
        icon->preserveAspect = true;
    }
    const std::string amount = fmt::format("x{0}", view.Value().ToShortValue());
    // Boosters show time and amount, hard currency uses the separate sub-counter, and everything
    // else shows the plain amount.
    if (view.RewardType() == RewardsConstants::BoosterRewardType) {
        ScreenHelpers::SetShown(m_Time.Get(), true);
        if (m_TimeText) m_TimeText->SetText(view.Time().value_or(std::string()));
        ScreenHelpers::SetShown(m_CounterAmout.Get(), true);
        ScreenHelpers::SetShown(m_SubCounter.Get(), false);
        if (m_Amount) m_Amount->SetText(amount);
    } else if (view.RewardType() == RewardsConstants::CurrencyRewardType && view.RewardSubType() == RewardsConstants::HardCurrency) {
        ScreenHelpers::SetShown(m_Time.Get(), false);
        ScreenHelpers::SetShown(m_CounterAmout.Get(), false);
        ScreenHelpers::SetShown(m_SubCounter.Get(), true);
        if (m_SubAmount) m_SubAmount->SetText(amount);
    } else {
        ScreenHelpers::SetShown(m_Time.Get(), false);
        ScreenHelpers::SetShown(m_CounterAmout.Get(), true);
        ScreenHelpers::SetShown(m_SubCounter.Get(), false);
        if (m_Amount) m_Amount->SetText(amount);
    }
    if (m_NameReward) m_NameReward->SetText(view.Description());
    if (back && color_config) {
        // One-cell cards take the background by state. Larger ones take it by day, except that
        // today's card prefers the special active sprite when one is set. If nothing is found, the
        // old sprite stays.
        if (cells <= 1) {
            if (const CardColors* colors = color_config->GetColorInfo(state)) back->sprite = colors->BackSprite;
        } else if (state == RewardState::Enable && !color_config->ActiveSpriteSpecial().empty()) {
            back->sprite = color_config->ActiveSpriteSpecial();
        } else if (const CardSpritesSpecial* special = color_config->GetCardSpritesSpecial(config.DayOfReward())) {
            back->sprite = special->BackSprite;
        } else {
            engine::Debug::LogError("DailyBonusCard >> sprite == null");
        }
    }
    if (dayNumber) {
        std::string label;
        try {
            // Days count from 0, so day 0 shows as 1. The pattern is only known at run time and a
            // malformed one throws; the bare number is then shown instead.
            label = fmt::format(fmt::runtime(textS), static_cast<int>(config.DayOfReward()) + 1);
        } catch (const fmt::format_error&) {
            label = std::to_string(static_cast<int>(config.DayOfReward()) + 1);
        }
        dayNumber->SetText(ScreenHelpers::Upper(label));
    }
    ScreenHelpers::SetShown(check.Get(), state == RewardState::Passed);
}

// Points the copied references at the clone's own parts. A new scene reference needs a line here,
// or a cloned card would keep drawing on the template's part.
void DailyBonusCard::OnCloned(const engine::CloneMap& map) {
    map.Remap(m_Amount);
    map.Remap(m_TimeText);
    map.Remap(dayNumber);
    map.Remap(icon);
    map.Remap(header);
    map.Remap(back);
    map.Remap(check);
    map.Remap(m_Particle);
    map.Remap(m_Time);
    map.Remap(m_CounterAmout);
    map.Remap(m_SubCounter);
    map.Remap(m_SubAmount);
    map.Remap(m_NameReward);
}
