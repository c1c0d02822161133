/*
 * Turns a booster description into one of the card's three looks. SetNotActiveDesctiption picks
 * the buy or can-activate look and SetActiveDesctiption the running one; both store the
 * description first, because the face, value and price are read from it. Each look sets colours,
 * icons, button, badges and timer anew, since a card may pass from one look to another. Only the
 * running look starts the timer, which rewrites the label and raises OnActiveTimerEnd at its end.
 */
#include "screens/Boosters/BoosterCard.h"

#include <algorithm>

#include "core/TextLib.h"
#include "core/TextLocalizer.h"
#include "platform/engine/GameObject.h"
#include "progression/Boosters/BoosterController.h"

void BoosterCard::Awake() {
    if (!btn) return;
    engine::Ref<BoosterCard> self(this);
    // The listener holds a reference it can test, so a tap after the card is gone does nothing.
    btn->onClick.AddListener([self] {
        if (self) self->OnClick.Invoke(self.Get());
    });
}

const BoosterCardConfig& BoosterCard::Config() {
    // A card with no config from the scene loads one on first use and keeps it.
    if (!config) config = BoosterCardConfig::Load();
    return *config;
}

void BoosterCard::SetNotActiveDesctiption(const BoosterDescriptionPtr& desc) {
    description = desc;
    if (!desc || !desc->config) return;
    SetIsInstantCash(desc->config->IsInstantCash());
    // Owning comes before buying: a booster with a count of 2 that is also in today's pool shows
    // the activate button. With neither, only the face changes.
    if (desc->Count() > 0) SetCanActivate(desc->config->icon, desc->Count(), desc->config->time);
    else if (desc->daily_pool_flag) SetCanBuy(desc->config->icon, desc->config->time);
}

// Exactly one of the two faces is on. The multiplier text is emptied for instant cash, and the
// cash text is left alone for a multiplier.
void BoosterCard::SetIsInstantCash(bool isInst) {
    if (m_Booster) m_Booster->SetActive(!isInst);
    if (m_Inst) m_Inst->SetActive(isInst);
    if (m_ValueText) m_ValueText->SetText(description && description->config && !isInst ? ToString(description->config->value) : std::string());
    if (!isInst || !m_CashText) return;
    BoosterController* boosters = BoosterController::Instance();
    const bool known = boosters && description && description->config;
    // The amount is worked out at this call and does not follow later changes; without a
    // controller or description the text is empty.
    m_CashText->SetText(known ? "+ " + boosters->InstantCashAmount(*description->config).ToShortValue() : std::string());
}

void BoosterCard::ApplyColors(const ColorPair& colors) {
    if (back_head) back_head->color = colors.title;
    if (back_main) back_main->color = colors.main;
}

void BoosterCard::ShowButton(const std::string& sprite, const std::string& textKey, ui::Color outline) {
    if (btn) btn->GetGameObject()->SetActive(true);
    if (btn_lbl) btn_lbl->SetText(TextLocalizer::Localize(textKey));
    m_ButtonOutline = outline;
    if (btn_image) btn_image->sprite = sprite;
}

void BoosterCard::ShowPrice(bool show) {
    const float price = show && description && description->config ? description->config->price : 0;
    // A price of 0 or less counts as no price, and the caption then gets the whole button. The
    // text drops fractions, so 49.9 reads 49.
    show = show && price > 0;
    if (btn_price) btn_price->SetActive(show);
    if (btn_price_lbl) btn_price_lbl->SetText(show ? std::to_string(static_cast<long long>(price)) : std::string());
    if (auto* caption = btn_lbl ? btn_lbl->GetGameObject()->GetComponent<ui::RectTransform>() : nullptr) {
        const float width = btn && btn->GetGameObject()->GetComponent<ui::RectTransform>() ? btn->GetGameObject()->GetComponent<ui::RectTransform>()->GetSizeDelta().x : 0;
        // The left half of the button for the caption while the price takes the right half.
        caption->SetAnchoredPosition({show ? -width / 4 : 0, caption->GetAnchoredPosition().y});
        // On a button 300 wide the caption is 150 wide at x = -75 beside a price, or 280 wide at 0
        // without one.
        caption->SetSizeDelta({show ? width / 2 : width - 20, caption->GetSizeDelta().y});
    }
}

// Both faces get the picture, so it is right whichever one is on. The big icon belongs to the
// running look and is switched off.
void BoosterCard::ShowSmallIcon(const std::string& icon) {
    if (icon_big) icon_big->GetGameObject()->SetActive(false);
    if (icon_small) {
        icon_small->sprite = icon;
        icon_small->GetGameObject()->SetActive(true);
    }
    if (icon_small_inst) icon_small_inst->sprite = icon;
}

void BoosterCard::SetCanBuy(const std::string& icon, float time) {
    const BoosterCardConfig& looks = Config();
    if (hypno) hypno->SetActive(false);
    ApplyColors(looks.BuyColors());
    ShowButton(looks.BuyBtnSprt(), looks.BuyBtnText(), looks.OutLineColorActive());
    // Reads the price from the stored description, not from an argument, so the description has to
    // be set before this look is chosen.
    ShowPrice(true);
    ShowSmallIcon(icon);
    // The booster's own picture on the cash plate belongs to an owned one.
    if (icon_small_value_inst) icon_small_value_inst->GetGameObject()->SetActive(false);
    m_CanBuyColor = kCanBuyColor;
    if (back_head_value_inst) back_head_value_inst->color = m_CanBuyColor;
    if (notify) notify->SetActive(false);
    if (notify_inst) notify_inst->SetActive(false);
    // A countdown left from a running look would go on overwriting the label, which here shows the
    // booster's full duration.
    timer.KillTimer();
    if (timer_lbl) timer_lbl->SetText(TextLib::ToDaysTime(time, true));
    cardState = CardState::Buy;
}

void BoosterCard::SetCanActivate(const std::string& icon, int cnt, float time) {
    const BoosterCardConfig& looks = Config();
    if (hypno) hypno->SetActive(false);
    ApplyColors(looks.CanActivateColors());
    ShowButton(looks.ActivateBtnSprt(), looks.ActivateBtnText(), looks.OutLineColorActivate());
    ShowPrice(false);
    ShowSmallIcon(icon);
    if (icon_small_value_inst) {
        icon_small_value_inst->sprite = icon;
        icon_small_value_inst->GetGameObject()->SetActive(!icon.empty());
    }
    // A single owned booster gets no badge; with 3 both faces read "3". Hidden badges have their
    // text emptied too.
    const bool badges = cnt > 1;
    for (auto [badge, label] : {std::pair{notify.Get(), notify_lbl.Get()}, std::pair{notify_inst.Get(), notify_inst_lbl.Get()}}) {
        if (badge) badge->SetActive(badges);
        if (label) label->SetText(badges ? std::to_string(cnt) : std::string());
    }
    m_CanActivateColor = kCanActivateColor;
    if (back_head_value_inst) back_head_value_inst->color = m_CanActivateColor;
    // Stopped for the same reason as in the buy look: the label shows the full duration, not time
    // left.
    timer.KillTimer();
    if (timer_lbl) timer_lbl->SetText(TextLib::ToDaysTime(time, true));
    cardState = CardState::CanActivate;
}

void BoosterCard::SetActiveDesctiption(const BoosterDescriptionPtr& desc) {
    description = desc;
    if (!desc || !desc->config) return;
    SetIsInstantCash(desc->config->IsInstantCash());
    // A description without running data counts as having no time left.
    SetActivated(desc->config->icon, desc->data ? desc->data->TimeLeft() : 0);
}

void BoosterCard::SetActivated(const std::string& icon, float time) {
    const BoosterCardConfig& looks = Config();
    if (hypno) hypno->SetActive(true);
    ApplyColors(looks.ActiveColors());
    if (btn) btn->GetGameObject()->SetActive(false);
    // Comes after SetIsInstantCash, which may just have switched the cash face on; a running card
    // does not show it.
    if (m_Inst) m_Inst->SetActive(false);
    if (icon_small) icon_small->GetGameObject()->SetActive(false);
    if (notify) notify->SetActive(false);
    if (notify_inst) notify_inst->SetActive(false);
    if (icon_big) {
        icon_big->sprite = icon;
        icon_big->GetGameObject()->SetActive(true);
    }
    if (icon_small_inst) icon_small_inst->sprite = icon;
    cardState = CardState::Active;
    engine::Ref<BoosterCard> self(this);
    // The first callback refreshes the label while the time runs, the second reports the end. Both
    // test the reference, as the card may be gone by then.
    timer.SetTimer(0, time, [self] {
        if (self) self->WriteTimeLeft();
    },
                   [self] {
                       if (self) self->OnActiveTimerEnd.Invoke(self.Get());
                   });
    // Written at once, so the label does not show the previous look's text until the first tick. A
    // negative time reads as 0.
    if (timer_lbl) timer_lbl->SetText(TextLib::ToDaysTime(std::max(time, 0.0f), true));
}

void BoosterCard::SetEnableButton(bool value) {
    // The button stays visible; it only stops reacting to taps.
    if (btn) btn->interactable = value;
}

void BoosterCard::WriteTimeLeft() {
    // Clamped because the time left may dip below zero at the last tick.
    if (timer_lbl) timer_lbl->SetText(TextLib::ToDaysTime(std::max(timer.TimeLeft(), 0.0f), true));
}
