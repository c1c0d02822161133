/*
 * Draws a location as open, buyable or closed and turns a click into OnClick. SetOpen, SetBuy and
 * SetClose each set State and switch the two parts through SetPartOpen; a buyable location uses
 * the open part too, with a lock for its icon. Controllers are looked up at each call and may be
 * absent: the sprite is then left alone, the clock hidden and the price counted as out of reach.
 */
#include "screens/Map/MapLocation.h"

#include <cmath>
#include <numbers>

#include "platform/ui/RectTransform.h"
#include "world/Blockers/BlockController.h"
#include "world/Currency/SoftCurrencyController.h"
#include "world/Locations/LocationsController.h"

namespace Windows::Map {

namespace {
using Utility::Datas::BigIntegerWrapper;

// Empty when the location has no prestige config; SetBuy then shows no price and ShakeRotation
// does nothing.
std::optional<BigIntegerWrapper> OpenPrice(const LocationConfig& config, LocationsConfigController& configs) {
    auto prestige = configs.GetPrestigeConfig(config);
    if (!prestige) return std::nullopt;
    return BigIntegerWrapper(prestige->OpenPrice());
}
}  // namespace

void MapLocation::Start() {
    m_Click = {};
    if (click_catcher) {
        engine::Ref<MapLocation> self(this);
        m_Click = click_catcher->onClick.Subscribe([self] {
            if (self) self->Tap();
        });
    }
}

void MapLocation::OnDestroy() {
    m_Click = {};
    if (m_Shake) m_Shake->Kill();
}

void MapLocation::Tap() {
    if (chooseLocationAnimation) chooseLocationAnimation->PlayAnimation();
    OnClick.Invoke(this);
}

void MapLocation::SetSize(ui::Image* image, ui::Vector2 size) {
    if (!image) return;
    if (auto* rect = image->GetGameObject()->GetComponent<ui::RectTransform>()) rect->SetSizeDelta(size);
}

// The money text is not written here; it comes through SetAmount.
void MapLocation::SetOpen(const LocationConfig& config) {
    if (icon) icon->sprite = config.MiniIcon();
    if (priceIcon)
        if (auto* locations = LocationsController::Instance()) priceIcon->SetSprite(locations->GetCurrentSpriteCurrency(key));
    SetSize(icon.Get(), m_IconSizeDelta);
    if (label) label->SetText(config.Title());
    SetPartOpen(true);
    State = LocationState::Open;
    if (clockIcon) {
        const BlockController* blocks = BlockController::Instance();
        clockIcon->GetGameObject()->SetActive(blocks && blocks->HasBlockLocation(key));
    }
}

void MapLocation::SetBuy(const LocationConfig& config, LocationsConfigController& configs) {
    if (label) label->SetText(config.Title());
    SetPartOpen(true);
    const auto price = OpenPrice(config, configs);
    if (money) money->SetText(price ? price->ToShortValue() : std::string());
    const SoftCurrencyController* soft = SoftCurrencyController::Instance();
    // A missing price or wallet counts as not affordable, and the text colour and the lock both
    // follow this one answer.
    const bool affordable = price && soft && soft->CanBuyAtIsland(*price, PayingIsland());
    if (money) money->color = text_colors.GetColor(affordable);
    if (icon) icon->sprite = locks_pair.GetSprite(affordable);
    if (priceIcon)
        if (auto* locations = LocationsController::Instance()) priceIcon->SetSprite(locations->GetSpriteCurrency(PayingIsland()));
    // The icon is shared with the open state, so each state sets its own size: by default 170 by
    // 140 here and 140 by 140 in SetOpen.
    SetSize(icon.Get(), m_IconSizeDeltaSetBuy);
    State = LocationState::Buyable;
    if (clockIcon) clockIcon->GetGameObject()->SetActive(false);
}

void MapLocation::SetClose() {
    SetPartOpen(false);
    State = LocationState::Closed;
    if (close_part)
        if (auto* image = close_part->GetComponent<ui::Image>()) SetSize(image, m_IconSizeDelta);
}

void MapLocation::SetPartOpen(bool open) {
    SetShadow(open);
    if (open_part) open_part->SetActive(open);
    if (close_part) close_part->SetActive(!open);
}

void MapLocation::SetShadow(bool state) {
    if (m_BackLocation) m_BackLocation->color = state ? m_OpenBackColor : m_CloseBackColor;
}

void MapLocation::SetAmount(const std::string& amountCurrency) {
    if (money) money->SetText(amountCurrency);
}

void MapLocation::SetActivePriceIcon(bool value) {
    if (priceIcon) priceIcon->GetGameObject()->SetActive(value);
}

void MapLocation::SetMaterial(const std::string& material) {
    if (!m_BackLocation) return;
    // The plate's own sprite is saved once, before the first swap. Saving it on a later call could
    // take a highlight for the original, and an empty material would then no longer bring the
    // plate back.
    if (!m_BackSpriteKept) {
        m_BackSprite = m_BackLocation->sprite;
        m_BackSpriteKept = true;
    }
    m_BackLocation->sprite = material.empty() ? m_BackSprite : material;
}

void MapLocation::ShakeRotation(const LocationConfig& config, LocationsConfigController& configs) {
    const auto price = OpenPrice(config, configs);
    const SoftCurrencyController* soft = SoftCurrencyController::Instance();
    // This asks CanBuy, without an island, where SetBuy asks CanBuyAtIsland, so the shake and the
    // price colour are judged separately.
    if (!price || !soft || !soft->CanBuy(*price) || !icon) return;
    // Two shakes at once would both write the icon's rotation.
    if (m_Shake) m_Shake->Kill();
    engine::Ref<engine::GameObject> target(icon->GetGameObject());
    // Five swings of up to 30 degrees, fading out over the second.
    m_Shake = tween::Tween::Float(0, 1, 1.0f, [target](float t) {
                  if (!target) return;
                  const float swing = std::sin(t * 5 * 2 * std::numbers::pi_v<float>);
                  // At t = 0.05 the sine is 1 and the angle 30 * 0.95 = 28.5 degrees; at t = 0.15
                  // it is -25.5. At t = 1 the factor is 0, so the icon ends upright.
                  target->localRotation = 30.0f * (1 - t) * swing;
              })
                  ->SetEase(tween::Ease::Linear)
                  ->SetTarget(icon->GetGameObject());
}

}  // namespace Windows::Map
