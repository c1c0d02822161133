/*
 * Works out the crossed-out price from the store's price and fits the stroke to it. An empty store
 * price clears the label and hides the stroke.
 */
#include "screens/Shop/ShopPackAddedPrice.h"

#include "platform/ui/RectTransform.h"
#include "screens/Common/ScreenHelpers.h"
#include "shop/Offers/PriceGenerator.h"
#include "shop/StorePurchasesController.h"

void ShopPackAddedPrice::Refresh() {
    std::string storePrice;
    if (m_PriceText) storePrice = m_PriceText(iappType);
    else if (StorePurchasesController* purchases = ScreenHelpers::Purchases()) storePrice = purchases->GetPrice(iappType);
    const bool known = !storePrice.empty();
    if (ui::Text* text = price.Get()) text->SetText(known ? PriceGenerator::GenerateIncreasePrice(storePrice, m_IncreaseAmount) : std::string());
    engine::GameObject* strike = m_Strike.Get();
    if (!strike) return;
    // The label already has its new text here, which the width below depends on: a price 100 wide
    // gets a stroke of 116.
    strike->SetActive(known);
    // The stroke runs over the whole price and a little past it, whatever its length.
    if (ui::Text* text = price.Get(); known && text)
        if (auto* rect = strike->GetComponent<ui::RectTransform>()) rect->SetSizeDelta({text->GetPreferredWidth() + 16, rect->GetSizeDelta().y});
}
