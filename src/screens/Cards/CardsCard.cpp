/*
 * Draws one card slot as owned or locked and reports its taps. SetActiveState and SetPassiveState
 * switch the same two parts in opposite ways and both store Desc, while SetGetCardState lays the
 * chest marks over the slot. A clone is made in two steps, the copy constructor and then OnCloned,
 * and needs its own Init before it reacts to taps.
 */
#include "screens/Cards/CardsCard.h"

#include <cmath>


void CardsCard::Init() {
    // Without a click catcher m_Bound stays false, so a later call can still bind the tap.
    if (m_Bound || !click_catcher) return;
    m_Bound = true;
    engine::Ref<CardsCard> self(this);
    click_catcher->AddClickCallback([self] {
        if (self) self->CatchClick();
    });
}

ui::Color CardsCard::RarityColor(const CardDescription& desc) const {
    // Without a colour config the card is tinted white.
    return colors_config ? colors_config->GetColor(static_cast<int>(desc.Config().rarity)) : ui::Color{1, 1, 1, 1};
}

std::string CardsCard::ValueText(float value) {
    // Two decimals at most, and none that read as zero: "x1.25", "x2".
    const long hundredths = std::lround(value * 100.0f);
    // Working in whole hundredths avoids float digits in the text: 1.5 becomes 150, then "1" and a
    // rest of 50, and after trimming "x1.5".
    std::string text = std::to_string(hundredths / 100);
    const long rest = hundredths % 100;
    if (rest != 0) {
        // A rest below 10 needs its zero: 1.05 gives 105 and a rest of 5, which must read "1.05"
        // and not "1.5".
        text += "." + std::string(rest < 10 ? "0" : "") + std::to_string(rest);
        while (text.back() == '0') text.pop_back();
    }
    return "x" + text;
}

void CardsCard::SetActiveState(CardDescription& desc) {
    IsActive = true;
    Desc = &desc;
    if (active_part) active_part->SetActive(true);
    if (passive_image) passive_image->GetGameObject()->SetActive(false);
    if (character_preview) character_preview->sprite = desc.Config().preview;
    const ui::Color color = RarityColor(desc);
    if (level_progress) level_progress->SetValues(desc.Level(), desc.Progress(), desc.Treshold(), color);
    if (background) background->color = color;
    if (value_lbl) value_lbl->SetText(ValueText(desc.Value()));
}

void CardsCard::SetPassiveState(const std::string& sprt, CardDescription& desc) {
    IsActive = false;
    Desc = &desc;
    if (active_part) active_part->SetActive(false);
    if (passive_image) {
        passive_image->GetGameObject()->SetActive(true);
        passive_image->sprite = sprt;
        passive_image->color = RarityColor(desc);
    }
}

// With a threshold of 10, a start count of 8 and an end count of 3, a level-up shows 10 - 8 + 3 =
// "+5". Without one, going from 3 to 7 shows "+4".
void CardsCard::SetGetCardState(const CardProgressResult& result) {
    if (plusAmountCard) plusAmountCard->GetGameObject()->SetActive(true);
    if (lblLvlArrow) lblLvlArrow->GetGameObject()->SetActive(true);
    if (arrowLvlUp) arrowLvlUp->SetActive(result.HasLevelUp());
    if (newTextCard) newTextCard->SetActive(result.NewCard());
    // Across a level boundary the copies are what closed the old level plus what the new one holds.
    const int gained = result.HasLevelUp() ? result.Treshold() - result.StartCount + result.EndCount() : result.EndCount() - result.StartCount;
    if (plusAmountCard) plusAmountCard->SetText("+" + std::to_string(gained));
    if (lblLvlArrow) lblLvlArrow->SetText(std::to_string(result.EndLevel()));
}

// Takes over the other card's description, always in the owned look. A card without a description
// leaves the content unchanged, and hiding the check here does not touch m_Selected.
void CardsCard::SetNeededCard(CardsCard& neededCard) {
    if (check) check->SetActive(false);
    if (neededCard.Desc) SetActiveState(*neededCard.Desc);
}

void CardsCard::SetSelected(bool selected) {
    m_Selected = selected;
    if (check) check->SetActive(selected);
}

void CardsCard::SetHideCard(bool hide) {
    if (openCard) openCard->SetActive(!hide);
}

// Desc, the selection and m_Bound keep their defaults in the copy, as do OnClick and ReturnInPool.
// The part references still point at the original's objects until OnCloned runs.
CardsCard::CardsCard(const CardsCard& other)
    : engine::Component(other),
      background(other.background),
      check(other.check),
      active_part(other.active_part),
      passive_image(other.passive_image),
      character_preview(other.character_preview),
      level_progress(other.level_progress),
      value_lbl(other.value_lbl),
      colors_config(other.colors_config),
      openCard(other.openCard),
      newTextCard(other.newTextCard),
      plusAmountCard(other.plusAmountCard),
      lblLvlArrow(other.lblLvlArrow),
      arrowLvlUp(other.arrowLvlUp),
      click_catcher(other.click_catcher) {}

// Without this step a clone would draw on the original's parts. A new scene reference has to be
// added both here and in the copy constructor; colors_config is shared data and needs no
// remapping.
void CardsCard::OnCloned(const engine::CloneMap& map) {
    map.Remap(background);
    map.Remap(check);
    map.Remap(active_part);
    map.Remap(passive_image);
    map.Remap(character_preview);
    map.Remap(level_progress);
    map.Remap(value_lbl);
    map.Remap(openCard);
    map.Remap(newTextCard);
    map.Remap(plusAmountCard);
    map.Remap(lblLvlArrow);
    map.Remap(arrowLvlUp);
    map.Remap(click_catcher);
}
