#include "screens/Boosters/BoosterCard.h"

#include "core/TextLib.h"
#include "core/TextLocalizer.h"

void BoosterCard::Awake() {
    if (!button) return;
    engine::Ref<BoosterCard> self(this);
    button->onClick.AddListener([self] {
        if (self) self->OnClick.Invoke(self.Get());
    });
}

void BoosterCard::ShowCommon(const BoosterDescription& desc) {
    if (icon) icon->sprite = desc.config->icon;
    if (valueText) valueText->SetText(desc.config->IsInstantCash() ? std::string() : ToString(desc.config->value));
    if (valuePlate) valuePlate->SetActive(!desc.config->IsInstantCash());
    if (icon_small) icon_small->GetGameObject()->SetActive(desc.config->IsInstantCash());
}

void BoosterCard::SetNotActiveDesctiption(const BoosterDescriptionPtr& desc) {
    description = desc;
    m_Active = false;
    m_Timer.KillTimer();
    if (!desc) return;
    ShowCommon(*desc);
    if (back) back->sprite = m_BackSprite;
    if (timeText) timeText->SetText(TextLib::ToHoursTime(desc->config->time, true));
    if (countText) countText->SetText(desc->Count() > 0 ? "x" + std::to_string(desc->Count()) : TextLocalizer::Localize(m_BuyKey));
}

void BoosterCard::SetActiveDesctiption(const BoosterDescriptionPtr& desc) {
    description = desc;
    m_Active = true;
    if (!desc) return;
    ShowCommon(*desc);
    if (back) back->sprite = m_ActiveBackSprite;
    if (countText) countText->SetText(TextLocalizer::Localize(m_ActiveKey));
    const float left = desc->data->TimeLeft();
    engine::Ref<BoosterCard> self(this);
    m_Timer.SetTimer(0, left, [self] {
        if (self) self->WriteTimeLeft();
    },
                     [self] {
                         if (self) self->OnActiveTimerEnd.Invoke(self.Get());
                     });
    WriteTimeLeft();
}

void BoosterCard::WriteTimeLeft() {
    if (timeText) timeText->SetText(TextLib::ToDaysTime(std::max(m_Timer.TimeLeft(), 0.0f), true));
}
