/*
 * Writes one mine's values into whichever of its widgets are set; GridMineInfo calls it for each
 * open mine.
 */
#include "screens/Views/MineInfo.h"

#include "core/TextLib.h"
#include "core/TextLocalizer.h"
#include "platform/engine/GameObject.h"
#include "world/Locations/LocationsController.h"

void MineInfo::SetInfo(const std::string& iconSprite, const BigIntegerWrapper& currency, float buffSeconds, bool currentLocation) {
    if (ui::Image* picture = icon.Get()) picture->sprite = iconSprite;
    if (ui::Text* buff = amountBuff.Get()) buff->SetText(TextLib::ToDaysTime(buffSeconds, true));
    if (ui::Text* amount = amountCurrency.Get())
        amount->SetText(currentLocation ? TextLocalizer::Localize(m_CurrentLocationKey) : currency.ToShortValue());
    // Zero hides the plate, which is also what GridMineInfo passes when it finds no boost service.
    if (engine::GameObject* plate = bottonPart.Get()) plate->SetActive(buffSeconds > 0);
    // Reads the slot's locationKey, so the key has to be set before SetInfo is called.
    if (ui::Image* coin = CurencyIcon.Get())
        if (const LocationsController* locations = LocationsController::Instance()) coin->sprite = locations->GetCurrentSpriteCurrency(locationKey);
}

// Only references need remapping; locationKey is a plain value.
void MineInfo::OnCloned(const engine::CloneMap& map) {
    map.Remap(icon);
    map.Remap(amountCurrency);
    map.Remap(amountBuff);
    map.Remap(bottonPart);
    map.Remap(CurencyIcon);
    map.Remap(m_Title);
}
