/*
 * Fills one row of the prestige window and turns its taps into events. Init hands over the sources
 * first; then SetActiveState or SetPassiveState stores the location and switches between the two
 * halves of the row. A row in the passive state also follows the paying wallet while it is
 * enabled, to keep the price's colour right. A buy tap checks price, money and prestige again
 * before OnBuy is invoked; the purchase itself is left to the listeners.
 */
#include "ui/Prestige/PrestigeLine.h"

#include <cfenv>
#include <cmath>

#include "core/CompositeFormat.h"
#include "core/DebugExtension.h"
#include "core/Hollin/Beans.h"
#include "core/NumberCulture.h"
#include "core/TextLocalizer.h"
#include "production/ProductionMaster.h"
#include "production/Interfaces/IBoosterController.h"
#include "production/Interfaces/ICardsCollection.h"
#include "production/Interfaces/IResearchLocationBonus.h"
#include "ui/Hud/LacksPrestigePopup.h"
#include "ui/Hud/SCPopup.h"
#include "world/Locations/LocationsController.h"
#include "world/Prestige/PrestigeController.h"

namespace Windows::Prestige {

using Utility::Datas::BigIntegerWrapper;

// Copies just what is set in the template. The location, level, sources, event listeners and
// subscriptions start fresh, so a clone never answers for the row it was copied from. A new
// template field must be added here, and in OnCloned too if it refers to an object.
PrestigeLine::PrestigeLine(const PrestigeLine& other)
    : engine::Component(other),
      IPoolReturner(),
      active_part(other.active_part),
      passive_part(other.passive_part),
      price_colors(other.price_colors),
      prestige_lvl_lbl(other.prestige_lvl_lbl),
      name_lbl(other.name_lbl),
      passive_income_lbl(other.passive_income_lbl),
      income_lbl(other.income_lbl),
      prestige_bonus(other.prestige_bonus),
      cards_bonus(other.cards_bonus),
      research_bonus(other.research_bonus),
      total_bonus(other.total_bonus),
      open_price_lbl(other.open_price_lbl),
      passive_name_lbl(other.passive_name_lbl),
      icon_img(other.icon_img),
      iconPrice(other.iconPrice),
      iconCoin(other.iconCoin),
      prestige_button(other.prestige_button),
      buy_button(other.buy_button),
      m_HighlightColor(other.m_HighlightColor),
      m_PricePrestigeText(other.m_PricePrestigeText),
      m_EnoughTextColor(other.m_EnoughTextColor),
      m_EnoughOutlineTextColor(other.m_EnoughOutlineTextColor),
      m_LacksTextColor(other.m_LacksTextColor),
      m_LacksOutlineTextColor(other.m_LacksOutlineTextColor) {}

// The copied references still point at the template's own children. Each is remapped in place,
// hence the lists of addresses; without this a clone would write its texts into the template.
void PrestigeLine::OnCloned(const engine::CloneMap& map) {
    for (auto* object : {&active_part, &passive_part}) map.Remap(*object);
    for (auto* text : {&prestige_lvl_lbl, &name_lbl, &passive_income_lbl, &income_lbl, &prestige_bonus, &cards_bonus, &research_bonus,
                       &total_bonus, &open_price_lbl, &passive_name_lbl, &m_PricePrestigeText})
        map.Remap(*text);
    for (auto* image : {&icon_img, &iconPrice, &iconCoin}) map.Remap(*image);
    map.Remap(prestige_button);
    map.Remap(buy_button);
}

void PrestigeLine::Start() {
    if (ui::Button* buy = buy_button.Get()) m_BuyTap = buy->onClick.Subscribe([this] { ListenBuyClick(); });
    if (ui::Button* prestige = prestige_button.Get()) m_PrestigeTap = prestige->onClick.Subscribe([this] { ListenPrestigeClick(); });
}

void PrestigeLine::OnEnable() {
    auto* soft = SoftCurrencyController::Instance();
    if (!soft) return;
    m_Wallet = soft->AfterChangeValue.Subscribe([this](const Utility::Datas::IReadOnlyBigIntegerWrapper&, Island island) {
        // An owned row shows no price, and a change in another island's wallet cannot alter this
        // one's colour.
        if (!m_Active && Config && island == GetCurrencyIsland(Key())) UpdateSoftCurrency(island);
    });
}

void PrestigeLine::OnDisable() { m_Wallet = {}; }

// Call it before SetActiveState, which reads the sources. They are replaced on every call, so
// leaving them out clears the earlier ones.
void PrestigeLine::Init(LocationsConfigController* locationsConfigController, Sources sources) {
    if (!m_LocationsConfigController) m_LocationsConfigController = locationsConfigController;
    m_Sources = sources;
}

// With one decimal, 2.25 becomes 22.5, then 22, and reads 2.2, while 1.75 becomes 17.5, then 18,
// and reads 1.8.
std::string PrestigeLine::Round(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // nearbyint keeps the default rounding mode: half-way values go to the even digit.
    return NumberCulture::General(std::nearbyint(value * scale) / scale);
}

Island PrestigeLine::GetCurrencyIsland(const LocationKey& key) {
    // Subtracting 1 relies on the islands being numbered in sequence. Island1 has no island before
    // it and the event location stands outside the sequence, so both pay with their own money.
    if (key.location == Location::Location1 && key.island != Island::Island1 && key.island != Island::EventLocation)
        return static_cast<Island>(static_cast<int>(key.island) - 1);
    return key.island;
}

// The stored state changes even when the config is null; the labels then keep their old content.
void PrestigeLine::SetActiveState(std::shared_ptr<LocationConfig> config, int level, float achievementBonus) {
    Config = std::move(config);
    Level = level;
    m_Active = true;
    if (active_part) active_part->SetActive(true);
    if (passive_part) passive_part->SetActive(false);
    if (!Config) return;
    const LocationKey key = Key();

    const ICardsCollection* cardsCollection = m_Sources.cards;
    const IResearchLocationBonus* research = m_Sources.research;
    const IBoosterController* boosters = m_Sources.boosters;
    auto* prestiges = PrestigeController::Instance();
    const float cards = cardsCollection ? cardsCollection->GetPassiveBonus() : 1.0f;
    const float researchBonus = research ? research->GetLocationProductionBonus(key) : 1.0f;
    // The config's temporary shared pointer lives to the end of this statement, so the raw pointer
    // stays valid during the call.
    const float prestige = PrestigeController::BonusOf(prestiges ? prestiges->GetPrestigeConfig(key).get() : nullptr, level);
    // The achievement bonus is a percentage, the others are factors: cards 1.5, research 2,
    // prestige 3 and achievements 10 give 1.5 * 2 * 3 * 1.1 = 9.9.
    const double total = static_cast<double>(cards) * researchBonus * prestige * (1.0 + achievementBonus / 100.0);
    // The booster counts in the income label but not in the total: a total of 9.9 with a booster
    // of 2 reads x19.8.
    const double income = total * (boosters ? boosters->Effect() : 1.0f);

    if (name_lbl) name_lbl->SetText(Config->Title());
    if (icon_img) icon_img->sprite = Config->PrestigeIcon();
    if (prestige_lvl_lbl) prestige_lvl_lbl->SetText(std::to_string(level));
    if (passive_income_lbl) {
        auto* production = ProductionMaster::Instance();
        // What the location's coins do a second while it is played, as the HUD's counter says it.
        passive_income_lbl->SetText((production ? production->IncomePerSecondText(key) : std::string("0")) + "/s");
    }
    if (income_lbl) income_lbl->SetText("x" + Round(income, 1));
    // Level 5 still shows the button, level 6 hides it.
    if (prestige_button) prestige_button->GetGameObject()->SetActive(level < m_MaxPrestigeButtonLevel);
    // Inside the lambda, key is the text's localization key and hides the LocationKey outside.
    auto highlight = [this](ui::Text* label, const char* key, const std::string& number) {
        if (label) label->SetText(m_TextFormatter.HighlightText(TextLocalizer::Localize(key), number, m_HighlightColor));
    };
    highlight(prestige_bonus.Get(), m_KeyPrestige, Round(prestige, 1));
    highlight(cards_bonus.Get(), m_KeyCardsSelected, Round(cards, 1));
    highlight(research_bonus.Get(), m_KeyResearch, Round(researchBonus, 1));
    highlight(total_bonus.Get(), m_KeyTotalMultiply, Round(total, 4));
    // An event location gets no visible row: the whole object is switched off, not just one half.
    if (key.island == Island::EventLocation) GetGameObject()->SetActive(false);
    auto* locations = LocationsController::Instance();
    if (iconCoin && locations) iconCoin->sprite = locations->GetCurrentSpriteCurrency(key);
}

void PrestigeLine::SetPassiveState(std::shared_ptr<LocationConfig> config) {
    Config = std::move(config);
    Level = 0;
    // From here on the wallet subscription may recolour the price.
    m_Active = false;
    if (active_part) active_part->SetActive(false);
    if (passive_part) passive_part->SetActive(true);
    if (!Config) return;
    if (passive_name_lbl) passive_name_lbl->SetText(Config->Title());
    if (icon_img) icon_img->sprite = Config->PrestigeIcon();
    // The price is paid from this island's wallet, so the colour and the currency icon both go by
    // it, not by the location's own island.
    const Island paying = GetCurrencyIsland(Key());
    UpdateSoftCurrency(paying);
    SetPricePrestigeText();
    if (open_price_lbl) open_price_lbl->SetText(OpenPrice().ToShortValue());
    auto* locations = LocationsController::Instance();
    if (iconPrice && locations) iconPrice->sprite = locations->GetSpriteCurrency(LocationKey(paying, Location::Location1));
}

// PrestigeController's table comes first, then the one from the given controller or, if none was
// given, from the registered bean. With no table at all the price is -1, which callers must treat
// as not for sale, not as an amount.
BigIntegerWrapper PrestigeLine::OpenPrice() const {
    std::shared_ptr<CoreGameplay::BalancePrestige::PrestigeConfig> prestige;
    if (auto* prestiges = PrestigeController::Instance(); prestiges && Config) prestige = prestiges->GetPrestigeConfig(Key());
    auto* configs = m_LocationsConfigController ? m_LocationsConfigController.Get() : Hollin::Beans::Find<LocationsConfigController>();
    if (!prestige && configs && Config) prestige = configs->GetPrestigeConfig(Key());
    if (!prestige) {
        DebugExtension::LogError(*this, "no prestige table of " + Key().ToString() + "; the location cannot be bought here");
        return BigIntegerWrapper(-1);
    }
    return BigIntegerWrapper(prestige->OpenPrice());
}

BigIntegerWrapper PrestigeLine::Balance(Island island) const {
    auto* soft = SoftCurrencyController::Instance();
    return soft ? BigIntegerWrapper(*soft->GetCurrencyValue(island)) : BigIntegerWrapper();
}

void PrestigeLine::UpdateSoftCurrency(Island islandSoft) {
    const BigIntegerWrapper price = OpenPrice();
    // A balance equal to the price is enough. The test against 0 keeps the -1 of a missing table
    // from passing as a price that any wallet can pay.
    const bool enough = price >= BigIntegerWrapper(0) && price <= Balance(islandSoft);
    if (open_price_lbl) open_price_lbl->color = price_colors.GetColor(enough);
}

// A total of 3 against a need of 5 reads "3/5" in the lacking colours; 5 against 5 is already
// enough.
void PrestigeLine::SetPricePrestigeText() {
    auto* prestiges = PrestigeController::Instance();
    auto* locations = LocationsController::Instance();
    const int total = prestiges ? prestiges->GetAllPrestigeLevel() : 0;
    const int needed = locations ? locations->GetPrestigeBuyPrice(Key()) : 0;
    const bool lacks = total < needed;
    if (ui::Text* text = m_PricePrestigeText.Get()) {
        text->SetText(std::to_string(total) + "/" + std::to_string(needed));
        text->color = lacks ? m_LacksTextColor : m_EnoughTextColor;
    }
    // The outline is stored in a field of its own and is updated even when the row has no
    // requirement text.
    m_PricePrestigeOutline = lacks ? m_LacksOutlineTextColor : m_EnoughOutlineTextColor;
}

void PrestigeLine::ListenBuyClick() {
    if (!Config) return;
    // Set before the checks, so both popups get the paying island and OnBuy's listeners can read
    // it from the row.
    SoftIsland = GetCurrencyIsland(Key());
    const BigIntegerWrapper price = OpenPrice();
    if (price < BigIntegerWrapper(0)) return;
    // Money is checked before prestige, so a player short of both sees the money popup alone.
    if (price > Balance(SoftIsland)) {
        SCPopup::ShowPopup(SoftIsland);
        return;
    }
    auto* prestiges = PrestigeController::Instance();
    auto* locations = LocationsController::Instance();
    const int total = prestiges ? prestiges->GetAllPrestigeLevel() : 0;
    if (locations && total < locations->GetPrestigeBuyPrice(Key())) {
        LacksPrestigePopup::ShowPopup(SoftIsland);
        // Brings the total and its colour in the row up to date with the numbers that have just
        // refused the purchase.
        SetPricePrestigeText();
        return;
    }
    // Nothing has been deducted at this point; the listener gets the row and finds Config and
    // SoftIsland in it.
    OnBuy.Invoke(this);
}

}  // namespace Windows::Prestige
