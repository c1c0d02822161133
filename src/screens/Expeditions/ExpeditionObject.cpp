/*
 * Moves one card between two looks. SetExpeditionObject fills it and puts back the offer look, so
 * a card can be used again; SetObjectSelected then swaps the offer for the timer, using the title
 * colour saved by that fill, and SetProgress drives the bar and countdown. Init has to come before
 * the first fill, because it records the title text's own colour.
 */
#include "screens/Expeditions/ExpeditionObject.h"

#include <algorithm>

#include "core/TextLib.h"
#include "core/TextLocalizer.h"

void ExpeditionObject::Init() {
    // A second listener would raise StartTimerAction twice for one tap.
    if (m_Initialised) return;
    m_Initialised = true;
    // SetObjectSelected paints over this colour, and the next fill restores it from here; a fill
    // before Init would use the default white instead.
    if (textExpedition) m_TitleTextColor = textExpedition->color;
    engine::Ref<ExpeditionObject> self(this);
    if (activeExpedition) activeExpedition->onClick.AddListener([self] {
        if (self) self->OnClickActive();
    });
}

void ExpeditionObject::SetExpeditionObject(const ExpeditionRewards& config, const std::vector<std::string>& sprites,
                                           const std::vector<int>& amounts, float timeExpedition, int idExpedition) {
    m_IdExpedition = idExpedition;
    m_TimeOnStart = timeExpedition;
    if (m_OfferRoot) m_OfferRoot->SetActive(true);
    if (m_TimerRoot) m_TimerRoot->SetActive(false);
    if (titleImage) {
        titleImage->GetGameObject()->SetActive(true);
        titleImage->color = config.colorexpedition.titleCoolor;
    }
    if (backGround) backGround->color = config.colorexpedition.backCoolor;
    m_TitleColor = config.colorexpedition.titleCoolor;
    if (textExpedition) {
        textExpedition->color = m_TitleTextColor;
        textExpedition->SetText(TextLocalizer::Localize(config.textS));
    }
    if (timerText) timerText->SetText(TextLib::ToDaysTime(timeExpedition, true));
    SetRewardIcons(config, sprites, amounts.empty() ? 1 : amounts[0]);
}

void ExpeditionObject::SetRewardIcons(const ExpeditionRewards& config, const std::vector<std::string>& sprites, int amountFirstIcon) {
    // The first reward is shown with its amount, the next two as silhouettes, the rest stay a surprise.
    const int shown = std::min<int>(config.amountRewards, static_cast<int>(rewardIcons.size()));
    for (int i = 0; i < static_cast<int>(rewardIcons.size()); ++i) {
        RewardIcon* slot = rewardIcons[static_cast<std::size_t>(i)].Get();
        if (!slot) continue;
        slot->GetGameObject()->SetActive(i < shown);
        if (i >= shown) continue;
        // Slots from index 3 on, and slots the list has no sprite for, get an empty name: with two
        // sprites, slot 2 gets one as well.
        const std::string sprite = i < 3 && i < static_cast<int>(sprites.size()) ? sprites[static_cast<std::size_t>(i)] : std::string();
        slot->SetRewardIcon(config, sprite, i == 0 ? amountFirstIcon : 1);
    }
}

void ExpeditionObject::SetObjectSelected() {
    if (m_OfferRoot) m_OfferRoot->SetActive(false);
    if (titleImage) titleImage->GetGameObject()->SetActive(false);
    if (m_TimerRoot) m_TimerRoot->SetActive(true);
    // Without its band the title is written in the band's colour on the card itself.
    if (textExpedition) textExpedition->color = m_TitleColor;
    for (std::size_t i = 0; i < rewardIcons.size(); ++i)
        if (rewardIcons[i]) rewardIcons[i]->Dim(i == 0);
}

void ExpeditionObject::SetProgress(float passed, float total) {
    // The total must not be negative, or the clamp's bounds would cross. With 75 passed of 60 the
    // value stays at 60, so the bar is full and the countdown shows zero; a total of 0 also gives
    // a full bar and avoids the division.
    const float clamped = std::clamp(passed, 0.0f, total);
    if (bar) bar->SetFillAmount(total > 0 ? clamped / total : 1.0f);
    if (timerTextActivate) timerTextActivate->SetText(TextLib::ToDaysTime(total - clamped, true));
}

float ExpeditionObject::Height() const {
    const ui::RectTransform* rect = main_ract.Get();
    return rect ? rect->GetRect().height : 0.0f;
}
