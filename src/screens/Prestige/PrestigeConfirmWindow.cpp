/*
 * Shows what a prestige of one location would bring and carries it out when the wallet meets the
 * price. SetLocation must come before Show: it stores the key and price that the later steps read.
 * While the window is open, wallet changes run UpdateSoftCur, and a tap runs ListenClick, which
 * checks the price again before asking PrestigeController for the reset. After a successful reset
 * the window closes and hands the key to the popup.
 */
#include "screens/Prestige/PrestigeConfirmWindow.h"

#include "core/CompositeFormat.h"
#include "core/Hollin/Beans.h"
#include "core/NumberCulture.h"
#include "core/TextLocalizer.h"
#include "screens/Common/WindowClose.h"
#include "screens/Prestige/ResetPrestiguePopap.h"
#include "ui/Hud/SCPopup.h"
#include "world/Currency/SoftCurrencyController.h"
#include "world/Locations/LocationsController.h"
#include "world/Prestige/PrestigeController.h"

namespace {
std::string Multiplier(float bonus) { return "x" + NumberCulture::General(bonus); }
}  // namespace

void PrestigeConfirmWindow::AtInit() {
    Window::SetIsNotNeedAddToStack(true);
    if (button) m_Click = button->onClick.Subscribe([this] { ListenClick(); });
    m_Close = WindowClose::WhileHeld(closeButton, this);
}

PrestigeConfirmWindow& PrestigeConfirmWindow::SetLocation(const LocationKey& location) {
    key = location;
    // Cleared first, so a location without a prestige config can't keep the price of the one shown
    // before.
    price.reset();
    auto* locations = LocationsController::Instance();
    auto* prestiges = PrestigeController::Instance();
    auto config = prestiges ? prestiges->GetLocationConfig(key) : (locations ? locations->GetLocationConfig(key) : nullptr);
    auto prestigeConfig = prestiges ? prestiges->GetPrestigeConfig(key) : nullptr;
    const int level = prestiges ? prestiges->GetPrestigeLevel(key) : 0;
    // At level 3 the stars 0, 1 and 2 are on and the rest off; a level above the row's size simply
    // lights the whole row.
    for (std::size_t i = 0; i < stars_row.size(); ++i)
        if (stars_row[i]) stars_row[i]->GetGameObject()->SetActive(static_cast<int>(i) < level);
    const std::string title = config ? config->Title() : key.ToString();
    if (lbl_title) lbl_title->SetText(title);
    if (lbl_info) lbl_info->SetText(CompositeFormat::Format(TextLocalizer::Localize(format), {title}));
    if (lbl_lvl_now) lbl_lvl_now->SetText(std::to_string(level));
    if (lbl_lvl_next) lbl_lvl_next->SetText(std::to_string(level + 1));
    if (lbl_profin_now) lbl_profin_now->SetText(Multiplier(PrestigeController::BonusOf(prestigeConfig.get(), level)));
    if (lbl_profin_next) lbl_profin_next->SetText(Multiplier(PrestigeController::BonusOf(prestigeConfig.get(), level + 1, false)));
    if (prestigeConfig) price = prestigeConfig->GetPrestigePrice(level);
    UpdateSoftCur();
    if (locations) SetIcon(locations->GetCurrentSpriteCurrency(key));
    if (ivan && config) ivan->sprite = config->IvanOnGold();
    return *this;
}

bool PrestigeConfirmWindow::ValidatePrice() const {
    // A price table that has ended (-1) offers no prestige to buy.
    if (!price || *price < BigIntegerWrapper(0)) return false;
    auto* soft = SoftCurrencyController::Instance();
    return soft && soft->CanBuyAtIsland(*price, key.island);
}

// The price has three states: none gives an empty text, a negative one the "max" text and a locked
// button, any other its short value. A price that is merely too high changes only the colour; the
// button stays tappable so that ListenClick can answer with the currency popup.
void PrestigeConfirmWindow::UpdateSoftCur() {
    if (!lbl_price) return;
    const bool maxed = price && *price < BigIntegerWrapper(0);
    lbl_price->SetText(!price ? std::string() : maxed ? TextLocalizer::Localize("PrestigeConfirm_Max") : price->ToShortValue());
    lbl_price->color = price_colors.GetColor(ValidatePrice());
    if (button) button->interactable = !maxed;
}

void PrestigeConfirmWindow::ListenClick() {
    if (!ValidatePrice()) {
        if (!price || *price >= BigIntegerWrapper(0)) SCPopup::ShowPopup(key.island);
        return;
    }
    auto* prestiges = PrestigeController::Instance();
    // A refused reset leaves the window open, with no callback and no popup.
    if (!prestiges || !prestiges->ResetPrestige(key)) return;
    if (m_BuyPrestige) m_BuyPrestige();
    Close();
    ShowPopap();
}

void PrestigeConfirmWindow::ShowPopap() {
    if (popap) popap->Set(key).Show();
}

void PrestigeConfirmWindow::SetIcon(const std::string& sprite) {
    for (auto* image : {&priceIcon, &bottonLineIcon, &leftCardIcon, &rightCardIcon})
        if (*image) (*image)->sprite = sprite;
}

void PrestigeConfirmWindow::AtShow() {
    GetGameObject()->SetActive(true);
    if (auto* soft = SoftCurrencyController::Instance())
        m_Wallet = soft->AfterChangeValue.Subscribe([this](const Utility::Datas::IReadOnlyBigIntegerWrapper&, Island) { UpdateSoftCur(); });
    // The wallet may have changed between SetLocation and this moment, so the colour is worked out
    // again.
    UpdateSoftCur();
}

void PrestigeConfirmWindow::AtClose() {
    // The subscription lasts only while the window is open; AtShow makes a new one.
    m_Wallet = {};
    GetGameObject()->SetActive(false);
}
