#include "ui/Widgets/BuyHCButton.h"

#include <fmt/format.h>

void BuyHCButton::Init(float hc_price) {
    price = hc_price;
    // The shortest text that reads back as the same real: 25 shows "25", 2.5 shows "2.5".
    if (ui::Text* label = price_label.Get()) label->SetText(fmt::format("{}", price));
}
