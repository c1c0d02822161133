/*
 * Fills the popup of one map location and answers its buttons: SetOpen offers entry, SetBuyable a
 * price and the prestige needed. Target is not set here and has to name the location before
 * SetBuyable, which looks up the needed prestige by it, as ClickBuy does again. The price and the
 * paying island are kept in m_Price and m_Island, so the wallet listener and ClickBuy judge the
 * same offer the player sees. The buttons raise OnBuy or OnEnter and hide the popup; no money is
 * taken here.
 */
#include "screens/Map/MapPopup.h"

#include "core/DebugExtension.h"
#include "core/Hollin/Beans.h"
#include "core/Tweens/TweenHelper.h"
#include "platform/tween/Sequence.h"
#include "production/Interfaces/IPrestigeController.h"
#include "ui/Hud/LacksPrestigePopup.h"
#include "ui/Hud/SCPopup.h"
#include "world/Currency/SoftCurrencyController.h"
#include "world/Locations/LocationsController.h"

namespace Windows::Map {

using Utility::Datas::BigIntegerWrapper;

void MapPopup::Start() {
    engine::Ref<MapPopup> self(this);
    if (buy_button && buy_button->m_Button)
        m_BuyClick = buy_button->m_Button->onClick.Subscribe([self] {
            if (self) self->ClickBuy();
        });
    if (enter_button)
        m_EnterClick = enter_button->onClick.Subscribe([self] {
            if (self) self->ClickEnter();
        });
    if (m_TapOutside)
        m_OutsideClick = m_TapOutside->onClick.Subscribe([self] {
            if (self) self->Hide();
        });
}

void MapPopup::OnEnable() {
    if (m_TapOutside) m_TapOutside->GetGameObject()->SetActive(true);
}

void MapPopup::OnDisable() {
    // A disabled popup no longer follows the wallet; only SetBuyable subscribes again.
    m_SoftListen = {};
    if (m_TapOutside) m_TapOutside->GetGameObject()->SetActive(false);
}

// Brings the popup to the front of its siblings, with the tap cover right behind it if both have
// the same parent.
void MapPopup::Raise() {
    engine::GameObject* object = GetGameObject();
    engine::GameObject* parent = object->GetParent();
    if (!parent) return;
    const int last = static_cast<int>(parent->GetChildCount()) - 1;
    // The cover has to move first. With five children it goes to index 4, then the popup takes 4
    // and pushes it to 3; the other way round the cover would lie over the popup and catch its
    // taps.
    if (engine::GameObject* cover = m_TapOutside ? m_TapOutside->GetGameObject() : nullptr; cover && cover->GetParent() == parent)
        cover->SetSiblingIndex(last);
    object->SetSiblingIndex(last);
}

void MapPopup::OnDestroy() {
    if (m_Tween) m_Tween->Kill();
}

// Adds up the prestige levels of all configured locations, one without a level counting as 0:
// levels 2, none and 3 give 5. Without either controller the total is 0.
int MapPopup::TotalPrestige() {
    const IPrestigeController* prestige = Hollin::Beans::Find<IPrestigeController>();
    auto* configs = Hollin::Beans::Find<LocationsConfigController>();
    if (!prestige || !configs) return 0;
    int total = 0;
    for (const LocationKey& key : configs->GetAllLocations()) total += prestige->FindPrestigeLevel(key).value_or(0);
    return total;
}

void MapPopup::SetLocation(const std::string& iconSprite, const std::string& title) {
    if (icon) icon->sprite = iconSprite;
    if (name_lbl) name_lbl->SetText(title);
}

void MapPopup::SetOpen(const std::string& iconSprite, const std::string& title, int prestigeLevel, const LocationKey& key, bool needBarrierRow,
                       float timeLeft) {
    // An open location shows no price, so the listener of an earlier SetBuyable has to go.
    m_SoftListen = {};
    SetLocation(iconSprite, title);
    if (prestige) {
        prestige->GetGameObject()->SetActive(true);
        prestige->SetPrestige(prestigeLevel);
    }
    if (buy_button) buy_button->GetGameObject()->SetActive(false);
    if (m_PricePrestigePart) m_PricePrestigePart->SetActive(false);
    if (enter_button) enter_button->GetGameObject()->SetActive(true);
    if (barrierMapRow) barrierMapRow->SetBarrierRow(needBarrierRow, key, timeLeft);
}

void MapPopup::SetBuyable(const std::string& iconSprite, const std::string& title, const BigIntegerWrapper& price, Island island) {
    m_Island = island;
    SetLocation(iconSprite, title);
    if (prestige) prestige->GetGameObject()->SetActive(false);
    if (enter_button) enter_button->GetGameObject()->SetActive(false);
    if (buy_button) buy_button->GetGameObject()->SetActive(true);
    if (m_PricePrestigePart) m_PricePrestigePart->SetActive(true);
    const LocationsController* locations = LocationsController::Instance();
    const int have = TotalPrestige();
    const int need = locations ? locations->GetPrestigeBuyPrice(Target) : 0;
    if (m_PricePrestigeText) {
        m_PricePrestigeText->SetText(std::to_string(have) + "/" + std::to_string(need));
        // An exact match is enough: 5/5 gets the colour for enough, 4/5 the one for lacking.
        // ClickBuy compares the same way.
        m_PricePrestigeText->color = have < need ? m_LacksTextColor : m_EnoughTextColor;
    }
    m_Price = price;
    SoftCurrencyController* soft = SoftCurrencyController::Instance();
    if (buy_button) {
        buy_button->SetPriceText(price.ToShortValue());
        buy_button->SetEnoughMoney(soft && soft->CanBuyAtIsland(price, island));
        buy_button->SetCoinSprite(LocationKey(island, Location::Location1));
    }
    DebugExtension::Log(*this, "SetBuyable island = " + ToString(island));
    // Dropped ahead of the check, so that no earlier listener stays on when there is no wallet
    // controller.
    m_SoftListen = {};
    if (soft) {
        engine::Ref<MapPopup> self(this);
        m_SoftListen = soft->AfterChangeValue.Subscribe([self](const auto&, Island changed) {
            // Changes to other islands' wallets are ignored. Price and island are read from the
            // popup when the change comes, not copied at subscription.
            if (!self || changed != self->m_Island || !self->buy_button) return;
            const SoftCurrencyController* wallet = SoftCurrencyController::Instance();
            self->buy_button->SetEnoughMoney(wallet && wallet->CanBuyAtIsland(self->m_Price, self->m_Island));
        });
    }
    if (barrierMapRow) barrierMapRow->SetBarrierRowBuyable();
    // Raised last, so listeners find the popup already filled.
    OnChangeTarget.Invoke();
}

// Money is checked before prestige, so a player short of both is told about the money only. Both
// are worked out anew at the tap and not taken from the colours on show.
void MapPopup::ClickBuy() {
    const SoftCurrencyController* soft = SoftCurrencyController::Instance();
    if (!soft || !soft->CanBuyAtIsland(m_Price, m_Island)) {
        SCPopup::ShowPopup(m_Island);
        return;
    }
    const LocationsController* locations = LocationsController::Instance();
    const int need = locations ? locations->GetPrestigeBuyPrice(Target) : 0;
    if (TotalPrestige() < need) {
        // The popup stays: the player sees the stars still missing.
        LacksPrestigePopup::ShowPopup(m_Island);
        return;
    }
    // Listeners run before the popup hides.
    OnBuy.Invoke();
    Hide();
}

void MapPopup::ClickEnter() {
    OnEnter.Invoke();
    Hide();
}

// Sets the first frame of the opening: the popup at its final place, with its width scaled to
// StartX.
void MapPopup::SetDefault(engine::Vector3 endPosition) {
    GetGameObject()->localPosition = endPosition;
    GetGameObject()->localScale = {StartX, 1, 1};
}

void MapPopup::PlayActiveAnimation(engine::Vector3 endPosition) {
    // An opening still running would go on writing scale and position against the new one.
    if (m_Tween) m_Tween->Kill();
    SetDefault(endPosition);
    engine::GameObject* object = GetGameObject();
    engine::Ref<engine::GameObject> ref(object);
    const float power = jumpPower;
    auto sequence = tween::Sequence::Create();
    sequence->SetTarget(this);
    sequence->Append(TweenHelper::TweenDOScaleX(object, 1, timeTween));
    // One hop that lands where it started.
    sequence->Join(tween::Tween::Float(0, 1, timeTween, [ref, endPosition, power](float t) {
        // The hop is a parabola: 4 * t * (1 - t) is 0.75 at t = 0.25, 1 at t = 0.5 and 0 at both
        // ends, so jumpPower is the full height. It is added to endPosition and not to the current
        // place, so repeated openings do not drift.
        if (ref) ref->localPosition = {endPosition.x, endPosition.y + power * 4 * t * (1 - t), endPosition.z};
    }));
    m_Tween = sequence;
}

}  // namespace Windows::Map
