/*
 * Offers the income earned while away, lets a video multiply it once, and pays it when the window
 * closes. SetLocation loads an offer: the amount, the callback that pays it, and a new offer
 * number. ListenAds starts the video, and AdsCallback raises m_RewardAmount without paying. Close
 * calls Pay, which runs the callback once and then sends coins to the counter. A filled m_Collect
 * means that an offer is still unpaid, and the offer number keeps a late video result away from a
 * newer offer.
 */
#include "screens/CollectMoney/CollectMoneyWindow.h"

#include <utility>

#include "core/CompositeFormat.h"
#include "core/DebugExtension.h"
#include "core/NumberCulture.h"
#include "core/TextLocalizer.h"
#include "core/TextLib.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/services/IRewardedAds.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/RectTransform.h"
#include "screens/Common/WindowClose.h"
#include "screens/Offers/OfferBannerExtension.h"
#include "shop/ShopController.h"
#include "production/Interfaces/IResearchPassiveIncome.h"
#include "ui/Hud/CurrencyIndicator.h"
#include "ui/Hud/CurrencyIndicators.h"
#include "ui/Hud/GUIController.h"
#include "world/Locations/LocationsController.h"
#include "ads/NoAds/VideoAdsReport.h"

namespace {

// The duration text without the formatter's double spaces.
std::string CollectTimeText(float seconds) {
    std::string text = TextLib::ToDaysTime(seconds);
    // Each pair of spaces is removed entirely, so "a  b" becomes "ab", while single spaces stay.
    // The search restarts from the beginning, so longer runs shrink too: three spaces leave one.
    for (std::size_t at; (at = text.find("  ")) != std::string::npos;) text.erase(at, 2);
    return text;
}

}  // namespace

// The video doubles the amount, and the research bonus multiplies on top: no research gives 2, a
// bonus of 1.5 gives 3. The button text, the preview and the real reward use this same function,
// so they have to agree.
double CollectMoneyWindow::CurrencyMul(const IResearchPassiveIncome* research) {
    return 2.0 * (research ? static_cast<double>(research->GetPassiveIncomeBonus()) : 1.0);
}

void CollectMoneyWindow::AtInit() {
    engine::Ref<CollectMoneyWindow> self(this);
    if (ads_button)
        ads_button->onClick.AddListener([self] {
            if (self) self->ListenAds();
        });
    // Collecting is the same as closing, because Close pays the offer.
    WindowClose::OnTap(collect_button, this);
}

void CollectMoneyWindow::SetLocation(const LocationConfig& location, const BigIntegerWrapper& amount, float seconds, services::IAnalyticEvents* analytics,
                                     CollectCallback collect) {
    // The first non-null analytics object is kept; later calls do not replace it.
    if (!m_AnalyticEvents) m_AnalyticEvents = analytics;
    m_LocationKey = location.Location();
    m_Collect = std::move(collect);
    // Makes the result of a video started for the previous offer stale. If it began at offer 3 and
    // this makes it 4, ListenAds drops that result.
    ++m_Offer;
    if (start_state) start_state->SetActive(true);
    if (end_state) end_state->SetActive(false);
    m_RewardAmount = amount;
    if (time_lbl) time_lbl->SetText(CollectTimeText(seconds));
    const std::string shortAmount = amount.ToShortValue();
    if (center_value_lbl) center_value_lbl->SetText(shortAmount);
    if (before_value_lbl) before_value_lbl->SetText(shortAmount);
    // Computed ahead for the hidden end state, so AdsCallback only has to switch states. An amount
    // of 100 with a multiplier of 2 is previewed as 200.
    if (after_value_lbl) after_value_lbl->SetText((amount * CurrencyMul()).ToShortValue());
    if (ads_lbl) ads_lbl->SetText(CompositeFormat::Format(TextLocalizer::Localize("CollectMoney_Video"), {NumberCulture::General(CurrencyMul())}));

    const LocationsController* locations = LocationsController::Instance();
    const std::string currency = locations ? locations->GetSpriteCurrency(m_LocationKey) : std::string();
    for (auto& coin : m_IconCoins)
        if (ui::Image* image = coin.Get(); image && image->sprite != currency) image->sprite = currency;
    if (OfferBannerExtension* banner = m_OfferBannerExtension.Get()) banner->SetCoinCount(shortAmount, currency);
    // The event island's own pictures come with the event mine; until then it looks like any mine.
    std::string gold = locations ? locations->GetCurrentSpriteLotOfMoney(m_LocationKey) : std::string();
    if (gold.empty()) gold = DefaultSpriteGold;
    if (goldImage) goldImage->sprite = gold;
    if (goldImageAfter) goldImageAfter->sprite = gold;
    if (eventIcons) {
        // A location whose resource has no picture shows none rather than an empty box.
        const std::string& icon = location.CollectWindowResourceIcon();
        // The picture's name has to be non-empty and pass the path check before the file is looked
        // up under Sprites.
        const bool drawn = !icon.empty() && engine::IsSafeRelativePath(icon) && engine::Resources::Resolve("Sprites/" + icon + ".png");
        eventIcons->sprite = drawn ? icon : std::string();
        eventIcons->GetGameObject()->SetActive(drawn);
    }
}

// Without a shop, or once either x2 flag is set, the banner stays hidden.
void CollectMoneyWindow::AtShow() {
    if (OfferBannerExtension* banner = m_OfferBannerExtension.Get()) {
        const ShopController* shop = ShopController::Instance();
        // Only an offer on sale fills the banner.
        banner->GetGameObject()->SetActive(banner->HasSettings() && shop && !shop->x2AllFlag() && !shop->x2PassiveFlag());
    }
    GetGameObject()->SetActive(true);
}

void CollectMoneyWindow::ListenAds() {
    // One video per offer: the after state has no video button, and a second tap while one
    // plays is not a second request.
    if (m_AdShowing || !m_Collect || (end_state && end_state->ActiveSelf())) return;
    services::IRewardedAds* ads = m_RewardedAds.Get();
    if (!ads) {
        DebugExtension::LogError(*this, "no rewarded advertisements in this build");
        return;
    }
    // Set before the request, so the flag ends up right even if the callback runs before
    // ShowRewarded returns.
    m_AdShowing = true;
    engine::Ref<CollectMoneyWindow> self(this);
    const int offer = m_Offer;
    ads->ShowRewarded(m_CollectMoneyWindow, [self, offer](bool success) {
        if (!self) return;
        // Cleared before the offer check; otherwise a stale result would leave the flag set and
        // block the video of the next offer.
        self->m_AdShowing = false;
        // The window was collected, or shows another offer, by the time the video ended.
        if (offer != self->m_Offer || !self->m_Collect) return;
        self->AdsCallback(success);
    });
}

// A failed video leaves the start state and the plain amount, so the player can try again or
// collect as is.
void CollectMoneyWindow::AdsCallback(bool success) {
    if (!success) return;
    try {
        // Only the pending amount grows here; the money is handed over in Pay.
        m_RewardAmount = m_RewardAmount * CurrencyMul();
        if (start_state) start_state->SetActive(false);
        if (end_state) end_state->SetActive(true);
        LogRewardAds(m_CollectMoneyWindow);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("_SOMEERROR") + " ListenAdsCallback " + e.what() + " source: " + m_CollectMoneyWindow);
    }
}

void CollectMoneyWindow::LogRewardAds(const std::string& source) const {
    LogVideoAds(source, m_LocationKey, m_AnalyticEvents);
}

// Pays before the base class closes the window. A second call pays nothing, since Pay has emptied
// the callback.
void CollectMoneyWindow::Close() {
    Pay();
    Window::Close();
}

void CollectMoneyWindow::Pay() {
    // The callback is emptied before it is run, so if it closes the window again, that inner call
    // stops here instead of paying twice.
    if (!m_Collect) return;
    // The money moves now; the coins below only show it arriving.
    std::exchange(m_Collect, nullptr)(m_RewardAmount);
    FlyCoins();
}

// Returns the first indicator, in the order of m_IndicatorTypes, that is active and enabled. Null
// means there is no counter to fly to; FlyCoins then shows nothing, although the payment has been
// made.
CurrencyIndicator* CollectMoneyWindow::FindTarget() const {
    GUIController* gui = GUIController::Instance();
    CurrencyIndicators* row = gui && gui->GetGameUI() ? gui->GetGameUI()->Indicators() : nullptr;
    if (!row) return nullptr;
    for (IndicatorType type : m_IndicatorTypes)
        if (CurrencyIndicator* indicator = row->GetIndicator(type); indicator && indicator->IsActiveAndEnabled()) return indicator;
    return nullptr;
}

void CollectMoneyWindow::FlyCoins() {
    CurrencyIndicator* indicator = FindTarget();
    if (!indicator) return;
    if (const LocationsController* locations = LocationsController::Instance())
        _coinAnimation.SetCurrencySprite(locations->GetCurrentSpriteCurrency());
    // The indicator's own position is the fallback; the centre of its icon is used when the icon
    // has a rect.
    ui::Vector2 target{indicator->GetGameObject()->GetPosition().x, indicator->GetGameObject()->GetPosition().y};
    if (ui::Image* icon = indicator->icon.Get())
        if (auto* rect = icon->GetGameObject()->GetComponent<ui::RectTransform>()) target = rect->GetWorldRect().center();
    // The previous flight is ended first, so its coins do not mix with the new ones.
    if (m_CoinsFlight) m_CoinsFlight->Kill(true);
    auto group = tween::Sequence::Create();
    engine::Ref<CurrencyIndicator> pinged(indicator);
    for (int i = 0; i < m_CoinsCount; ++i) {
        auto flight = _coinAnimation.FlyTowards(target);
        // When no further coin can be made the loop stops, and those already added still fly.
        if (!flight) break;
        // Runs at the end of each coin's own flight, so the counter's icon reacts once per coin.
        // The ref is tested because the indicator may be gone by then.
        flight->AppendCallback([pinged] {
            if (pinged) pinged.Get()->PingIcon();
        });
        // Inserted at time 0, so the flights run side by side rather than one after another.
        group->Insert(0, flight);
    }
    m_CoinsFlight = group;
}
